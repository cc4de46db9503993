/*
 * Chooses which equipment offers a shop sub-tab lists and turns each into a row with contents of
 * its own. The offers are gathered by equipment_offers, where a card row appears only if its card
 * is held. An item keeps its kind, type and info through set_info, and build makes the contents
 * from those stored fields, so set_info has to come first. Later refreshes either rebuild the
 * contents or, for a pick of unchanged kind, update them in place.
 */
#include "game/contents/shop/equipment/list/list.h"
#include "game/contents/shop/equipment/list/contents/pick_contents.h"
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

using ee = logic::equipment::equipment_enum;
using card_enum = logic::equipment::equipment_card::equipment_card_enum;
using logic::shop::shop_manager;
using obj::item_manager;

namespace kind = offer_kind;
bool holds(int in_card) {
    return logic::equipment::equipment_card::equipment_card_info_manager::getInstance().get_count(in_card) > 0;
}

// The order of the pushes is the order of the rows. With no card held, every sub-tab gives the
// same four kinds: PICK_PREMIUM_LV61, PICK_PREMIUM, PICK_NORMAL and PICK_NORMAL_MULTI. With every
// card held, the weapon sub-tab gives twelve rows and the others eight.
std::vector<equipment::list::row_info> equipment_offers(int in_sub_tab) {
    const int type = in_sub_tab;
    std::vector<equipment::list::row_info> rows;
    // A card row carries the equipment type of its cards: the all-types rows 999, the others the sub-tab's.
    const auto add_if_held = [&](int in_kind, unsigned in_grade_type, int in_type) {
        // A negative result means that no card pays for this grade and type; it is tested first so
        // that it never reaches the count lookup.
        const int card = logic::equipment::equipment_card::paying_card(in_grade_type, in_type);
        if (card >= 0 && holds(card)) rows.push_back({in_kind, in_type});
    };
    // Cards for all types belong to no single sub-tab, so their rows are tied to the weapon one;
    // without this test a held card would repeat its row in every sub-tab.
    if (type == ee::TYPE_WEAPON) {
        add_if_held(kind::PICK_TOP10, ee::GRADE_TYPE_TOP10, ee::TYPE_ALL);
        add_if_held(kind::PICK_TOP20, ee::GRADE_TYPE_TOP20, ee::TYPE_ALL);
        add_if_held(kind::PICK_GRADE_A_LV61_ALL, ee::GRADE_TYPE_A_61, ee::TYPE_ALL);
        add_if_held(kind::PICK_PREMIUM_LV61_ALL, ee::GRADE_TYPE_PREMIUM_61, ee::TYPE_ALL);
    }
    add_if_held(kind::PICK_GRADE_A_LV61, ee::GRADE_TYPE_A_61, type);
    add_if_held(kind::PICK_GRADE_B_LV61, ee::GRADE_TYPE_B_61, type);
    // Pushed without a card test, as are the other paid picks below: they can be bought for a
    // price, so they stay listed when no card is held.
    rows.push_back({kind::PICK_PREMIUM_LV61, type});
    add_if_held(kind::PICK_GRADE_A, ee::GRADE_TYPE_A, type);
    add_if_held(kind::PICK_GRADE_B, ee::GRADE_TYPE_B, type);
    rows.push_back({kind::PICK_PREMIUM, type});
    rows.push_back({kind::PICK_NORMAL, type});
    rows.push_back({kind::PICK_NORMAL_MULTI, type});
    return rows;
}

} // namespace

namespace equipment::list {

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : shop_list_of(in_area, in_layout, std::move(in_make_row), equipment_offers, in_parent) {}

// Only stores the values; contents already on display stay as they are until build or a refresh
// runs.
bool item::set_info(const row_info& in_info) {
    item_type_ = in_info.item_type;
    equipment_type_ = in_info.equipment_type;
    equipment_info_ = in_info.equipment_info;
    return true;
}

void item::build() {
    // The old contents are disposed before new ones are made, so the row never holds two sets, and
    // a kind without contents leaves it empty.
    if (contents_) contents_.dispose_and_reset();
    const offer want{item_type_, equipment_type_, equipment_info_};
    contents_ = is_dormant_kind(item_type_) ? make_dormant_contents(this, atlas(), want)
                                            : equipment::list::make_contents(this, atlas(), want);
    if (contents_) add_child(contents_);
}

void item::refresh() {
    if (is_strong_auto_move()) return;
    build();
}

// Repeats the test that refresh makes, since refresh itself returns nothing, and also needs
// contents to exist: a kind for which build made none answers false.
bool item::refresh_answer() const { return !is_strong_auto_move() && static_cast<bool>(contents_); }

// False means the kind has no pick row and nothing was touched.
bool item::refresh_pick() {
    if (!find_pick_row(item_type_)) return false;
    // A pick of the row's own class is brought up to date in place.
    if (contents_ && contents_->shown().kind == item_type_) {
        contents_->refresh();
    } else {
        // Reached when there are no contents yet or they show another kind, for example
        // PICK_NORMAL still on display after set_info stored PICK_PREMIUM.
        build();
    }
    return true;
}

bool item::set_random_equipment_remain_time(std::string_view in_text) {
    return contents_ && contents_->set_remain_time(in_text);
}

// The contents were built with this row as their owner, so they go first and the base's disposal
// comes last.
void item::on_dispose() {
    contents_.dispose_and_reset();
    item_type_ = offer_kind::RANDOM_EQUIPMENT;
    equipment_type_ = 0;
    equipment_info_.reset();
    shop_row::on_dispose();
}

bool list::make(const engine::texture_atlas* in_atlas, const data& in_data) {
    // The held cards are counted as the rows are placed, once the list has been emptied.
    make_rows_gathered(in_atlas, in_data.equipment_type, !in_data.is_init_pos);
    return true;
}
} // namespace equipment::list

namespace equipment::list {
// A new pick kind needs a case here and a row that find_pick_row can find, because
// family_member::row dereferences that result without a null test.
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    switch (in_offer.kind) {
    case kind::PICK_PREMIUM: return engine::make<contents::contents_premium>(in_owner, in_atlas, in_offer);
    case kind::PICK_NORMAL: return engine::make<contents::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A: return engine::make<contents::contents_grade_a>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_B: return engine::make<contents::contents_grade_b>(in_owner, in_atlas, in_offer);
    case kind::PICK_PREMIUM_LV61: return engine::make<contents::contents_premium_lv61>(in_owner, in_atlas, in_offer);
    case kind::PICK_PREMIUM_LV61_ALL:
        return engine::make<contents::contents_premium_lv61_all>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A_LV61_ALL:
        return engine::make<contents::contents_grade_a_lv61_all>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_B_LV61: return engine::make<contents::contents_grade_b_lv61>(in_owner, in_atlas, in_offer);
    case kind::PICK_NORMAL_MULTI: return engine::make<contents::contents_normal_multi>(in_owner, in_atlas, in_offer);
    case kind::PICK_TOP10: return engine::make<contents::contents_top10>(in_owner, in_atlas, in_offer);
    case kind::PICK_TOP20: return engine::make<contents::contents_top20>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A_LV61: return engine::make<contents::contents_grade_a_lv61>(in_owner, in_atlas, in_offer);
    // An empty reference is a valid answer: build then adds no child.
    default: return {};
    }
}
} // namespace equipment::list

} // namespace packbound::contents::shop
