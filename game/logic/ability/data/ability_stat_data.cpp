/*
 * Rolls an ability's chance, and writes the ability to JSON and back under one-letter keys that
 * save and load have to share.
 */
#include "game/logic/ability/data/ability_stat_data.h"

#include "game/logic/util/chance.h"

namespace packbound::logic::ability::data {

bool ability_stat_data::is_enable_use(double in_ratio, bool in_check_ratio) const {
    // An equal ratio still goes on to the roll.
    if (in_check_ratio && in_ratio > ratio_) return false;
    return chance::passes(probability_);
}

engine::json ability_stat_data::save() const {
    return engine::json::object(
        {{"i", index_}, {"p", probability_}, {"r", ratio_}, {"c", cooltime_}, {"d", duration_}});
}

bool ability_stat_data::load(const engine::json& in_data) {
    // Null leaves the values as they were, so the constructor's stay in place.
    if (in_data.is_null()) return false;
    index_ = in_data["i"].as_int();
    probability_ = in_data["p"].as_number();
    ratio_ = in_data["r"].as_number();
    cooltime_ = in_data["c"].as_number();
    duration_ = in_data["d"].as_number();
    return true;
}

} // namespace packbound::logic::ability::data
