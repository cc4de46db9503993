#include "game/contents/shop/shop.h"

#include "game/contents/shop/shop_part.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
namespace {

constexpr double MAX_HEIGHT = 1240;
constexpr double BACKDROP_ALPHA = 0.8;
constexpr double TAB_HEIGHT = 96;
constexpr double ICON_SIZE = 52;
constexpr double CAPTION_HEIGHT = 34;
constexpr double CAPTION_SIZE = 22;
constexpr theme::color CAPTION_SELECTED = 0x00CCCC;

/// A tab of the shop's bar: its picture over its caption, and a tick while it is selected.
class tab_item : public tab_btn_abstract {
public:
    tab_item(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box, std::string_view in_icon,
             std::string_view in_caption)
        : tab_btn_abstract(in_type, CAPTION_SELECTED, theme::LIGHT) {
        set_x(in_box.x);
        const engine::rect face{0, 0, in_box.width, in_box.height};
        btn_ = ui_util::init_btn(this, in_atlas, "menu/btn", {this, &tab_item::onClick});
        kit::fit(btn_, face);
        kit::add_icon(this, {(face.width - ICON_SIZE) / 2, 6, ICON_SIZE, ICON_SIZE}, in_atlas->get_texture(in_icon))
            ->set_touchable(false);
        txt_ = kit::add_text(this, {4, face.height - CAPTION_HEIGHT - 6, face.width - 8, CAPTION_HEIGHT}, in_caption,
                             theme::LABEL.sized(CAPTION_SIZE));
        txt_->set_touchable(false);
        img_check_ = ui_util::init_img(this, in_atlas, "check");
        img_check_->set_position(face.width - img_check_->width() - 2, 2);
        img_check_->set_touchable(false);
    }
};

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
    constexpr double BAR_WIDTH = 664;
    const int count = static_cast<int>(std::size(TABS));
    for (int at = 0; at < count; ++at) {
        const engine::rect box = kit::column({0, 0, BAR_WIDTH, TAB_HEIGHT}, at, count, 4);
        bar->add_tab(engine::make<tab_item>(at, atlas_, box, TABS[at].icon, lang_text(TABS[at].caption)));
    }
    const engine::rect room = init_tabbed_panel(lang_text(lang_enum::MENU_MARKET), MAX_HEIGHT, bar, TAB_HEIGHT);
    for (const part_spec& spec : part_specs()) add_part(engine::make<shop_part>(atlas_, room, spec));
    complete_init();
}

void shop::refresh() {
    remove_click_event();
    const int tab = arg_.tab < 0 ? 0 : arg_.tab;
    if (!tab_list()->reset(tab)) return;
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
