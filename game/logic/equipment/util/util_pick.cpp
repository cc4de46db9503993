/*
 * Draws random pieces for the player against a price, a card or nothing, singly or ten at a time.
 * A pick rolls a grade from its kind, chooses among the rows enabled for type and grade, adds the
 * piece to the inventory and then shows, announces and logs it. Paid premium picks also advance a
 * pity counter that improves the roll at certain counts. The public pick methods mostly fix the
 * kind and leave the work to shared helpers, which call back for the lists of rows. A piece must
 * pass the storage check before it is added.
 */
#include "game/logic/equipment/util/util_pick.h"

#include "game/logic/equipment/equipment_connect_manager.h"

#include <span>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_prob_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/args/equipment_pick_normal_free_multi_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::equipment::util {

using equipment_card::equipment_card_info_manager;
using info::equipment_info_manager;

namespace {

using card_enum = equipment_card::equipment_card_enum;
constexpr int PICK_NORMAL_MULTI_COUNT = card_enum::PICK_NORMAL_MULTI_COUNT;
namespace goods = shop::shop_enum;

/// The share of grade A results that are of the high-level class.
constexpr double LV61_PROB = 0.2;
// The chance of the better grade for the two grade B kinds. This one lifts B to A, and the next
// lifts B_61 to A_61.
constexpr double ABOVE_B_PROB_A = 0.15;
constexpr double ABOVE_B_61_PROB_A = 0.2;
/// The goods id of a pick that has no price.
constexpr int NO_GOODS = 9999;
/// TYPE_ALL draws among weapons, shields and accessories.
constexpr int DRAWN_TYPE_COUNT = 3;

// One combination of kind and type that has a price, with the goods id that the shop prices and
// charges and the reason handed over with the charge.
struct paid_pick {
    unsigned grade_type;
    unsigned type;
    int goods_type;
    const char* reason;
};

// A pair that is not listed cannot be bought. Normal and premium have no entry for TYPE_ALL, for
// example, so pick_paid refuses them before anything is charged. The single types of the 61 kind
// share one goods id, while its all-types pick has another.
constexpr paid_pick PAID_PICKS[] = {
    {equipment_enum::GRADE_TYPE_NORMAL, equipment_enum::TYPE_WEAPON, goods::TYPE_PICK_WEAPON_NORMAL,
     log::log_enum::GOODS_REASON_PICK_WEAPON_NORMAL},
    {equipment_enum::GRADE_TYPE_NORMAL, equipment_enum::TYPE_SHIELD, goods::TYPE_PICK_ARMOR_NORMAL,
     log::log_enum::GOODS_REASON_PICK_ARMOR_NORMAL},
    {equipment_enum::GRADE_TYPE_NORMAL, equipment_enum::TYPE_ACCESSORY, goods::TYPE_PICK_ACCESSARY_NORMAL,
     log::log_enum::GOODS_REASON_PICK_ACC_NORMAL},
    {equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_WEAPON, goods::TYPE_PICK_WEAPON_PREMIUM,
     log::log_enum::GOODS_REASON_PICK_WEAPON_PREMIUM},
    {equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_SHIELD, goods::TYPE_PICK_ARMOR_PREMIUM,
     log::log_enum::GOODS_REASON_PICK_ARMOR_PREMIUM},
    {equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_ACCESSORY, goods::TYPE_PICK_ACCESSARY_PREMIUM,
     log::log_enum::GOODS_REASON_PICK_ACC_PREMIUM},
    {equipment_enum::GRADE_TYPE_PREMIUM_61, equipment_enum::TYPE_WEAPON, goods::TYPE_PICK_EQUIPMENT_PREMIUM_61, ""},
    {equipment_enum::GRADE_TYPE_PREMIUM_61, equipment_enum::TYPE_SHIELD, goods::TYPE_PICK_EQUIPMENT_PREMIUM_61, ""},
    {equipment_enum::GRADE_TYPE_PREMIUM_61, equipment_enum::TYPE_ACCESSORY, goods::TYPE_PICK_EQUIPMENT_PREMIUM_61, ""},
    {equipment_enum::GRADE_TYPE_PREMIUM_61, equipment_enum::TYPE_ALL, goods::TYPE_PICK_EQUIPMENT_PREMIUM_61_ALL, ""},
};

/// The top 20, of which the first half is the top 10.
constexpr int TOP_ROWS[] = {
    equipment_enum::INDEX_WEAPON_WOOD,     equipment_enum::INDEX_SHIELD_WOOD,  equipment_enum::INDEX_RING_WOOD,
    equipment_enum::INDEX_WEAPON_BLOOD,    equipment_enum::INDEX_SHIELD_BLOOD, equipment_enum::INDEX_RING_BLOOD,
    equipment_enum::INDEX_WEAPON_MARTIN,   equipment_enum::INDEX_RING_MARTIN,  equipment_enum::INDEX_SHIELD_ATTRACTION,
    equipment_enum::INDEX_RING_ATTRACTION, equipment_enum::INDEX_WEAPON_RICH,  equipment_enum::INDEX_SHIELD_RICH,
    equipment_enum::INDEX_RING_RICH,       equipment_enum::INDEX_RING_DARK,    equipment_enum::INDEX_RING_MIU,
    equipment_enum::INDEX_RING_ARINA,      equipment_enum::INDEX_RING_DRAGON,  equipment_enum::INDEX_RING_ICE,
    equipment_enum::INDEX_RING_POCHI,      equipment_enum::INDEX_RING_CLOCKING};

// The result points into the constant table, so it stays valid for the whole run. Null means that
// the pair has no entry.
const paid_pick* find_paid_pick(unsigned in_grade_type, unsigned in_type) {
    for (const paid_pick& pick : PAID_PICKS)
        if (pick.grade_type == in_grade_type && pick.type == in_type) return &pick;
    return nullptr;
}

// An unlisted pair and goods without a cost both come out as no price, so callers need one test. A
// price in turn proves that in_pick was not null, which they rely on when they read its fields.
std::optional<shop::cost_data> price_of(const paid_pick* in_pick) {
    return in_pick ? shop::shop_manager::getInstance().calc_product_cost_info(in_pick->goods_type) : std::nullopt;
}

/// The shop lists these kinds always, and the others only while the player holds their card.
bool is_for_sale(unsigned in_grade_type) { return find_paid_pick(in_grade_type, equipment_enum::TYPE_WEAPON); }

/// NONE for a kind that has no grade roll.
unsigned roll_grade(unsigned in_grade_type) {
    const equipment_prob_manager& odds = equipment_prob_manager::getInstance();
    // Splits grade A into its two classes and passes other grades through. The kinds that end in
    // 61 do not use it, since their results already name the class.
    const auto with_class = [](unsigned in_grade) {
        return in_grade == equipment_enum::GRADE_A
                   ? chance::roll({{LV61_PROB, equipment_enum::GRADE_A_61}}, equipment_enum::GRADE_A)
                   : in_grade;
    };
    switch (in_grade_type) {
    case equipment_enum::GRADE_TYPE_NORMAL:
        // The last argument of a roll is the grade given when none of the listed ones comes up,
        // here D.
        return with_class(chance::roll({{odds.normal_prob_a(), equipment_enum::GRADE_A},
                                        {odds.normal_prob_b(), equipment_enum::GRADE_B},
                                        {odds.normal_prob_c(), equipment_enum::GRADE_C}},
                                       equipment_enum::GRADE_D));
    case equipment_enum::GRADE_TYPE_PREMIUM:
        return with_class(chance::roll(
            {{odds.premium_prob_a(), equipment_enum::GRADE_A}, {odds.premium_prob_b(), equipment_enum::GRADE_B}},
            equipment_enum::GRADE_C));
    // Two rolls follow each other: 0.15 for A and then 0.2 for its high class. That makes 0.03 for
    // A_61, 0.12 for A and 0.85 for B.
    case equipment_enum::GRADE_TYPE_B:
        return with_class(chance::roll({{ABOVE_B_PROB_A, equipment_enum::GRADE_A}}, equipment_enum::GRADE_B));
    case equipment_enum::GRADE_TYPE_A: return with_class(equipment_enum::GRADE_A);
    // Shares the odds of the premium kind, but each result is of the 61 class, so no second roll
    // follows.
    case equipment_enum::GRADE_TYPE_PREMIUM_61:
        return chance::roll(
            {{odds.premium_prob_a(), equipment_enum::GRADE_A_61}, {odds.premium_prob_b(), equipment_enum::GRADE_B_61}},
            equipment_enum::GRADE_C_61);
    case equipment_enum::GRADE_TYPE_B_61:
        return chance::roll({{ABOVE_B_61_PROB_A, equipment_enum::GRADE_A_61}}, equipment_enum::GRADE_B_61);
    case equipment_enum::GRADE_TYPE_A_61: return equipment_enum::GRADE_A_61;
    // The top-list kinds have no case above; choose_free_row serves them before it would roll a
    // grade.
    default: return equipment_kind::NONE;
    }
}

/// The kind whose roll a paid pick uses when it is the `in_count`th on its pity counter.
unsigned with_pity(unsigned in_grade_type, int in_count) {
    // The counts are compared for equality, not as thresholds. Only the pick that lands exactly on
    // a count gets the better roll, and the next one is back to the odds of its own kind, so a
    // count must not be skipped.
    const bool is_61 = in_grade_type == equipment_enum::GRADE_TYPE_PREMIUM_61;
    if (in_count == equipment_enum::PICK_PREMIUM_FIX_GRADE_B_COUNT)
        return is_61 ? equipment_enum::GRADE_TYPE_B_61 : equipment_enum::GRADE_TYPE_B;
    if (in_count == equipment_enum::PICK_PREMIUM_FIX_GRADE_A_COUNT)
        return is_61 ? equipment_enum::GRADE_TYPE_A_61 : equipment_enum::GRADE_TYPE_A;
    return in_grade_type;
}

// The position drawn is used directly as the type, so the three drawable types must be numbered 0
// to 2.
unsigned draw_type() { return static_cast<unsigned>(chance::position(DRAWN_TYPE_COUNT)); }

util_pick::rows top_rows(std::size_t in_count) {
    util_pick::rows found;
    // Order in the list matters, because a shorter request takes the leading entries. A row that
    // the table lacks is left out, so the result may be shorter than asked.
    for (const int index : std::span(TOP_ROWS).first(in_count))
        if (const auto* row = data::local_data::getInstance().get_data_using_index(index)) found.push_back(row);
    return found;
}

// Accepts null, so the outcome of a draw can be passed straight in. Besides the row, both the
// general inventory limit and the room for this particular design must agree.
bool is_storable(const data::equipment_data* in_row) {
    return in_row && !stat_obj::stat_obj_manager::getInstance().is_inventory_max() &&
           can_hold(equipment_info_manager::getInstance(), in_row->index());
}

/// What the server front is told that a piece cost: nothing for a card or a ten-pick's draw.
struct paid_price {
    // Stands for no payment, together with a cost of 0.
    int pay_type = -1;
    double cost = 0;
};

// Adding answers an index, which is then turned into the piece. With in_need_save false the caller
// has to save, as draw_ten does once for its whole batch.
info::equipment_info* add_picked(const data::equipment_data& in_row, bool in_need_save, paid_price in_price = {}) {
    equipment_info_manager& inventory = equipment_info_manager::getInstance();
    const int index =
        inventory.add_item_using_data(&in_row, in_price.pay_type, in_price.cost, in_need_save, in_need_save);
    return inventory.get_item_using_inventory_index(index);
}

// Records the type that was asked for rather than the one drawn, so an all-types pick is logged as
// TYPE_ALL whatever came out.
void track_pick(const data::equipment_data& in_row, unsigned in_asked_type) {
    log::log::getInstance().track_event(log::log_enum::CATEGORY_EQUIPMENT_PICK,
                                        equipment_enum::str_equipment(in_asked_type), std::to_string(in_row.index()));
}

/// Ends a single pick. The detail popup offers to repeat it from the kind and the type that were asked for.
int hand_over(const data::equipment_data& in_row, unsigned in_grade_type, unsigned in_asked_type,
              paid_price in_price = {}) {
    // The piece has to be in the inventory first, because the popup is handed the piece itself and
    // the listeners of the event should find it there.
    info::equipment_info* piece = add_picked(in_row, true, in_price);
    obj::reward_manager::getInstance().show_detail_popup_equipment(in_row.index(), piece, true, true, true,
                                                                   in_grade_type, in_asked_type);
    equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_REFRESH_PICK, -1);
    track_pick(in_row, in_asked_type);
    return enums::BUY_OK;
}

