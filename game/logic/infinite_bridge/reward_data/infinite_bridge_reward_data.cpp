#include "game/logic/infinite_bridge/reward_data/infinite_bridge_reward_data.h"

#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::logic::infinite_bridge::reward_data {

namespace {

/// Every reward but equipment carries no grade.
constexpr int NO_GRADE = -1;

/// One probability column: the reward it offers and, for equipment, the grade handed to the equipment maker.
struct column {
    const char* key;
    int type;
    int index;
    int grade;
};

constexpr int GOLD_BOX = obj::reward_enum::TYPE_GOLD_BOX;
constexpr int RUBY = obj::reward_enum::TYPE_RUBY;
constexpr int EQUIPMENT = obj::reward_enum::TYPE_EQUIPMENT;
constexpr int CARD = obj::reward_enum::TYPE_CARD;
constexpr int PICK_CARD = obj::reward_enum::TYPE_EQUIPMENT_CARD;
constexpr int ITEM_CARD = obj::reward_enum::TYPE_ITEM_CARD;

// Equipment columns name the equipment type (0 weapon, 1 shield, 2 accessory) and the grade: 0 normal, 1 premium,
// 2 grade B, 3 grade A, 4 grade B 51, 5 grade A 51, 6 premium 51. Pick-card columns name the card itself.
// A draw walks the list in this order, which is not the order of the indices.
constexpr column COLUMNS[] = {
    {"g_g", GOLD_BOX, 0, NO_GRADE},
    {"g_r", RUBY, 0, NO_GRADE},

    {"e_n_w", EQUIPMENT, 0, 0},
    {"e_n_s", EQUIPMENT, 1, 0},
    {"e_n_a", EQUIPMENT, 2, 0},
    {"e_p_w", EQUIPMENT, 0, 1},
    {"e_p_s", EQUIPMENT, 1, 1},
    {"e_p_a", EQUIPMENT, 2, 1},
    {"e_b_w", EQUIPMENT, 0, 2},
    {"e_b_s", EQUIPMENT, 1, 2},
    {"e_b_a", EQUIPMENT, 2, 2},
    {"e_a_w", EQUIPMENT, 0, 3},
    {"e_a_s", EQUIPMENT, 1, 3},
    {"e_a_a", EQUIPMENT, 2, 3},
    {"e_p51_w", EQUIPMENT, 0, 6},
    {"e_p51_s", EQUIPMENT, 1, 6},
    {"e_p51_a", EQUIPMENT, 2, 6},
    {"e_b51_w", EQUIPMENT, 0, 4},
    {"e_b51_s", EQUIPMENT, 1, 4},
    {"e_b51_a", EQUIPMENT, 2, 4},
    {"e_a51_w", EQUIPMENT, 0, 5},
    {"e_a51_s", EQUIPMENT, 1, 5},
    {"e_a51_a", EQUIPMENT, 2, 5},

    {"c_p", CARD, 2, NO_GRADE},
    {"c_e", CARD, 3, NO_GRADE},
    {"c_i", CARD, 0, NO_GRADE},

    {"ec_n_w", PICK_CARD, 0, NO_GRADE},
    {"ec_n_s", PICK_CARD, 1, NO_GRADE},
    {"ec_n_a", PICK_CARD, 2, NO_GRADE},
    {"ec_p_w", PICK_CARD, 3, NO_GRADE},
    {"ec_p_s", PICK_CARD, 4, NO_GRADE},
    {"ec_p_a", PICK_CARD, 5, NO_GRADE},
    {"ec_b_w", PICK_CARD, 9, NO_GRADE},
    {"ec_b_s", PICK_CARD, 10, NO_GRADE},
    {"ec_b_a", PICK_CARD, 11, NO_GRADE},
    {"ec_a_w", PICK_CARD, 6, NO_GRADE},
    {"ec_a_s", PICK_CARD, 7, NO_GRADE},
    {"ec_a_a", PICK_CARD, 8, NO_GRADE},
    {"ec_p51_w", PICK_CARD, 12, NO_GRADE},
    {"ec_p51_s", PICK_CARD, 13, NO_GRADE},
    {"ec_p51_a", PICK_CARD, 14, NO_GRADE},
    {"ec_p51_al", PICK_CARD, 15, NO_GRADE},
    {"ec_b51_w", PICK_CARD, 17, NO_GRADE},
    {"ec_b51_s", PICK_CARD, 18, NO_GRADE},
    {"ec_b51_a", PICK_CARD, 19, NO_GRADE},
    {"ec_a51_w", PICK_CARD, 20, NO_GRADE},
    {"ec_a51_s", PICK_CARD, 21, NO_GRADE},
    {"ec_a51_a", PICK_CARD, 22, NO_GRADE},
    {"ec_a51_al", PICK_CARD, 16, NO_GRADE},

    {"i", ITEM_CARD, 0, NO_GRADE},
};

} // namespace

void infinite_bridge_reward_data::load(const engine::json& in_row) {
    index = static_cast<unsigned>(in_row["idx"].as_int());
    gold = static_cast<unsigned>(in_row["g"].as_int());
    exp = static_cast<unsigned>(in_row["e"].as_int());

    for (const column& next : COLUMNS) {
        const double ratio = in_row[next.key].as_number();
        if (ratio <= 0) continue;
        reward_vec.emplace_back(next.type, next.index, 1, ratio,
                                next.grade == NO_GRADE ? nullptr
                                                       : engine::make<infinite_bridge_reward_grade>(next.grade));
    }
}

} // namespace packbound::logic::infinite_bridge::reward_data
