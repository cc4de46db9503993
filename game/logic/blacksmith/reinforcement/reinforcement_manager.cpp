/*
 * Raises a main piece by one level at the price of gold and a second piece, the material. An
 * attempt is checked, its chance and cost are worked out, and only then are gold and items taken
 * and the result drawn. Both outcomes use up the material and can earn points. The point total
 * sets a tier that lowers the cost or lifts the chance of later attempts. The queries screens use
 * for chance, cost and tier are the same ones that the attempt itself relies on.
 */
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"

#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/blacksmith/blacksmith_connect_manager.h"
#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/lists.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::logic::blacksmith::reinforcement {

using packbound::logic::equipment::equipment_enum;

using namespace reinforcement_enum;
using equipment::info::equipment_info_manager;
using user::user_data;

namespace {

/// The levels from which a piece can be raised.
constexpr int STEP_COUNT = MAX_LV - 1;

// By the main piece's level, then the material's.
constexpr double SAME_GRADE_PROB[STEP_COUNT][STEP_COUNT] = {{1.0}, {0.5, 0.75}, {0.15, 0.3, 0.6}, {0.1, 0.2, 0.3, 0.5}};
// Used when the material's grade letter is lower. A level 3 main piece with a level 2 material has
// 0.2 here against 0.3 for equal letters. Cells left out are 0 and mean that the pairing is not
// allowed.
constexpr double LOWER_GRADE_PROB[STEP_COUNT][STEP_COUNT] = {
    {0.6}, {0.2, 0.4}, {0.08, 0.2, 0.3}, {0.03, 0.1, 0.15, 0.25}};

// By the grade's letter from D up, then the level from which the attempt starts (1 to 4, aiming at 2 to 5).
constexpr int SUCCESS_POINTS[][STEP_COUNT] = {{1, 2, 4, 6}, {2, 4, 6, 8}, {5, 8, 13, 18}, {10, 16, 26, 38}};
// A failed attempt on a D piece from level 1 earns nothing.
constexpr int FAILURE_POINTS[][STEP_COUNT] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {3, 4, 7, 10}, {5, 8, 10, 19}};

// The three texts are language ids, turned into words only when asked for.
struct point_tier {
    int min_point;
    int name;
    int short_benefit;
    int long_benefit;
};

// Ordered by type, since find_tier uses the type less one as the index. Thresholds must rise too,
// as get_point_type searches from the top.
constexpr std::array<point_tier, POINT_TYPE_4> TIERS{{
    {MIN_POINT_TYPE_1, lang_enum::TXT_REINFORCEMENT_POINT_TYPE1, lang_enum::TXT_REINFORCEMENT_POINT_DESC_TYPE1,
     lang_enum::TXT_REINFORCEMENT_POINT_DESC2_TYPE1},
    {MIN_POINT_TYPE_2, lang_enum::TXT_REINFORCEMENT_POINT_TYPE2, lang_enum::TXT_REINFORCEMENT_POINT_DESC_TYPE2,
     lang_enum::TXT_REINFORCEMENT_POINT_DESC2_TYPE2},
    {MIN_POINT_TYPE_3, lang_enum::TXT_REINFORCEMENT_POINT_TYPE3, lang_enum::TXT_REINFORCEMENT_POINT_DESC_TYPE3,
     lang_enum::TXT_REINFORCEMENT_POINT_DESC2_TYPE3},
    {MIN_POINT_TYPE_4, lang_enum::TXT_REINFORCEMENT_POINT_TYPE4, lang_enum::TXT_REINFORCEMENT_POINT_DESC_TYPE4,
     lang_enum::TXT_REINFORCEMENT_POINT_DESC2_TYPE4},
}};

// Callers read null as no such tier.
const point_tier* find_tier(int in_type) { return lists::at(TIERS, in_type - POINT_TYPE_1); }

bool is_step(int in_lv) { return in_lv >= 1 && in_lv <= STEP_COUNT; }

/// The tier is worked out from the total at each query.
bool has_tier(int in_type) {
    // Higher tiers include the lower ones: 10000 points give tier 3, which also passes for 1 and
    // 2. Below 1000 points the type is -1, which passes for none.
    return reinforcement_manager::getInstance().get_point_type(reinforcement_info_manager::getInstance().point()) >=
           in_type;
}

