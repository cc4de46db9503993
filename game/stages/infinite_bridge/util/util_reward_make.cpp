/*
 * Decides by chance whether a floor holds no, one or two rewards and appends them to the caller's
 * list. `set_info` finds the table row for the floor's level, rolls the count and then calls
 * `draw` until enough rewards are placed or too many draws in a row come to nothing. `draw` picks
 * an entry by weight, and `grant_of` turns that entry into a concrete reward.
 */
#include "game/stages/infinite_bridge/util/util_reward_make.h"

#include <iterator>
#include <optional>

#include "engine/runtime/random.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/infinite_bridge/reward_data/local_data.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::stages::infinite_bridge {
namespace {

using logic::infinite_bridge::reward_data::infinite_bridge_reward_data;
using logic::infinite_bridge::reward_data::infinite_bridge_reward_grade;

// These two are laid end to end on one roll: 0.05 gives two rewards, 0.25 gives one, and 0.6 gives
// none.
constexpr double TWO_CHANCE = 0.1;
constexpr double ONE_CHANCE = 0.2;
// Counts failures in a row, and the loop goes on while the count is at most this, so the eleventh
// ends it.
constexpr int MAX_FAILED_DRAWS = 10;
// The gold of a box, by difficulty.
constexpr std::pair<int, int> GOLD_BOX_RANGES[] = {{300, 700}, {700, 1400}, {1400, 2000}};
// A battle item; the revival stone is never among them.
constexpr int ITEM_CHOICES[] = {0, 1, 3};

// Maps a roll to an index: with three entries, 0.7 gives 2.1 and so 2. The cap keeps the result
// inside even for a roll of 1. The count must be above zero, or the result is -1.
int random_place(std::size_t in_count) {
    return std::min(static_cast<int>(in_count) - 1, static_cast<int>(engine::random() * static_cast<double>(in_count)));
}

// Makes the reward that a table entry stands for; nothing for a type not listed or for equipment
// that can't be made.
std::optional<obj::reward_data> grant_of(const obj::reward_data& in_entry, int in_level) {
    switch (in_entry.type()) {
    case obj::reward_enum::TYPE_GOLD_BOX: {
        // A level outside the table takes the nearest range: level 5 uses 1400 to 2000.
        const auto [low, high] = GOLD_BOX_RANGES[std::clamp(in_level, 0, int{std::size(GOLD_BOX_RANGES)} - 1)];
        return obj::reward_data{obj::reward_enum::TYPE_GOLD_BOX, 0, double(game_util::rand_int(high, low)), 1};
    }
    case obj::reward_enum::TYPE_EQUIPMENT: {
        // An equipment entry carries its grade as additional data; its index and that grade
        // together select the pieces to choose from.
        const auto* const grade = additional_as<infinite_bridge_reward_grade>(in_entry);
        if (!grade) return std::nullopt;
        const auto rows =
            logic::equipment::equipment_manager::getInstance().get_pick_enable_vec(in_entry.index(), grade->grade());
        if (!rows || rows->empty()) return std::nullopt;
        auto piece = logic::equipment::info::equipment_info_manager::getInstance().make_info_using_data(
            (*rows)[random_place(rows->size())]);
        if (!piece) return std::nullopt;
        // Read before `piece` is moved into the reward on the next line.
        const int index = piece->equipment_index();
        return obj::reward_data{obj::reward_enum::TYPE_EQUIPMENT, index, 1, 1, std::move(piece)};
    }
    case obj::reward_enum::TYPE_EQUIPMENT_CARD:
        return obj::reward_data{obj::reward_enum::TYPE_EQUIPMENT_CARD, in_entry.index(), 1, 1};
    case obj::reward_enum::TYPE_ITEM_CARD:
        // The card turns into a battle item here, and the entry's own index plays no part.
        return obj::reward_data{obj::reward_enum::TYPE_ITEM, ITEM_CHOICES[random_place(std::size(ITEM_CHOICES))], 1, 1};
    default: return std::nullopt;
    }
}

// One weighted draw; nothing when the number falls past the entries or on equipment that may not come.
std::optional<obj::reward_data> draw(const infinite_bridge_reward_data& in_row, int in_level,
                                     bool in_allows_equipment) {
    const double roll = engine::random();
    double sum = 0;
    for (const obj::reward_data& entry : in_row.reward_vec) {
        // Ratios add up until they reach the roll: with 0.3 and 0.5, a roll of 0.6 passes the
        // first at 0.3 and stops at the second at 0.8.
        sum += entry.ratio();
        if (sum < roll) continue;
        // Barred equipment uses up the draw instead of passing its share to the next entry.
        if (entry.type() == obj::reward_enum::TYPE_EQUIPMENT && !in_allows_equipment) return std::nullopt;
        return grant_of(entry, in_level);
    }
    return std::nullopt;
}

} // namespace

bool util_reward_make::set_info(std::vector<obj::reward_data>* io_rewards,
                                const logic::infinite_bridge::reward_data::local_data* in_table) const {
    if (!io_rewards || !in_table) return false;
    const int floor = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
    const int level = logic::infinite_bridge::infinite_bridge_manager::getInstance().get_level(floor);
    const infinite_bridge_reward_data* const row = in_table->get_data_using_index(level);
    if (!row || row->reward_vec.empty()) return false;

    const double roll = engine::random();
    const int count = roll < TWO_CHANCE ? 2 : roll < TWO_CHANCE + ONE_CHANCE ? 1 : 0;
    if (count == 0) return false;
    // Room is judged for the whole count before drawing. With a limit of 100 and two rewards, 97
    // objects allow equipment and 98 don't.
    const bool allows_equipment = logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count() + count <
                                  logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX;
    // A success resets the failures, so the second reward gets the full number of tries. When
    // tries run out, the call still answers true with fewer rewards placed.
    for (int placed = 0, failed = 0; placed < count && failed <= MAX_FAILED_DRAWS;) {
        if (std::optional<obj::reward_data> reward = draw(*row, level, allows_equipment)) {
            io_rewards->push_back(std::move(*reward));
            ++placed;
            failed = 0;
        } else {
            ++failed;
        }
    }
    return true;
}

} // namespace packbound::stages::infinite_bridge
