#include "game/contents/shop/goods/shop_goods.h"
#include "game/contents/shop/goods/list/list.h"

#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/ui/common/list_obj.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

namespace goods_enum = logic::shop::shop_enum;
using logic::shop::shop_manager;

// The gold packs' touch area reaches further left than the other lists, past the start of their rows.
constexpr double GOODS_LIST_LEAD = 67;
const engine::rect LIST_BOX = part_spec{}.list_box;

} // namespace

void shop_goods::init() {
    tab_ = add_sub_tab_bar(this, atlas_.get(), {{goods_enum::SUB_TAB_GOLD, lang_enum::TXT_GOLD}}, SUB_TAB_STEP,
                           "sub_tab_btn", LIST_BOX);
}

bool shop_goods::init_list() {
    if (list_obj_) return false;
    const engine::rect area{LIST_BOX.x - GOODS_LIST_LEAD, LIST_BOX.y, LIST_BOX.width + GOODS_LIST_LEAD,
                            LIST_BOX.height};
    list_obj_ = add_shop_list_in_place<goods::list::list, goods::list::item>(
        this, area, shop_list_rows(ROW_HEIGHT, CLOSE_GAP, GOODS_LIST_LEAD), atlas_.get());
    return true;
}

bool shop_goods::add_event() {
    if (!shop_part_abstract::add_event()) return false;
    // Both build the list of a sub-tab, keeping the place where it is built again for the one it shows.
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, [this](int in_sub_tab) {
        static_cast<shop_list*>(list_obj_.get())->make_sub_tab(atlas_.get(), in_sub_tab, true);
    });
    shop_manager::getInstance().add_event_listener(shop_manager::EVENT_REMAKE_LIST, this, [this] {
        static_cast<shop_list*>(list_obj_.get())->make_sub_tab(atlas_.get(), tab_->select_type(), true);
    });
    return true;
}

bool shop_goods::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    tab_->remove_event_listeners(this);
    shop_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool shop_goods::reset(int in_sub_tab) {
    if (!tab_) return false;
    // The gold sub-tab is the only one, so also the one shown first; the bar sends its choice even for the sub-tab
    // already selected, and nothing for one it lacks.
    tab_->reset(in_sub_tab == -1 ? goods_enum::SUB_TAB_GOLD : in_sub_tab);
    return true;
}

void shop_goods::on_dispose() {
    remove_event();
    tab_.dispose_and_reset();
    shop_part_abstract::on_dispose();
}

} // namespace packbound::contents::shop
