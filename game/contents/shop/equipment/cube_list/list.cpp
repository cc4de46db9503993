/*
 * Fills the cube tab with a fixed set of offer kinds and turns each kind into its row contents.
 * The list hands the kinds to its base, a row keeps its kind as an item type, and refresh() builds
 * the matching contents through make_contents(). After a pick, refresh_pick() updates those
 * contents in place when their kind still fits and rebuilds them otherwise. A strong fling holds
 * back the building, and refresh_answer() reports that case with the same two tests that refresh()
 * makes.
 */
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/cube_list/contents/contents_abstract.h"
#include "game/contents/shop/row_parts.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/touch_area.h"
#include <algorithm>

namespace packbound::contents::shop {
namespace {

using logic::shop::shop_manager;
using obj::item_manager;

namespace kind = offer_kind;
namespace goods_enum = logic::shop::shop_enum;

// The argument is ignored, so the picks are the same whatever is asked for. The SELECT kind is
// left out here, although is_cube_pick() and make_contents() both accept it.
std::vector<int> cube_offers(int) {
    return {kind::CUBE_PICK_NORMAL, kind::CUBE_PICK_NORMAL_51, kind::CUBE_PICK_GRADE_A_51};
}

} // namespace

namespace equipment::cube_list {
list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : shop_list_of(in_area, in_layout, std::move(in_make_row), cube_offers, in_parent) {}

namespace {
// A range test, so the cube kinds must stay contiguous in offer_kind. A kind added inside the
// range passes here but gets null contents until make_contents() has a case for it.
bool is_cube_pick(int in_type) {
    return in_type >= kind::CUBE_PICK_NORMAL && in_type <= kind::CUBE_PICK_GRADE_A_51_SELECT;
}
} // namespace

void item::refresh() {
    if (is_strong_auto_move()) return;
    if (!img_bg_) img_bg_ = ui_util::init_img(this, atlas(), "list_type5");
    // The old pick goes before the type is tested, so a row whose new type is no cube pick keeps
    // just its frame.
    if (contents_) contents_.dispose_and_reset();
    if (!is_cube_pick(item_type_)) return;
    contents_ = cube_list::make_contents(this, atlas(), offer{item_type_});
    if (contents_) add_child(contents_);
}

bool item::refresh_answer() const { return !is_strong_auto_move() && is_cube_pick(item_type_); }

bool item::refresh_pick() {
    if (!is_cube_pick(item_type_)) return false;
    // A pick of the row's own class is brought up to date in place.
    if (contents_ && contents_->shown().kind == item_type_) {
        contents_->refresh();
    } else {
        refresh();
    }
    // True means that the type is a cube pick, not that anything was redrawn: during a strong
    // fling refresh() returns early.
    return true;
}

void item::on_dispose() {
    img_bg_.dispose_and_reset();
    contents_.dispose_and_reset();
    item_type_ = kind::CUBE_PICK_NORMAL;
    shop_row::on_dispose();
}

bool list::make(const engine::texture_atlas* in_atlas, const bool* in_start_at_top) {
    if (!in_start_at_top) return false;
    // make_rows() takes the opposite sense, keeping the place. A make_sub_tab() call with
    // in_keep_place true gives start_at_top false, which is turned back to true here.
    make_rows(in_atlas, goods_enum::SUB_TAB_CUBE, !*in_start_at_top);
    return true;
}
} // namespace equipment::cube_list

namespace equipment::cube_list {
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    switch (in_offer.kind) {
    case kind::CUBE_PICK_NORMAL: return engine::make<contents::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_NORMAL_51: return engine::make<contents::contents_normal_51>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_GRADE_A_51: return engine::make<contents::contents_grade_a_51>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_GRADE_A_51_SELECT:
        return engine::make<contents::contents_grade_a_51_select>(in_owner, in_atlas, in_offer);
    default: return {};
    }
}
} // namespace equipment::cube_list

} // namespace packbound::contents::shop
