#include "game/contents/shop/shop.h"

#include "game/contents/shop/shop_part.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::shop {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
// Places on the board "bg", which keeps its size on every screen.
constexpr engine::point TAB_PLACE{37, 24};
constexpr double TAB_HEIGHT = 96;
constexpr double TAB_STEP = 122;
constexpr double TAB_WIDTH = 118;
/// Every list but the gold packs' stands in this box, under its bar of sub-tabs.
constexpr engine::rect LIST_BOX{40, 196, 599, 692};
constexpr engine::point CLOSE_PLACE{616, -18};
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
    for (int at = 0; at < std::ssize(TABS); ++at) {
        const engine::rect box{TAB_STEP * at, 0, TAB_WIDTH, TAB_HEIGHT};
        bar->add_tab(engine::make<icon_tab>(at, atlas_, box, TABS[at].icon, lang_text(TABS[at].caption), TAB_LOOK));
    }
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    set_group_rect();
    init_tab_bar(bar, TAB_PLACE);
    add_close_button("btn/btn_close", CLOSE_PLACE);
    for (const part_spec& spec : part_specs()) add_part(engine::make<shop_part>(atlas_, LIST_BOX, spec));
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
