/*
 * Maps between a pick card and the pair it stands for, a pick kind and an equipment type, through
 * the single table CARDS. card_of reads the table forwards and pick_of searches it backwards, so
 * the two directions cannot drift apart. The get_type functions, get_grade and get_equipment_type
 * are thin views on these two. paying_card adds the top-10 and top-20 kinds, which get_type does
 * not tell from a normal pick.
 */
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"

#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment::equipment_card {

namespace {

using card = equipment_card_enum;

// Marks a cell of the table for which there is no card, and is also the answer for an unknown
// equipment type.
constexpr int NONE = -1;

/// The cards of one pick kind.
struct kind_cards {
    int weapon;
    // Holds the cards named ARMOR, which are chosen by TYPE_SHIELD.
    int shield;
    int accessory;
    // A card good for all equipment types; NONE for the normal, premium, A, B and B_61 kinds.
    int all;
};

/// By equipment_enum::GRADE_TYPE_*.
constexpr kind_cards CARDS[] = {
    {card::TYPE_WEAPON_NORMAL, card::TYPE_ARMOR_NORMAL, card::TYPE_ACCESSORY_NORMAL, NONE},
    {card::TYPE_WEAPON_PREMIUM, card::TYPE_ARMOR_PREMIUM, card::TYPE_ACCESSORY_PREMIUM, NONE},
    {card::TYPE_WEAPON_GRADE_A, card::TYPE_ARMOR_GRADE_A, card::TYPE_ACCESSORY_GRADE_A, NONE},
    {card::TYPE_WEAPON_GRADE_B, card::TYPE_ARMOR_GRADE_B, card::TYPE_ACCESSORY_GRADE_B, NONE},
    {card::TYPE_WEAPON_PREMIUM_61, card::TYPE_ARMOR_PREMIUM_61, card::TYPE_ACCESSORY_PREMIUM_61,
     card::TYPE_ALL_PREMIUM_61},
    {card::TYPE_WEAPON_GRADE_A_61, card::TYPE_ARMOR_GRADE_A_61, card::TYPE_ACCESSORY_GRADE_A_61,
     card::TYPE_ALL_GRADE_A_61},
    {card::TYPE_WEAPON_GRADE_B_61, card::TYPE_ARMOR_GRADE_B_61, card::TYPE_ACCESSORY_GRADE_B_61, NONE},
    {NONE, NONE, NONE, card::TYPE_ALL_TOP10},
    {NONE, NONE, NONE, card::TYPE_ALL_TOP20},
};

int card_of(unsigned in_grade_type, unsigned in_equipment_type) {
    // The grade type itself is the row number, so the rows must keep the order of GRADE_TYPE_*,
    // and in_grade_type must be below 9, the number of rows.
    const kind_cards& cards = CARDS[in_grade_type];
    switch (in_equipment_type) {
    case equipment_enum::TYPE_WEAPON: return cards.weapon;
    case equipment_enum::TYPE_SHIELD: return cards.shield;
    case equipment_enum::TYPE_ACCESSORY: return cards.accessory;
    case equipment_enum::TYPE_ALL: return cards.all;
    default: return NONE;
    }
}

// The defaults are the answer for a card that is not in the table: a normal pick of no equipment
// type.
struct pick {
    unsigned grade_type = equipment_enum::GRADE_TYPE_NORMAL;
    unsigned equipment_type = equipment_kind::NONE;
};

pick pick_of(int in_card) {
    // Without this test -1 would match the first empty cell, the "all" cell of the normal row, and
    // come back as a normal pick of TYPE_ALL.
    if (in_card == NONE) return {};
    // The first match in row order wins, so a card must stand in one cell only to be mapped back
    // correctly.
    for (unsigned kind = 0; kind < std::size(CARDS); ++kind) {
        for (const unsigned type : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD,
                                    equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ALL})
            if (card_of(kind, type) == in_card) return {kind, type};
    }
    return {};
}

} // namespace