// When there is no list the answer is null, which is_storable turns down, so the callers need no
// test of their own. The list is fetched anew for each draw and reflects what the player owns at
// that moment.
const data::equipment_data* choose_row(const util_pick& in_picks, unsigned in_type, unsigned in_grade) {
    const std::optional<util_pick::rows> found = in_picks.get_pick_enable_vec(in_type, in_grade);
    return found ? chance::choose(*found) : nullptr;
}

const data::equipment_data* choose_free_row(const util_pick& in_picks, unsigned in_grade_type, unsigned in_type) {
    // The two top lists ignore the type and roll no grade; each choice is made straight from the
    // list.
    if (in_grade_type == equipment_enum::GRADE_TYPE_TOP10) return chance::choose(in_picks.get_top10_vec());
    if (in_grade_type == equipment_enum::GRADE_TYPE_TOP20) return chance::choose(in_picks.get_top20_vec());
    const unsigned grade = roll_grade(in_grade_type);
    // A type is drawn only if the kind has a card for all types. Otherwise TYPE_ALL goes into the
    // row lookup unchanged.
    const bool draws_type = in_type == equipment_enum::TYPE_ALL &&
                            equipment_card::paying_card(in_grade_type, equipment_enum::TYPE_ALL) >= 0;
    return choose_row(in_picks, draws_type ? draw_type() : in_type, grade);
}

