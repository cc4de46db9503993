/*
 * Draws a new cube: the payment or card is taken, a grade is settled, a row of that grade is
 * chosen, and the cube is stored and shown. Paid and free picks differ only in the first two steps
 * and share make_picked for the rest. Only paid picks of the GRADE_NORMAL_51 kind use the counter
 * that guarantees a GRADE_A_51 cube.
 */
#include "game/logic/cube/util/util_pick.h"

#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::logic::cube::util {

namespace {

/// By pick kind.
constexpr int GOODS[] = {shop::shop_enum::TYPE_PICK_CUBE_NORMAL, shop::shop_enum::TYPE_PICK_CUBE_NORMAL_51,
                         shop::shop_enum::TYPE_PICK_CUBE_GRADE_A_51};

// The kind of pick sets the lowest grade it can give: GRADE_NORMAL may yield any of the three,
// GRADE_NORMAL_51 one of two, and GRADE_A_51 is certain and needs no roll.
int roll_grade(int in_grade_type) {
    switch (in_grade_type) {
    case cube_enum::GRADE_NORMAL:
        return chance::roll({{cube_enum::PICK_NORMAL_PROB_GRADE_A_51, cube_enum::GRADE_A_51},
                             {cube_enum::PICK_NORMAL_PROB_GRADE_NORMAL_51, cube_enum::GRADE_NORMAL_51}},
                            cube_enum::GRADE_NORMAL);
    case cube_enum::GRADE_NORMAL_51:
        return chance::roll({{cube_enum::PICK_NORMAL_51_PROB_GRADE_A_51, cube_enum::GRADE_A_51}},
                            cube_enum::GRADE_NORMAL_51);
    default: return cube_enum::GRADE_A_51;
    }
}

/// Rolls a cube of one row of the grade and stores it; the price or card is already taken.
int make_picked(const util_pick& in_picks, int in_grade, int in_grade_type, int in_pay_type, double in_price) {
    const auto rows = in_picks.get_pick_enable_vec(in_grade);
    if (!rows) return enums::BUY_FAIL_REASON_NOT_EXIST;
    // The list has at least one row here, since get_pick_enable_vec answers none instead of an
    // empty list.
    const data::cube_data* row = chance::choose(*rows);
    info::cube_info_manager& inventory = info::cube_info_manager::getInstance();
    info::cube_info* picked =
        inventory.get_item_using_inventory_index(inventory.add_item_using_data(row, in_pay_type, in_price, true, true));
    // A store that refuses the cube answers -1 as its index, which finds nothing and ends up here.
    if (!picked) return enums::BUY_FAIL_REASON_NOT_EXIST;
    obj::reward_manager::getInstance().show_detail_popup_cube(row->index(), picked, true, in_grade_type);
    cube_manager::getInstance().dispatch_event(cube_manager::EVENT_REFRESH_PICK, -1);
    return enums::BUY_OK;
}

} // namespace

int util_pick::pick_paid(int in_grade_type) {
    shop::shop_manager& shop = shop::shop_manager::getInstance();
    // Read before paying, so that goods without a price end the pick with nothing taken. The pay
    // type and cost are also needed later, when the new cube is reported.
    const auto price = shop.calc_product_cost_info(get_pick_cost_index(in_grade_type));
    if (!price) return enums::BUY_FAIL_REASON_NOT_EXIST;
    const int paid = shop.sub_cost(get_pick_cost_index(in_grade_type), "");
    if (paid != enums::BUY_OK) return paid;
    // The chances are drawn after paying, so a pick refused at the till leaves them for the next one.
    int grade = cube_enum::GRADE_A_51;
    if (in_grade_type == cube_enum::GRADE_NORMAL_51) {
        cube_fix_grade_info_manager& pity = cube_fix_grade_info_manager::getInstance();
        // The count includes the current pick. On reaching the limit the grade keeps its preset
        // GRADE_A_51, no roll is made and the count starts again. A GRADE_A_51 that comes from an
        // ordinary roll does not reset the count.
        if (pity.add_count(in_grade_type) >= cube_enum::PICK_FIX_GRADE_A_COUNT)
            pity.reset_count(in_grade_type);
        else
            grade = roll_grade(in_grade_type);
    } else {
        grade = roll_grade(in_grade_type);
    }
    return make_picked(*this, grade, in_grade_type, price->pay_type, price->cost);
}

int util_pick::pick_free(int in_grade_type, bool in_use_card) {
    // The kind is tested before the card is used, so an unknown kind costs no card.
    if (!is_cube_grade(in_grade_type)) return enums::BUY_FAIL_REASON_NOT_EXIST;
    if (in_use_card && !cube_card::cube_card_info_manager::getInstance().use_card(in_grade_type, 1))
        return enums::BUY_FAIL_REASON_CARD_SHORTAGE;
    // Pay type -1 and cost 0 tell the server's hook that nothing was paid, whether or not a card
    // was used.
    return make_picked(*this, roll_grade(in_grade_type), in_grade_type, -1, 0);
}

int util_pick::get_pick_cost_index(int in_grade_type) {
    // The grade itself is the position in GOODS, so a new cube grade needs an entry there as well.
    return is_cube_grade(in_grade_type) ? GOODS[in_grade_type] : -1;
}

std::optional<std::vector<const data::cube_data*>> util_pick::get_pick_enable_vec(int in_grade) const {
    auto rows = data::local_data::getInstance().get_data_vec_using_grade(in_grade);
    if (!rows || rows->empty()) return std::nullopt;
    return rows;
}

} // namespace packbound::logic::cube::util
