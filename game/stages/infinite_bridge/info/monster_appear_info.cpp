#include "game/stages/infinite_bridge/info/monster_appear_info.h"

#include "engine/runtime/random.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/monster/logic/monster_enum.h"

namespace packbound::stages::infinite_bridge::info {
namespace {

using namespace logic::infinite_bridge::infinite_bridge_enum;

constexpr int BOSS_FLOOR_STEP = 10;
constexpr int STEEP_FROM = 400;
constexpr int MAX_FAILED_PICKS = 10;
constexpr double MINI_MARTIN_CHANCE = 0.3;

int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

int pick(const std::vector<int>& in_indexes) {
    return in_indexes[std::min(in_indexes.size() - 1, static_cast<std::size_t>(engine::random() * in_indexes.size()))];
}

} // namespace

monster_appear_info_list::monster_appear_info_list() {
    init_normal();
    init_hard();
    init_very_hard();
}

void monster_appear_info_list::init_normal() {
    init_internal(LEVEL_NORMAL, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26},
                  {18, 19, 20, 27, 28, 29, 30, 32, 33, 34, 35});
}

void monster_appear_info_list::init_hard() {
    init_internal(LEVEL_HARD, {17, 21, 22, 23, 24, 25, 26, 37, 39, 45, 47, 50, 54, 55, 58, 59, 63},
                  {18, 51, 52, 27, 28, 30, 32, 33, 34, 35, 60, 64});
}

void monster_appear_info_list::init_very_hard() {
    init_internal(LEVEL_VERY_HARD,
                  {17, 23, 24, 26, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 49, 54, 55, 56, 57, 58, 61, 63},
                  {18, 53, 27, 28, 30, 32, 33, 34, 35, 60, 64});
}

void monster_appear_info_list::init_internal(int in_band, std::vector<int> in_monster_indexes,
                                             std::vector<int> in_boss_indexes) {
    bands_.insert_or_assign(in_band, monster_appear_info(std::move(in_monster_indexes), std::move(in_boss_indexes)));
}

const monster_appear_info* monster_appear_info_list::get_info(int in_band) const {
    const auto found = bands_.find(in_band);
    return found == bands_.end() ? nullptr : &found->second;
}

int floor_monster_lv(int in_floor) {
    if (in_floor < 1) return 0;
    if (in_floor <= STEEP_FROM) return 5 + ceil_div(in_floor, BOSS_FLOOR_STEP);
    return 45 + 2 * ceil_div(in_floor - STEEP_FROM, BOSS_FLOOR_STEP);
}

std::vector<wave_reservation> compose_wave(const monster_appear_info_list& in_lists, int in_floor, int in_wave) {
    const monster_appear_info* const band =
        in_lists.get_info(logic::infinite_bridge::infinite_bridge_manager::getInstance().get_level(in_floor));
    if (!band || in_floor < 1) return {};
    const int lv = floor_monster_lv(in_floor);
    std::vector<wave_reservation> wave;
    if (in_wave == MAX_WAVE && in_floor % BOSS_FLOOR_STEP == 0) {
        wave.push_back({obj::monster_enum::INDEX_PET_DARK_VARID, lv + 1, obj::monster_enum::TYPE_BOSS});
        if (in_floor >= REBIRTH_ENABLE_STAGE && !band->boss_index_vec().empty())
            wave.push_back({pick(band->boss_index_vec()), lv + 1, obj::monster_enum::TYPE_NORMAL});
    }
    for (int failed = 0; std::ssize(wave) < MAX_ENEMY_COUNT && failed <= MAX_FAILED_PICKS;) {
        if (band->monster_index_vec().empty()) {
            ++failed;
            continue;
        }
        wave.push_back({pick(band->monster_index_vec()), lv, obj::monster_enum::TYPE_NORMAL});
    }
    if (engine::random() <= MINI_MARTIN_CHANCE)
        wave.push_back({obj::monster_enum::INDEX_MARTIN_MINI, lv, obj::monster_enum::TYPE_NORMAL});
    return wave;
}

} // namespace packbound::stages::infinite_bridge::info