// Goes from price to look ahead, charge, counter, roll and storage. Up to the charge nothing
// lasting has changed, so a refusal until then leaves money, counter and random state as they
// were.
int pick_paid(const util_pick& in_picks, unsigned in_grade_type, unsigned in_type) {
    const paid_pick* pick = find_paid_pick(in_grade_type, in_type);
    const std::optional<shop::cost_data> price = price_of(pick);
    if (!price) return enums::BUY_FAIL_REASON_NOT_EXIST;

    equipment_fix_grade_info_manager& pity = equipment_fix_grade_info_manager::getInstance();
    // Only the premium kinds count their picks towards a sure grade.
    const bool is_counted = in_grade_type != equipment_enum::GRADE_TYPE_NORMAL;
    // This and draw_row serve both the look ahead and the real pick, so that both make the same
    // draws in the same order.
    const auto roll = [&](int in_count) { return roll_grade(with_pity(in_grade_type, in_count)); };
    // The grade is rolled before the type of an all-types pick is drawn.
    const auto draw_row = [&](unsigned in_grade) {
        return choose_row(in_picks, in_type == equipment_enum::TYPE_ALL ? draw_type() : in_type, in_grade);
    };
    // A piece that cannot be stored costs nothing. The look ahead gives its draws back, so the chances are drawn
    // after paying and a pick refused here or at the till leaves them as they were.
    const std::uint64_t chances = engine::random_state();
    // The counter has not moved yet, hence the 1 added: with 9 picks counted, the look ahead rolls
    // as the tenth, just as the real pick does after add_count. An uncounted kind uses 0 in both
    // passes.
    const bool is_row_ahead = is_storable(draw_row(roll(is_counted ? pity.get_count(in_grade_type, in_type) + 1 : 0)));
    // With the state put back, the second pass repeats the first and arrives at the same row,
    // provided that nothing in between draws a number.
    engine::seed_random(chances);
    if (!is_row_ahead) return enums::BUY_FAIL_REASON_NOT_EXIST;

    // The shop's refusal is passed on unchanged, so the caller learns its reason. The counter
    // moves only after this has succeeded, and a refused purchase does not bring the sure grade
    // nearer.
    const int paid = shop::shop_manager::getInstance().sub_cost(pick->goods_type, pick->reason);
    if (paid != enums::BUY_OK) return paid;
    const int count = is_counted ? pity.add_count(in_grade_type, in_type) : 0;
    const unsigned grade = roll(count);
    // Only the grade A count starts the cycle over; reaching the grade B count leaves the counter
    // running.
    if (count == equipment_enum::PICK_PREMIUM_FIX_GRADE_A_COUNT) pity.reset_count(in_grade_type, in_type);
    const data::equipment_data* row = draw_row(grade);
    if (!is_storable(row)) return enums::BUY_FAIL_REASON_NOT_EXIST;
    // The price found at the start goes along, so that the piece is reported with what it cost.
    return hand_over(*row, in_grade_type, in_type, {static_cast<int>(price->pay_type), price->cost});
}

