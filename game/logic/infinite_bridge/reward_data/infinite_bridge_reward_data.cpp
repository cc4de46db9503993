#include "game/logic/infinite_bridge/reward_data/infinite_bridge_reward_data.h"

#include <string>

#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::logic::infinite_bridge::reward_data {

using equipment::equipment_enum;

namespace {

// The grades that the equipment columns hand to the equipment maker.
constexpr int GRADE_NORMAL = 0;
constexpr int GRADE_PREMIUM = 1;
constexpr int GRADE_B = 2;
constexpr int GRADE_A = 3;
constexpr int GRADE_B_51 = 4;
constexpr int GRADE_A_51 = 5;
constexpr int GRADE_PREMIUM_51 = 6;

/// A group of columns: one for each equipment type of TYPE_SUFFIXES that it serves.
struct column_group {
    const char* prefix;
    int grade;
};

constexpr column_group EQUIPMENT_GROUPS[] = {
    {"e_n", GRADE_NORMAL},       {"e_p", GRADE_PREMIUM}, {"e_b", GRADE_B},      {"e_a", GRADE_A},
    {"e_p51", GRADE_PREMIUM_51}, {"e_b51", GRADE_B_51},  {"e_a51", GRADE_A_51},
};

/// These name a pick kind where the equipment groups name a grade.
constexpr column_group PICK_CARD_GROUPS[] = {
    {"ec_n", equipment_enum::GRADE_TYPE_NORMAL},
    {"ec_p", equipment_enum::GRADE_TYPE_PREMIUM},
    {"ec_b", equipment_enum::GRADE_TYPE_B},
    {"ec_a", equipment_enum::GRADE_TYPE_A},
    {"ec_p51", equipment_enum::GRADE_TYPE_PREMIUM_61},
    {"ec_b51", equipment_enum::GRADE_TYPE_B_61},
    {"ec_a51", equipment_enum::GRADE_TYPE_A_61},
};

constexpr std::pair<const char*, int> TYPE_SUFFIXES[] = {{"_w", equipment_enum::TYPE_WEAPON},
                                                         {"_s", equipment_enum::TYPE_SHIELD},
                                                         {"_a", equipment_enum::TYPE_ACCESSORY},
                                                         {"_al", equipment_enum::TYPE_ALL}};

/// The columns of single cards, with their card indices.
constexpr std::pair<const char*, int> CARD_COLUMNS[] = {{"c_p", 2}, {"c_e", 3}, {"c_i", 0}};

/// Every reward but equipment carries no grade.
constexpr int NO_GRADE = -1;

} // namespace

void infinite_bridge_reward_data::load(const engine::json& in_row) {
    using reward_enum = obj::reward_enum;
    index = static_cast<unsigned>(in_row["idx"].as_int());
    gold = static_cast<unsigned>(in_row["g"].as_int());
    exp = static_cast<unsigned>(in_row["e"].as_int());

    const auto offer = [&](const std::string& in_column, int in_type, int in_index, int in_grade = NO_GRADE) {
        const double ratio = in_row[in_column].as_number();
        if (ratio <= 0) return;
        reward_vec.emplace_back(in_type, in_index, 1, ratio,
                                in_grade == NO_GRADE ? nullptr : engine::make<infinite_bridge_reward_grade>(in_grade));
    };
    offer("g_g", reward_enum::TYPE_GOLD_BOX, 0);
    offer("g_r", reward_enum::TYPE_RUBY, 0);
    for (const column_group& group : EQUIPMENT_GROUPS) {
        for (const auto& [suffix, type] : TYPE_SUFFIXES)
            offer(std::string(group.prefix) + suffix, reward_enum::TYPE_EQUIPMENT, type, group.grade);
    }
    for (const auto& [column, card] : CARD_COLUMNS) offer(column, reward_enum::TYPE_CARD, card);
    for (const column_group& group : PICK_CARD_GROUPS) {
        for (const auto& [suffix, type] : TYPE_SUFFIXES)
            offer(std::string(group.prefix) + suffix, reward_enum::TYPE_EQUIPMENT_CARD,
                  equipment::equipment_card::equipment_card_enum::get_type(type, group.grade));
    }
    offer("i", reward_enum::TYPE_ITEM_CARD, 0);
}

} // namespace packbound::logic::infinite_bridge::reward_data
