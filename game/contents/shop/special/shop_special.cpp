/*
 * Runs the shop tab of the special armours, a bar with a single sub-tab above a list. A choice on
 * the bar and the shop's remake event both end in make_list_for, which shows the list and rebuilds
 * it. Both handlers need the bar and the list, so init and init_list have to come before them.
 */
#include "game/contents/shop/special/shop_special.h"
#include "game/contents/shop/special/list/list.h"

#include "game/logic/shop/shop_manager.h"
#include "game/ui/common/list_obj.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

using logic::shop::shop_manager;

// The three armours never fill more rows than this.
constexpr int SPECIAL_POOL_ROWS = 4;
const engine::rect LIST_BOX = part_spec{}.list_box;

} // namespace

void shop_special::init() {
    tab_ = add_sub_tab_bar(this, atlas_.get(), {{TAB_TYPE_EQUIPMENT, lang_enum::SPECIAL_EQUIPMENT}}, SUB_TAB_STEP,
                           "sub_tab_btn", LIST_BOX);
}

bool shop_special::init_list() {
    // A second call keeps the existing list and reports false.
    if (list_obj_) return false;
    list_obj_ = add_shop_list_in_place<special::list::list, special::list::item>(
        this, LIST_BOX, shop_list_rows(ARMOR_ROW_HEIGHT, ROW_GAP, 0, SPECIAL_POOL_ROWS), atlas_.get());
    return true;
}

bool shop_special::add_event() {
    if (!shop_part_abstract::add_event()) return false;
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_special::make_list_for);
    // This handler takes no sub-tab, so the selected one is read from the bar when the event
    // arrives.
    shop_manager::getInstance().add_event_listener(shop_manager::EVENT_REMAKE_LIST, this,
                                                   [this] { make_list_for(tab_->select_type()); });
    return true;
}

bool shop_special::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    tab_->remove_event_listeners(this);
    shop_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool shop_special::reset(int in_sub_tab) {
    if (!tab_) return false;
    // The bar sends its choice even for the sub-tab already selected, and nothing for one it lacks.
    tab_->reset(in_sub_tab == -1 ? TAB_TYPE_EQUIPMENT : in_sub_tab);
    return true;
}

void shop_special::make_list_for(int in_sub_tab) {
    list_obj_->show();
    // The cast is unchecked and relies on init_list having made the list. The closing true keeps
    // the scroll position, unlike the skill tab's false.
    static_cast<shop_list*>(list_obj_.get())->make_sub_tab(atlas_.get(), in_sub_tab, true);
}

void shop_special::on_dispose() {
    remove_event();
    tab_.dispose_and_reset();
    shop_part_abstract::on_dispose();
}

} // namespace packbound::contents::shop