// Starts from the shortage result and replaces it once the card test is passed, so each failure
// keeps its own reason while the shop refresh at the end is reached in every case.
int pick_with_card(const util_pick& in_picks, unsigned in_grade_type, unsigned in_type, bool in_use_card) {
    equipment_card_info_manager& cards = equipment_card_info_manager::getInstance();
    const int card = equipment_card::paying_card(in_grade_type, in_type);
    int result = enums::BUY_FAIL_REASON_CARD_SHORTAGE;
    // Without in_use_card the pick is free and no card is looked for. With it, the kind must have
    // a card, shown by an index of 0 or more, and the player must hold at least one.
    if (!in_use_card || (card >= 0 && cards.get_count(card) >= 1)) {
        result = enums::BUY_FAIL_REASON_NOT_EXIST;
        if (const data::equipment_data* row = choose_free_row(in_picks, in_grade_type, in_type); is_storable(row)) {
            // The card is spent only after a storable row was found, so a full inventory costs
            // nothing. It goes before hand_over, whose event would otherwise reach listeners with
            // the old card count.
            if (in_use_card) cards.use_card(card, 1);
            result = hand_over(*row, in_grade_type, in_type);
        }
    }
    // Whatever came of the pick, a kind the shop lists only for its card leaves the list with the last card.
    if (!is_for_sale(in_grade_type) && cards.get_count(card) == 0)
        equipment_manager::getInstance().dispatch_refresh_shop(-1); // every type
    return result;
}

