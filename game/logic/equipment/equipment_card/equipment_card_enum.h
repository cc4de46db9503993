#pragma once

#include <cstdint>

namespace packbound::logic::equipment::equipment_card {

/// The pick cards and what each pays for. Every member is static.
struct equipment_card_enum {
    equipment_card_enum() = delete;

    // Pick card types. The ARMOR cards are those of the shield slot; body armour has no card.
    static constexpr int TYPE_WEAPON_NORMAL = 0;
    static constexpr int TYPE_ARMOR_NORMAL = 1;
    static constexpr int TYPE_ACCESSORY_NORMAL = 2;
    static constexpr int TYPE_WEAPON_PREMIUM = 3;
    static constexpr int TYPE_ARMOR_PREMIUM = 4;
    static constexpr int TYPE_ACCESSORY_PREMIUM = 5;
    static constexpr int TYPE_WEAPON_GRADE_A = 6;
    static constexpr int TYPE_ARMOR_GRADE_A = 7;
    static constexpr int TYPE_ACCESSORY_GRADE_A = 8;
    static constexpr int TYPE_WEAPON_GRADE_B = 9;
    static constexpr int TYPE_ARMOR_GRADE_B = 10;
    static constexpr int TYPE_ACCESSORY_GRADE_B = 11;
    static constexpr int TYPE_WEAPON_PREMIUM_61 = 12;
    static constexpr int TYPE_ARMOR_PREMIUM_61 = 13;
    static constexpr int TYPE_ACCESSORY_PREMIUM_61 = 14;
    static constexpr int TYPE_ALL_PREMIUM_61 = 15;
    static constexpr int TYPE_ALL_GRADE_A_61 = 16;
    static constexpr int TYPE_WEAPON_GRADE_B_61 = 17;
    static constexpr int TYPE_ARMOR_GRADE_B_61 = 18;
    static constexpr int TYPE_ACCESSORY_GRADE_B_61 = 19;
    static constexpr int TYPE_WEAPON_GRADE_A_61 = 20;
    static constexpr int TYPE_ARMOR_GRADE_A_61 = 21;
    static constexpr int TYPE_ACCESSORY_GRADE_A_61 = 22;
    static constexpr int TYPE_ALL_TOP10 = 23;
    static constexpr int TYPE_ALL_TOP20 = 24;

    static constexpr int PICK_NORMAL_MULTI_COUNT = 10;

    /// The pick kind that a card pays for; the normal kind for an unknown card.
    static unsigned get_grade(int in_type);
    /// The equipment type that a card picks (TYPE_ALL for some); equipment_kind::NONE for an unknown card.
    static unsigned get_equipment_type(int in_type);
    /// The card for an equipment type and pick kind, or -1. The top-list cards are reached only by their ids.
    static int get_type(unsigned in_equipment_type, unsigned in_grade_type);
    /// The card of one pick kind for an equipment type, or -1. Only the premium 61 and A 61 kinds have a card for all
    /// types (equipment_enum::TYPE_ALL).
    static int get_type_normal(unsigned in_equipment_type);
    static int get_type_premium(unsigned in_equipment_type);
    static int get_type_a(unsigned in_equipment_type);
    static int get_type_b(unsigned in_equipment_type);
    static int get_type_premium_61(unsigned in_equipment_type);
    static int get_type_a_61(unsigned in_equipment_type);
    static int get_type_b_61(unsigned in_equipment_type);

    static std::uint32_t get_grade_color(unsigned in_grade_type);
    static std::uint32_t get_grade_color_using_type(int in_type);
};

/// The card that pays for a pick, the top-list ones included; -1 when there is none.
int paying_card(unsigned in_grade_type, unsigned in_equipment_type);

} // namespace packbound::logic::equipment::equipment_card
