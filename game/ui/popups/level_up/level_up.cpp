#include "game/ui/popups/level_up/level_up.h"

#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/popup/args/rebirth_piece_compose_arg.h"
#include "game/ui/popups/level_up/part_level_up.h"
#include "game/ui/popups/level_up/part_rebirth_piece.h"
#include "game/ui/popups/level_up/part_rebirth_piece_reset.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr double MAX_HEIGHT = 1180;
constexpr double TAB_HEIGHT = 96;
constexpr double COMPOSE_ICON = 56;
constexpr icon_tab::look TAB_LOOK{.selected = 0x00FFFF, .normal = theme::WHITE};

struct tab_row {
    const char* icon;
    int caption;
};

constexpr tab_row TABS[] = {
    {"menu/level_up", lang_enum::LEVELUP_TAB1},
    {"menu/rebirth_piece", lang_enum::LEVELUP_TAB2},
    {"menu/rebirth_piece_reset", lang_enum::LEVELUP_TAB3},
};

} // namespace

void level_up::init_contents() {
    tab_list_abstract* const bar = engine::make<tab_list_abstract>();
    constexpr double BAR_WIDTH = 664;
    const int count = static_cast<int>(std::size(TABS));
    for (int at = 0; at < count; ++at) {
        const engine::rect box = kit::column({0, 0, BAR_WIDTH, TAB_HEIGHT}, at, count, theme::GAP);
        bar->add_tab(engine::make<icon_tab>(at, atlas_, box, TABS[at].icon, lang_text(TABS[at].caption), TAB_LOOK));
    }
    engine::rect room = init_tabbed_panel(lang_text(lang_enum::MENU_LEVEL_UP), MAX_HEIGHT, bar, TAB_HEIGHT);
    const engine::rect compose = kit::centered(kit::take_bottom(room, kit::BUTTON_HEIGHT), 360, kit::BUTTON_HEIGHT);
    kit::add_button(group_, compose, kit::hue::violet, lang_text(lang_enum::REBIRTH_PIECE_COMPOSE),
                    {this, &level_up::on_compose});
    kit::add_icon(
        group_,
        {compose.x + theme::GAP, compose.y + (compose.height - COMPOSE_ICON) / 2 - 2, COMPOSE_ICON, COMPOSE_ICON},
        atlas_->get_texture("menu/rebirth_piece_compose"))
        ->set_touchable(false);
    add_part(engine::make<level_up_tabs::part_level_up>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece_reset>(atlas_, room));
    complete_init();
}

void level_up::on_compose() { popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE, {}); }

} // namespace packbound::ui::popups
