/*
 * Runs the shop tab for battle items and buff dolls: a bar of two sub-tabs over one list. A choice
 * on the bar, or a reset to a type that the bar lacks, ends in make_list_for, which has the list
 * rebuilt for that item type. The list must exist before the first choice arrives, as
 * make_list_for uses it unchecked.
 */
#include "game/contents/shop/item/shop_item.h"
#include "game/contents/shop/item/list/list.h"

#include "game/obj/item/logic/item_enum.h"
#include "game/ui/common/list_obj.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

const engine::rect LIST_BOX = part_spec{}.list_box;

} // namespace

void shop_item::init() {
    tab_ = add_sub_tab_bar(this, atlas_.get(),
                           {{obj::item_enum::ITEM_TYPE_NORMAL, lang_enum::TXT_ITEM},
                            {obj::item_enum::ITEM_TYPE_SPECIAL, lang_enum::SPECIAL_ITEM}},
                           SUB_TAB_STEP, "sub_tab_btn", LIST_BOX);
}

bool shop_item::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_shop_list_in_place<item::list::list, item::list::item>(
        this, LIST_BOX, shop_list_rows(ROW_HEIGHT, ROW_GAP), atlas_.get());
    return true;
}

bool shop_item::add_event() {
    if (!shop_part_abstract::add_event()) return false;
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_item::make_list_for);
    return true;
}

bool shop_item::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    tab_->remove_event_listeners(this);
    return true;
}

bool shop_item::reset(int in_sub_tab) {
    if (!tab_) return false;
    const int asked = in_sub_tab == -1 ? obj::item_enum::ITEM_TYPE_NORMAL : in_sub_tab;
    // The bar sends its choice even for the sub-tab already selected; a type it lacks is listed all the same.
    if (!tab_->reset(asked)) make_list_for(asked);
    return true;
}

// The last argument is false where the gold tab passes true, so this list does not ask to keep its
// place.
void shop_item::make_list_for(int in_sub_tab) {
    static_cast<shop_list*>(list_obj_.get())->make_sub_tab(atlas_.get(), in_sub_tab, false);
}

void shop_item::on_dispose() {
    // Comes first because remove_event still reaches the bar through tab_.
    remove_event();
    tab_.dispose_and_reset();
    shop_part_abstract::on_dispose();
}

} // namespace packbound::contents::shop