int draw_ten(const util_pick& in_picks, unsigned in_type, bool in_is_paid) {
    equipment_pick_normal_free_multi_result_arg result{in_type, {}};
    // A paid batch must contain something better than D, while a batch paid with cards starts
    // without that claim.
    bool owes_better_grade = in_is_paid;
    for (int draw = 1; draw <= PICK_NORMAL_MULTI_COUNT; ++draw) {
        unsigned grade = roll_grade(equipment_enum::GRADE_TYPE_NORMAL);
        // Runs before the last draw is judged, so a tenth draw that is itself better than D
        // settles the claim and keeps its grade.
        if (grade != equipment_enum::GRADE_D) owes_better_grade = false;
        // After nine D results a tenth D becomes C. If the fourth draw was a B, the claim ended
        // there and a tenth D stays.
        if (owes_better_grade && draw == PICK_NORMAL_MULTI_COUNT) grade = equipment_enum::GRADE_C;
        // Room is asked for at every draw, since the pieces already added in this batch use it up.
        // A draw that finds no room or no row is passed over and the loop goes on.
        if (const data::equipment_data* row = choose_row(in_picks, in_type, grade); is_storable(row)) {
            result.info_vec.emplace_back(add_picked(*row, false));
            track_pick(*row, in_type);
        }
    }
    // With nothing added there is nothing to save or show, so this leaves before any popup or
    // event.
    if (result.info_vec.empty()) return enums::BUY_FAIL_REASON_NOT_EXIST;

    // The pieces were added without saving, so this one save covers the whole batch and must not
    // be left out.
    equipment_info_manager::getInstance().save_to_client(in_type);
    std::vector<const info::equipment_info*> added;
    for (const info::equipment_info* piece : result.info_vec) added.push_back(piece);
    // Reports the batch in a single call, for which the pieces are collected as pointers to const.
    equipment_connect_manager::getInstance().add_multi(added);
    popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT, result);
    equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_REFRESH_PICK, -1);
    sync_saves();
    return enums::BUY_OK;
}

} // namespace

int util_pick::pick_normal(unsigned in_type) { return pick_paid(*this, equipment_enum::GRADE_TYPE_NORMAL, in_type); }

int util_pick::pick_premium(unsigned in_type) { return pick_paid(*this, equipment_enum::GRADE_TYPE_PREMIUM, in_type); }

int util_pick::pick_premium_61(unsigned in_type) {
    return pick_paid(*this, equipment_enum::GRADE_TYPE_PREMIUM_61, in_type);
}

int util_pick::pick_normal_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_NORMAL, in_type, in_use_card);
}

int util_pick::pick_premium_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_PREMIUM, in_type, in_use_card);
}

int util_pick::pick_premium_61_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_PREMIUM_61, in_type, in_use_card);
}

int util_pick::pick_grade_a_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_A, in_type, in_use_card);
}

int util_pick::pick_grade_a_61_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_A_61, in_type, in_use_card);
}

int util_pick::pick_grade_b_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_B, in_type, in_use_card);
}

int util_pick::pick_grade_b_61_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_B_61, in_type, in_use_card);
}

// For the two top lists the type selects the card that pays and is what the popup and the log
// receive. It does not narrow the rows.
int util_pick::pick_top10_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_TOP10, in_type, in_use_card);
}

