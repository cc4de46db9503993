#include "game/logic/ability/data/ability_stat_data.h"

#include "game/logic/util/chance.h"

namespace packbound::logic::ability::data {

bool ability_stat_data::is_enable_use(double in_ratio, bool in_check_ratio) const {
    if (in_check_ratio && in_ratio > ratio) return false;
    return chance::passes(probability);
}

engine::json ability_stat_data::save() const {
    return engine::json::object({{"i", index}, {"p", probability}, {"r", ratio}, {"c", cooltime}, {"d", duration}});
}

bool ability_stat_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    index = in_data["i"].as_int();
    probability = in_data["p"].as_number();
    ratio = in_data["r"].as_number();
    cooltime = in_data["c"].as_number();
    duration = in_data["d"].as_number();
    return true;
}

} // namespace packbound::logic::ability::data
