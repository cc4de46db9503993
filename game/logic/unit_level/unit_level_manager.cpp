/*
 * Finds a level by walking the experience curve upward from level 1, and sells the experience
 * missing to the next level for gold. The other level, threshold and ratio queries rest on the
 * walk in calc_data. The free functions feed it from a unit's stat row with the experience capped,
 * and payment goes through user_data.
 */
#include "game/logic/unit_level/unit_level_manager.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::unit_level {

namespace shop_enum = shop::shop_enum;
namespace unit_enum = obj::unit_enum;
using user::user_data;

namespace {
constexpr double GOLD_PER_EXP = 50;
}

// Each step differs from the one before by the increment times the level just finished. Base 100
// and increment 10 give thresholds 100, 210 and 340, so 250 experience is level 3.
unit_level_data unit_level_manager::calc_data(int in_base_exp, double in_inc_exp, double in_exp) const {
    double step = in_base_exp;
    unit_level_data level{1, step, 0};
    while (in_exp >= level.next_exp()) {
        // A base of 0 or less with no rising increment never climbs past the experience: stop there.
        if (step <= 0 && in_inc_exp <= 0) break;
        step += in_inc_exp * level.lv();
        level = {level.lv() + 1, level.next_exp() + step, level.next_exp()};
    }
    return level;
}

int unit_level_manager::calc_level(int in_base_exp, double in_inc_exp, double in_exp) const {
    return calc_data(in_base_exp, in_inc_exp, in_exp).lv();
}

double unit_level_manager::calc_next_exp(int in_base_exp, double in_inc_exp, double in_exp) const {
    return calc_data(in_base_exp, in_inc_exp, in_exp).next_exp();
}

double unit_level_manager::calc_exp_ratio(int in_base_exp, double in_inc_exp, double in_exp) const {
    return calc_exp_ratio_using_data(calc_data(in_base_exp, in_inc_exp, in_exp), in_exp);
}

double unit_level_manager::calc_exp_ratio_using_data(const unit_level_data& in_data, double in_exp) const {
    const double span = in_data.next_exp() - in_data.prev_exp();
    // A span under 1 answers 0, which also keeps a flat curve from dividing by zero.
    return span < 1 ? 0 : std::clamp((in_exp - in_data.prev_exp()) / span, 0.0, 1.0);
}

double unit_level_manager::calc_cost(double in_exp) const { return in_exp * GOLD_PER_EXP; }

bool unit_level_manager::buy_exp(double in_exp) const {
    return user_data::getInstance().sub_cost(shop_enum::PAY_TYPE_GOLD, engine::to_int(calc_cost(in_exp)),
                                             log::log_enum::GOODS_REASON_HERO_LEVEL_UP);
}

// The cap is applied again here because a loaded value may lie above it.
unit_level_data calc_level_data(const obj::unit_base_stat& in_base, double in_exp) {
    return unit_level_manager::getInstance().calc_data(in_base.base_exp, in_base.lv_inc_exp,
                                                       std::min<double>(in_exp, unit_enum::MAX_EXP));
}

std::optional<double> buy_next_level(const obj::unit_base_stat& in_base, double in_exp) {
    if (in_exp >= unit_enum::MAX_EXP) return std::nullopt;
    // On a curve with thresholds 210 and 340, 250 experience lacks 90, which costs 4500 gold.
    const double missing = calc_level_data(in_base, in_exp).next_exp() - in_exp;
    if (!unit_level_manager::getInstance().buy_exp(missing)) return std::nullopt;
    return missing;
}

} // namespace packbound::logic::unit_level
