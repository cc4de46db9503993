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
constexpr double TAB_STEP = 123;
constexpr double TAB_WIDTH = 118;
constexpr double COMPOSE_WIDTH = 150;
constexpr double COMPOSE_CAPTION_HEIGHT = 30;
constexpr double COMPOSE_CAPTION_SIZE = 18;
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
    const int count = static_cast<int>(std::size(TABS));
    for (int at = 0; at < count; ++at) {
        const engine::rect box{TAB_STEP * at, 0, TAB_WIDTH, TAB_HEIGHT};
        bar->add_tab(engine::make<icon_tab>(at, atlas_, box, TABS[at].icon, lang_text(TABS[at].caption), TAB_LOOK));
    }
    engine::rect room = init_tabbed_panel({}, MAX_HEIGHT, bar, TAB_HEIGHT);
    // The compose picture at the other end of the tabs' row, its caption under it; it opens in silence.
    const engine::rect compose{room.right() - COMPOSE_WIDTH, bar->y(), COMPOSE_WIDTH, TAB_HEIGHT};
    if (engine::button* const button =
            ui_util::init_btn(group_, atlas_.get(), "menu/rebirth_piece_compose", {this, &level_up::on_compose}))
        button->set_position(compose.center().x - button->width() / 2, compose.y);
    kit::add_text(group_, {compose.x, compose.bottom() - COMPOSE_CAPTION_HEIGHT, compose.width, COMPOSE_CAPTION_HEIGHT},
                  lang_text(lang_enum::REBIRTH_PIECE_COMPOSE), theme::LABEL.sized(COMPOSE_CAPTION_SIZE));
    add_part(engine::make<level_up_tabs::part_level_up>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece_reset>(atlas_, room));
    complete_init();
}

void level_up::on_compose() { popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE, {}); }

} // namespace packbound::ui::popups
