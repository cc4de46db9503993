#include "game/logic/cube/util/util_pick.h"

#include <cstdint>

#include "engine/runtime/random.h"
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

/// One row of the grade, or null.
const data::cube_data* choose_row(const util_pick& in_picks, int in_grade) {
    const auto rows = in_picks.get_pick_enable_vec(in_grade);
    return rows ? chance::choose(*rows) : nullptr;
}

int hand_over(const data::cube_data& in_row, int in_grade_type, int in_pay_type, double in_price) {
    info::cube_info_manager& inventory = info::cube_info_manager::getInstance();
    info::cube_info* picked = inventory.get_item_using_inventory_index(
        inventory.add_item_using_data(&in_row, in_pay_type, in_price, true, true));
    if (!picked) return enums::BUY_FAIL_REASON_NOT_EXIST;
    obj::reward_manager::getInstance().show_detail_popup_cube(in_row.index(), picked, true, in_grade_type);
    cube_manager::getInstance().dispatch_event(cube_manager::EVENT_REFRESH_PICK, -1);
    return enums::BUY_OK;
}

} // namespace

int util_pick::pick_paid(int in_grade_type) {
    shop::shop_manager& shop = shop::shop_manager::getInstance();
    const auto price = shop.calc_product_cost_info(get_pick_cost_index(in_grade_type));
    if (!price) return enums::BUY_FAIL_REASON_NOT_EXIST;
    cube_fix_grade_info_manager& pity = cube_fix_grade_info_manager::getInstance();
    const auto grade_after_paying = [&](int in_count) {
        return in_count >= cube_enum::PICK_FIX_GRADE_A_COUNT ? cube_enum::GRADE_A_51 : roll_grade(in_grade_type);
    };
    // A cube that the table cannot give costs nothing. The look ahead gives its draws back, so the chances are
    // drawn after paying and a pick refused here or at the till leaves them as they were.
    const std::uint64_t chances = engine::random_state();
    const bool is_row_ahead = choose_row(*this, grade_after_paying(pity.get_count(in_grade_type) + 1)) != nullptr;
    engine::seed_random(chances);
    if (!is_row_ahead) return enums::BUY_FAIL_REASON_NOT_EXIST;

    const int paid = shop.sub_cost(get_pick_cost_index(in_grade_type), "");
    if (paid != enums::BUY_OK) return paid;
    const int count = pity.add_count(in_grade_type);
    const int grade = grade_after_paying(count);
    if (count >= cube_enum::PICK_FIX_GRADE_A_COUNT) pity.reset_count(in_grade_type);
    const data::cube_data* row = choose_row(*this, grade);
    if (!row) return enums::BUY_FAIL_REASON_NOT_EXIST;
    return hand_over(*row, in_grade_type, price->pay_type, price->cost);
}

int util_pick::pick_free(int in_grade_type, bool in_use_card) {
    if (!is_cube_grade(in_grade_type)) return enums::BUY_FAIL_REASON_NOT_EXIST;
    cube_card::cube_card_info_manager& cards = cube_card::cube_card_info_manager::getInstance();
    if (in_use_card && cards.get_count(in_grade_type) < 1) return enums::BUY_FAIL_REASON_CARD_SHORTAGE;
    const data::cube_data* row = choose_row(*this, roll_grade(in_grade_type));
    if (!row) return enums::BUY_FAIL_REASON_NOT_EXIST;
    if (in_use_card) cards.use_card(in_grade_type, 1);
    return hand_over(*row, in_grade_type, -1, 0);
}

int util_pick::get_pick_cost_index(int in_grade_type) {
    return is_cube_grade(in_grade_type) ? GOODS[in_grade_type] : -1;
}

std::optional<std::vector<const data::cube_data*>> util_pick::get_pick_enable_vec(int in_grade) const {
    auto rows = data::local_data::getInstance().get_data_vec_using_grade(in_grade);
    if (!rows || rows->empty()) return std::nullopt;
    return rows;
}

} // namespace packbound::logic::cube::util