/// A screen may still hold a piece that has left the inventory, and whose index now names another.
bool is_owned(const equipment::info::equipment_info& in_piece) {
    // Compares addresses, so a different piece now found under the same index does not pass.
    return equipment_info_manager::getInstance().get_item_using_inventory_index(in_piece.inventory_index()) ==
           &in_piece;
}

} // namespace

// False means that no attempt was made and nothing was spent. True means that it ran, whether it
// succeeded or not; the outcome travels in the event.
bool reinforcement_manager::reinforcement(equipment_info* in_info_main, equipment_info* in_info_sub,
                                          bool in_is_use_item_prob_add, bool in_is_use_item_safe) {
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return false;
    // The order matters: is_reinforcement_enable rejects null pointers before they are
    // dereferenced for the ownership tests.
    if (!is_reinforcement_enable(in_info_main, in_info_sub) || !is_owned(*in_info_main) || !is_owned(*in_info_sub))
        return false;
    // Fixed before any points are added, so a tier reached by this attempt helps only the next
    // one.
    const double prob = get_prob(in_info_main, in_info_sub, in_is_use_item_prob_add);
    if (conf::is_debug()) log::log::getInstance().print_trace("reinforcement", fill_text("prob : {0}", prob));
    if (prob <= 0) return false;
    const double cost = get_cost(in_info_main);
    // The test for less than 1 also stops the -1 that get_cost gives for no price. Payment comes
    // last among the checks, because no later step can call off the attempt.
    if (cost < 1 || !user_data::getInstance().sub_cost(logic::shop::shop_enum::PAY_TYPE_GOLD, cost, "")) return false;
    // At level 1 there is nothing to lose. The screens ask for an item only while the player holds one.
    const bool is_safe = in_is_use_item_safe && in_info_main->lv() != 1;

    if (in_is_use_item_prob_add) obj::item_manager::getInstance().use_item(obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD);
    if (is_safe) obj::item_manager::getInstance().use_item(obj::item_enum::TYPE_REINFORCEMENT_SAFE);

    // Kept apart because the piece's level may change below, while the log and the points still
    // need the level aimed at.
    const int target_lv = in_info_main->lv() + 1;
    shop::shop_connect_manager::getInstance().goods_sub(logic::shop::shop_enum::PAY_TYPE_GOLD, cost, "reinforcement",
                                                        fill_text("{0}_{1}", in_info_main->data()->grade(), target_lv));
    // A chance above 1, such as 1.0 with the item's 0.151, needs no clamping for this comparison.
    const bool is_success = engine::random() < prob;
    if (is_success) {
        in_info_main->lv(target_lv);
    } else if (!is_safe) {
        // Failure costs all levels, not just one: a level 4 piece falls back to 1.
        in_info_main->lv(1);
    }

    const int point = get_add_point(in_info_main->data()->grade(), target_lv, is_success);
    // Reads the material's indexes, so it has to come before the material is removed. The main
    // piece's level sent is the one after the attempt.
    blacksmith_connect_manager::getInstance().reinforcement(
        in_info_main->inventory_index(), in_info_main->equipment_index(), in_info_sub->inventory_index(),
        in_info_sub->equipment_index(), in_info_main->lv(), point, is_success);
    reinforcement_info_manager::getInstance().add_point(point);
    equipment_info_manager::getInstance().remove_item(in_info_sub->inventory_index(), true);
    sync_saves();
    // Sent once points, inventory and saves are up to date, so a listener can read them at once.
    dispatch_event(EVENT_REINFORCEMENT_RESULT, is_success);
    return true;
}

// Says whether two pieces may be combined, without regard to gold or ownership. Armor is ruled out
// on both sides, and the material may not be of a higher level than the main piece.
bool reinforcement_manager::is_reinforcement_enable(const equipment_info* in_main_info,
                                                    const equipment_info* in_sub_info) const {
    return in_main_info && in_sub_info && in_main_info != in_sub_info && in_main_info->lv() < MAX_LV &&
           in_sub_info->lv() <= in_main_info->lv() &&
           in_main_info->type() != static_cast<int>(equipment_enum::TYPE_ARMOR) &&
           in_sub_info->type() != static_cast<int>(equipment_enum::TYPE_ARMOR) &&
           is_reinforcement_enable_grade(in_main_info->data()->grade(), in_sub_info->data()->grade());
}