int util_pick::pick_top20_free(unsigned in_type, bool in_use_card) {
    return pick_with_card(*this, equipment_enum::GRADE_TYPE_TOP20, in_type, in_use_card);
}

bool util_pick::pick_free(int in_card_type, bool in_use_card) {
    // The comparison relies on the numbering: every kind allowed here must lie at or below
    // GRADE_TYPE_B_61, and the top-list kinds and the value for an unknown card above it.
    const unsigned grade_type = card_enum::get_grade(in_card_type);
    // The top-list cards and unknown ones pick nothing here, and nothing follows.
    if (grade_type > equipment_enum::GRADE_TYPE_B_61) return false;
    // The reason for a failure is reduced to false; callers who need it use the method of the kind
    // instead.
    return pick_with_card(*this, grade_type, card_enum::get_equipment_type(in_card_type), in_use_card) == enums::BUY_OK;
}

// The discount is taken from the single price, which becomes a whole number before it is
// multiplied. At a price of 100 and a ratio of 0.1 that is 90 each and 900 for ten. Rounding after
// the multiplication could give a different total.
int calc_multi_cost(double in_single_cost) {
    return engine::to_int(in_single_cost - in_single_cost * equipment_enum::PICK_NORMAL_MULTI_SALE_RATIO) *
           PICK_NORMAL_MULTI_COUNT;
}

int util_pick::pick_normal_multi(unsigned in_type) {
    const paid_pick* pick = find_paid_pick(equipment_enum::GRADE_TYPE_NORMAL, in_type);
    const std::optional<shop::cost_data> price = price_of(pick);
    if (!price) return enums::BUY_FAIL_REASON_NOT_EXIST;

    const int cost = calc_multi_cost(price->cost);
    // Charges the computed amount directly, because charging by goods id, as pick_paid does, would
    // take the price of a single pick.
    const int paid = shop::shop_manager::getInstance().sub_cost2(price->pay_type, cost, pick->reason);
    if (paid != enums::BUY_OK) return paid;
    // The total is reported here because draw_ten adds its pieces without a price.
    shop::shop_connect_manager::getInstance().goods_sub(price->pay_type, cost, "pick_normal_multi", "");
    return draw_ten(*this, in_type, true);
}

int util_pick::pick_normal_free_ten(unsigned in_type) {
    // All ten cards are requested in one call, and the draws begin only if it succeeds. The batch
    // counts as unpaid, so ten D results are possible here.
    if (!equipment_card_info_manager::getInstance().use_card(
            equipment_card::paying_card(equipment_enum::GRADE_TYPE_NORMAL, in_type), PICK_NORMAL_MULTI_COUNT))
        return enums::BUY_FAIL_REASON_CARD_SHORTAGE;
    return draw_ten(*this, in_type, false);
}

// No value means that the table has no rows for this type and grade. A list that is present may
// still be empty, when the filter has removed every row.
std::optional<util_pick::rows> util_pick::get_pick_enable_vec(unsigned in_type, unsigned in_grade) const {
    std::optional<rows> found = data::local_data::getInstance().get_data_vec_using_type_and_grade(in_type, in_grade);
    if (!found || found->empty()) return std::nullopt;
    // Drops rows that are closed to picks and unique designs that the player already owns. Because
    // draw_ten asks again for each draw, a unique piece won early in a batch is not offered later
    // in it.
    std::erase_if(*found, [](const data::equipment_data* in_row) {
        return !in_row->pick_enable() ||
               (in_row->is_unique() && equipment_info_manager::getInstance().is_exist_equipment(in_row->index()));
    });
    return found;
}

// Half of the 20 entries, so the 10 at the front of the list.
util_pick::rows util_pick::get_top10_vec() const { return top_rows(std::size(TOP_ROWS) / 2); }

util_pick::rows util_pick::get_top20_vec() const { return top_rows(std::size(TOP_ROWS)); }

int util_pick::get_pick_cost_index(unsigned in_type, unsigned in_grade_type) const {
    if (const paid_pick* pick = find_paid_pick(in_grade_type, in_type)) return pick->goods_type;
    // Reached for pairs without an entry. The 61 kind falls back to the goods id of its single
    // types, and other kinds get the id that stands for no price.
    return in_grade_type == equipment_enum::GRADE_TYPE_PREMIUM_61 ? goods::TYPE_PICK_EQUIPMENT_PREMIUM_61 : NO_GOODS;
}

} // namespace packbound::logic::equipment::util