// An unknown card gives GRADE_TYPE_NORMAL, just as a normal card does; get_equipment_type tells
// the two apart by answering NONE for the unknown one.
unsigned equipment_card_enum::get_grade(int in_type) { return pick_of(in_type).grade_type; }

unsigned equipment_card_enum::get_equipment_type(int in_type) { return pick_of(in_type).equipment_type; }

// Kinds without a case, TOP10 and TOP20 among them, are treated as normal: TYPE_WEAPON with TOP10
// gives the normal weapon card, and TYPE_ALL with TOP10 gives -1.
int equipment_card_enum::get_type(unsigned in_equipment_type, unsigned in_grade_type) {
    switch (in_grade_type) {
    case equipment_enum::GRADE_TYPE_PREMIUM: return get_type_premium(in_equipment_type);
    case equipment_enum::GRADE_TYPE_A: return get_type_a(in_equipment_type);
    case equipment_enum::GRADE_TYPE_B: return get_type_b(in_equipment_type);
    case equipment_enum::GRADE_TYPE_PREMIUM_61: return get_type_premium_61(in_equipment_type);
    case equipment_enum::GRADE_TYPE_A_61: return get_type_a_61(in_equipment_type);
    case equipment_enum::GRADE_TYPE_B_61: return get_type_b_61(in_equipment_type);
    default: return get_type_normal(in_equipment_type);
    }
}

int equipment_card_enum::get_type_normal(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_NORMAL, in_equipment_type);
}
int equipment_card_enum::get_type_premium(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_PREMIUM, in_equipment_type);
}
int equipment_card_enum::get_type_a(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_A, in_equipment_type);
}
int equipment_card_enum::get_type_b(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_B, in_equipment_type);
}
int equipment_card_enum::get_type_premium_61(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_PREMIUM_61, in_equipment_type);
}
int equipment_card_enum::get_type_a_61(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_A_61, in_equipment_type);
}
int equipment_card_enum::get_type_b_61(unsigned in_equipment_type) {
    return card_of(equipment_enum::GRADE_TYPE_B_61, in_equipment_type);
}

// The two top kinds have one card for all equipment types, so in_equipment_type is ignored for
// them. They have to be caught before get_type, whose default would take them for normal picks.
// Other kinds depend on both arguments: TYPE_ALL with GRADE_TYPE_A_61 gives TYPE_ALL_GRADE_A_61,
// but with GRADE_TYPE_A it gives -1.
int paying_card(unsigned in_grade_type, unsigned in_equipment_type) {
    if (in_grade_type == equipment_enum::GRADE_TYPE_TOP10) return equipment_card_enum::TYPE_ALL_TOP10;
    if (in_grade_type == equipment_enum::GRADE_TYPE_TOP20) return equipment_card_enum::TYPE_ALL_TOP20;
    return equipment_card_enum::get_type(in_equipment_type, in_grade_type);
}

// The 61 kinds share the colour of their plain counterparts; normal, TOP10, TOP20 and unknown
// kinds get the colour of grade D.
std::uint32_t equipment_card_enum::get_grade_color(unsigned in_grade_type) {
    switch (in_grade_type) {
    case equipment_enum::GRADE_TYPE_PREMIUM:
    case equipment_enum::GRADE_TYPE_PREMIUM_61: return equipment_enum::TXT_COLOR_GRADE_A_TYPE2;
    case equipment_enum::GRADE_TYPE_A:
    case equipment_enum::GRADE_TYPE_A_61: return equipment_enum::TXT_COLOR_GRADE_A;
    case equipment_enum::GRADE_TYPE_B:
    case equipment_enum::GRADE_TYPE_B_61: return equipment_enum::TXT_COLOR_GRADE_B;
    default: return equipment_enum::TXT_COLOR_GRADE_D;
    }
}

// An unknown card counts as a normal pick in get_grade and so gets the colour of grade D as well.
std::uint32_t equipment_card_enum::get_grade_color_using_type(int in_type) {
    return get_grade_color(get_grade(in_type));
}

} // namespace packbound::logic::equipment::equipment_card