bool reinforcement_manager::is_reinforcement_enable_grade(int in_main_grade, int in_sub_grade) const {
    // A main grade without a letter counts as D here.
    const int main_letter =
        std::max(equipment_enum::get_total_grade(in_main_grade), static_cast<int>(equipment::equipment_enum::GRADE_D));
    const int sub_letter = equipment_enum::get_total_grade(in_sub_grade);
    // The material has the same letter or the one just below: a B piece takes B or C, but neither
    // D nor A.
    return sub_letter >= 0 && (sub_letter == main_letter || sub_letter == main_letter - 1);
}

// The chance of success, or 0 for a pairing that cannot be tried. Level 3 with a level 2 material
// of the same letter gives 0.3, then 0.451 with the item and 0.501 with tier 4 as well.
double reinforcement_manager::get_prob(const equipment_info* in_info_main, const equipment_info* in_info_sub,
                                       bool in_is_use_item_add) const {
    // Keeps both levels within 1 to 4, the range that the table indexes below can hold.
    if (!in_info_main || !in_info_sub || !is_step(in_info_main->lv()) || !is_step(in_info_sub->lv())) return 0;
    const int main_letter = equipment_enum::get_total_grade(in_info_main->data()->grade());
    const int sub_letter = equipment_enum::get_total_grade(in_info_sub->data()->grade());
    if (sub_letter < 0 || sub_letter > main_letter) return 0;

    double prob =
        (sub_letter == main_letter ? SAME_GRADE_PROB : LOWER_GRADE_PROB)[in_info_main->lv() - 1][in_info_sub->lv() - 1];
    // Returns before the bonuses, which would otherwise give a forbidden pairing a chance.
    if (prob == 0) return 0;
    if (in_is_use_item_add) prob += ITEM_PROB_ADD;
    if (has_tier(POINT_TYPE_4)) prob += POINT_TYPE__PROB_ADD;
    return prob;
}

// Gold for the next level, or -1 if there is none because the piece is missing, at the top level
// or without a table row.
double reinforcement_manager::get_cost(const equipment_info* in_info) const {
    if (!in_info || in_info->lv() >= MAX_LV) return -1;
    const auto* step =
        data::local_data::getInstance().get_data_using_grade_lv(in_info->data()->grade(), in_info->lv() + 1);
    if (!step) return -1;
    // Tier 3 takes a tenth off: a price of 1000 becomes 900.
    return has_tier(POINT_TYPE_3) ? step->gold() - step->gold() * POINT_TYPE_GOLD_SUB_RATIO : step->gold();
}

// Expects the level aimed at, not the one started from. A C piece going for level 3 reads column 1
// of row 1: 4 points on success, 2 on failure.
int reinforcement_manager::get_add_point(int in_grade, int in_lv, bool in_is_succ) const {
    const int letter = equipment_enum::get_total_grade(in_grade);
    const int from_lv = in_lv - 1;
    if (letter < 0 || !is_step(from_lv)) return 0;
    return (in_is_succ ? SUCCESS_POINTS : FAILURE_POINTS)[letter][from_lv - 1];
}

// Searches from the highest tier down, so the first threshold reached is the best one: 7000 points
// give tier 2. Returns -1 below the first threshold.
int reinforcement_manager::get_point_type(int in_point) const {
    for (int type = POINT_TYPE_4; type >= POINT_TYPE_1; --type)
        if (in_point >= get_target_point(type)) return type;
    return -1;
}

int reinforcement_manager::get_target_point(int in_type) const {
    const point_tier* tier = find_tier(in_type);
    return tier ? tier->min_point : -1;
}

std::string reinforcement_manager::str_point_type(int in_type) const {
    const point_tier* tier = find_tier(in_type);
    return tier ? lang_text(tier->name) : std::string();
}

// Only looks up a text and changes nothing. An unknown tier gives an empty string.
std::string reinforcement_manager::set_point_buff(int in_type, bool in_is_short) const {
    const point_tier* tier = find_tier(in_type);
    return tier ? lang_text(in_is_short ? tier->short_benefit : tier->long_benefit) : std::string();
}

// Holds from 1000 points on and stays true in the higher tiers.
bool reinforcement_manager::is_item_safe_sale_using_point_type() const { return has_tier(POINT_TYPE_1); }

bool reinforcement_manager::is_item_prob_add_sale_using_point_type() const { return has_tier(POINT_TYPE_2); }

} // namespace packbound::logic::blacksmith::reinforcement
