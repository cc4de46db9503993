#include "game/contents/shop/shop.h"

#include "game/contents/shop/shop_part.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
namespace {

constexpr double MAX_HEIGHT = 1240;
constexpr double BACKDROP_ALPHA = 0.8;
constexpr double TAB_HEIGHT = 96;
constexpr double TAB_STEP = 122;
constexpr double TAB_WIDTH = 118;
/// The shop writes the captions of the tabs that are not chosen in black, plain on their light stone.
constexpr icon_tab::look TAB_LOOK{.normal = theme::BLACK, .caption_margin = 10};

struct tab_row {
    const char* icon;
    int caption;
};

constexpr tab_row TABS[] = {
    {"menu/equipment", lang_enum::TXT_EQUIPMENT}, {"menu/skill", lang_enum::TXT_SKILL},
    {"menu/item", lang_enum::TXT_ITEM},           {"menu/goods", lang_enum::TXT_GOODS},
    {"menu/special", lang_enum::SPEICAL},
};

} // namespace

shop::shop() : popup_with(true, true, BACKDROP_ALPHA) {}

void shop::init_contents() {
    tab_list_abstract* const bar = engine::make<tab_list_abstract>();
    const int count = static_cast<int>(std::size(TABS));
    for (int at = 0; at < count; ++at) {
        const engine::rect box{TAB_STEP * at, 0, TAB_WIDTH, TAB_HEIGHT};
        bar->add_tab(engine::make<icon_tab>(at, atlas_, box, TABS[at].icon, lang_text(TABS[at].caption), TAB_LOOK));
    }
    const engine::rect room = init_tabbed_panel({}, MAX_HEIGHT, bar, TAB_HEIGHT);
    // The row of tabs stands in the middle of the panel.
    bar->set_x(bar->x() + std::max(0.0, (room.width - TAB_STEP * (count - 1) - TAB_WIDTH) / 2));
    for (const part_spec& spec : part_specs()) add_part(engine::make<shop_part>(atlas_, room, spec));
    complete_init();
}

void shop::refresh() {
    remove_click_event();
    const int tab = arg_.tab < 0 ? 0 : arg_.tab;
    // A tab that the bar lacks shows nothing, but an open result still stops counting down.
    if (tab_list()->reset(tab))
        if (auto* part = dynamic_cast<shop_part*>(shown_part())) part->open_sub_tab(arg_.sub_tab);
    game_etc_manager& etc = game_etc_manager::getInstance();
    etc.sync_game_mode();
    etc.dispatch_result_auto_timer_stop();
}

void shop::onHide() {
    game_etc_manager::getInstance().dispatch_resume();
    tabbed_popup::onHide();
}

} // namespace packbound::contents::shop
