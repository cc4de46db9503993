#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/unit/data/unit_index_lv_data.h"

namespace packbound::logic::stage_data::data {

/// One row of a campaign table: what a stage brings and pays.
struct stage_data {
    static constexpr int WAVE_COUNT = 3;

    int stage = 0;
    int exp = 0;
    /// The gold of each coin that drops.
    int coin_value = 0;
    /// The monsters of each wave; the boss counts among those of the last.
    std::array<int, WAVE_COUNT> enemy_counts{};
    /// The pool from which the waves are drawn.
    std::vector<obj::unit_index_lv_data> enemy_data;
    std::optional<obj::unit_index_lv_data> boss_data;
    /// The stage's row of the stage reward table.
    int reward_index = -1;

    void load(const engine::json& in_row);
    /// Waves count from 1; 0 for any other.
    int get_enemy_count(int in_wave) const {
        return in_wave >= 1 && in_wave <= WAVE_COUNT ? enemy_counts[in_wave - 1] : 0;
    }
};

} // namespace packbound::logic::stage_data::data
