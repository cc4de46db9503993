#include "game/ui/popups/level_up/level_up.h"

#include "game/ui/popup/args/rebirth_piece_compose_arg.h"
#include "game/ui/popups/level_up/part_level_up.h"
#include "game/ui/popups/level_up/part_rebirth_piece.h"
#include "game/ui/popups/level_up/part_rebirth_piece_reset.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr double MAX_HEIGHT = 1180;
constexpr kit::tab_colors TAB_COLORS{.selected = 0x00FFFF, .normal = theme::WHITE};

} // namespace

void level_up::init_contents() {
    engine::rect room = init_tabbed_panel(
        lang_text(lang_enum::MENU_LEVEL_UP), MAX_HEIGHT,
        {lang_text(lang_enum::LEVELUP_TAB1), lang_text(lang_enum::LEVELUP_TAB2), lang_text(lang_enum::LEVELUP_TAB3)},
        TAB_COLORS);
    const engine::rect compose = kit::take_bottom(room, kit::BUTTON_HEIGHT);
    kit::add_button(group_, kit::centered(compose, 360, kit::BUTTON_HEIGHT), kit::hue::violet,
                    lang_text(lang_enum::REBIRTH_PIECE_COMPOSE), {this, &level_up::on_compose});
    add_part(engine::make<level_up_tabs::part_level_up>(room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece>(room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece_reset>(room));
    complete_init();
}

void level_up::on_compose() { popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE, {}); }

} // namespace packbound::ui::popups
