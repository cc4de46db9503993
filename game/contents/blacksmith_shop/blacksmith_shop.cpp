#include "game/contents/blacksmith_shop/blacksmith_shop.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_shop {
namespace {

using list::goods_row;
using logic::blacksmith::reinforcement::reinforcement_manager;

// Places on the panel "bg": the header on its night band, the tabs, the two lines and the list on its paper.
constexpr engine::point ICON_PLACE{24, 20};
constexpr engine::rect HELP_BOX{128, 26, 458, 72};
constexpr double HELP_SIZE = 18;
constexpr engine::point TABS_PLACE{24, 126};
constexpr double TAB_LABEL_Y = 10;
constexpr engine::rect COUNT_BOX{24, 184, 627, 34};
constexpr double COUNT_SIZE = 24;
constexpr engine::rect DESC_BOX{24, 220, 627, 30};
constexpr double DESC_SIZE = 20;
constexpr engine::rect LIST_BOX{24, 258, 627, 535};
constexpr engine::point CLOSE_PLACE{615, -28};
/// Centred again 50 below the middle of the screen.
constexpr double OFFSET_Y = -100;
constexpr theme::color COUNT_COLOR = 0xFF6600;
constexpr theme::color DESC_COLOR = 0x0F9785;
constexpr double TAB_LABEL_SIZE = 20;

/// The bar's button of that tab, or none.
tab::tab_btn* shop_tab(const tab::tab_list* in_bar, int in_type) {
    for (const auto& child : in_bar->children()) {
        auto* const tab = dynamic_cast<tab::tab_btn*>(child.get());
        if (tab && tab->type() == in_type) return tab;
    }
    return nullptr;
}

} // namespace

int blacksmith_shop::convert_item_index_from_select_tab(int in_tab) {
    if (in_tab == tab::tab_list::TYPE_ITEM_SAFE) return obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    if (in_tab == tab::tab_list::TYPE_ITEM_ADD) return obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;
    return -1;
}

void blacksmith_shop::init_contents() {
    init_panel({}, false);
    img_icon_ = ui_util::init_img(group_, atlas_, "icon", ICON_PLACE.x, ICON_PLACE.y);
    // The shop writes in the title font, all but its tab labels.
    txt_help_ = kit::add_text(group_, HELP_BOX, lang_text(lang_enum::BLACKSMITH_SHOP_DESC),
                              theme::BODY_LIGHT.sized(HELP_SIZE).titled(), text_align_enum::LEFT);
    txt_count_ = kit::add_text(group_, COUNT_BOX, "", theme::BODY.sized(COUNT_SIZE).colored(COUNT_COLOR).titled(),
                               text_align_enum::LEFT);
    txt_desc_ = kit::add_text(group_, DESC_BOX, "", theme::BODY.sized(DESC_SIZE).colored(DESC_COLOR).titled(),
                              text_align_enum::LEFT);
    auto* const bar = group_->add_child(engine::make<tab::tab_list>());
    bar->set_position(TABS_PLACE.x, TABS_PLACE.y);
    engine::texture* const face = atlas_->find_texture("tab_btn");
    const kit::text_btn_label label{.box = sub_tab_caption_box(face, TAB_LABEL_Y), .size = TAB_LABEL_SIZE};
    bar->init_item(tab::tab_list::TYPE_ITEM_SAFE, face, lang_text(lang_enum::REINFORCE_SAFE_ITEM2), label);
    bar->init_item(tab::tab_list::TYPE_ITEM_ADD, face, lang_text(lang_enum::REINFORCE_ADD_ITEM2), label);
    tab_list_ = bar;
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close3, "",
                                   {this, &blacksmith_shop::onClose}, CLOSE_PLACE.x, CLOSE_PLACE.y, true);
    complete_init();
}

void blacksmith_shop::complete_init() {
    popup_taking::complete_init();
    refresh_pos(0, OFFSET_Y);
    // The list comes last, on the panel as it has been placed.
    list_obj_ = engine::make<list::list>(LIST_BOX, group_.get());
}

bool blacksmith_shop::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    remove_click_event();
    if (!std::exchange(did_add_event_, true)) {
        // The list scrolls from the first show on, with the shop's other listeners.
        list_obj_->add_event();
        tab_list_->add_event_listener(tab_enum::EVENT_SELECT, {this, &blacksmith_shop::select});
        obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this,
                                                            &blacksmith_shop::on_count);
    }
    // The start tab is put up on the bar without its event; the shop shows it itself.
    const int tab = start_tab_ < 0 ? blacksmith_shop_arg::TAB_SAFE : start_tab_;
    // Without a button for it, no button is selected and the tab still shows.
    tab_list_->select(shop_tab(tab_list_.get(), tab), false);
    select(tab);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

void blacksmith_shop::select(int in_tab) {
    if (in_tab == tab_) return;
    tab_ = in_tab;
    // The goods list is the one the screen's list holder keeps.
    static_cast<list::list*>(list_obj_.get())->make(atlas_.get(), in_tab);
    refresh_count();
    if (in_tab == tab::tab_list::TYPE_ITEM_SAFE) txt_desc_->set_text(lang_text(lang_enum::REINFORCE_SAFE_ITEM_DESC));
    if (in_tab == tab::tab_list::TYPE_ITEM_ADD) txt_desc_->set_text(lang_text(lang_enum::REINFORCE_ADD_ITEM_DESC));
}

void blacksmith_shop::refresh_count() {
    const int item = convert_item_index_from_select_tab(tab_);
    const obj::item_data* const data = obj::item_table::getInstance().get_data_using_index(item);
    if (!data) return;
    txt_count_->set_text(
        lang_text(lang_enum::HAVE_COUNT, data->name(), obj::item_manager::getInstance().get_count(item)));
}

void blacksmith_shop::on_count(int in_index, int) {
    if (in_index == convert_item_index_from_select_tab(tab_)) refresh_count();
}

void blacksmith_shop::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void blacksmith_shop::on_dispose() {
    if (list_obj_) list_obj_->remove_event();
    if (tab_list_) tab_list_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this);
    txt_help_ = kit::clear(txt_help_);
    txt_count_ = kit::clear(txt_count_);
    txt_desc_ = kit::clear(txt_desc_);
    img_icon_ = kit::clear(img_icon_);
    btn_close_ = kit::clear(btn_close_);
    tab_list_ = kit::clear(tab_list_);
    // No start tab asked for, and none shown.
    start_tab_ = -1;
    tab_ = -1;
    popup_taking::on_dispose();
}

bool blacksmith_shop::hide(bool in_use_tween) {
    popup_taking::hide(in_use_tween);
    // Over the reinforcement screen the bar stays, since that screen shows it.
    if (!popup_manager::getInstance().is_show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT))
        popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

} // namespace packbound::contents::blacksmith_shop
