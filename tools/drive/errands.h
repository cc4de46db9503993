#pragma once

namespace packbound::drive {

// A place on the hero or a pet where a piece of equipment is worn.
struct gear_slot {
    int unit_type = 0;
    int unit_index = 0;
    int slot = 0;
};

// How the automatic player's choices between two battles are carried out. Each answers whether it was done.
class hands {
public:
    virtual ~hands() = default;

    virtual bool pick_card() = 0;
    virtual bool buy_deck(int in_deck) = 0;
    // Places the missing cards and takes the reward.
    virtual bool complete_deck(int in_deck) = 0;
    virtual bool wear(const gear_slot& in_place, int in_inventory_index) = 0;
    virtual bool sell(int in_inventory_index) = 0;
    // The forge: the material piece goes into the main one, which may gain a level or fall back to the first.
    virtual bool reinforce(int in_main_inventory_index, int in_material_inventory_index) = 0;
    // Buys the next level with gold; -1 for the hero.
    virtual bool level_up(int in_pet_index) = 0;
    virtual bool use_rebirth_piece(int in_piece, int in_unit_type, int in_unit_index) = 0;
    virtual bool field_pet(int in_slot, int in_pet) = 0;
    virtual bool reserve_pet(int in_slot, int in_pet) = 0;
};

// Calls the rules that the screens call, which takes no game time.
class rule_hands : public hands {
public:
    bool pick_card() override;
    bool buy_deck(int in_deck) override;
    bool complete_deck(int in_deck) override;
    bool wear(const gear_slot& in_place, int in_inventory_index) override;
    bool sell(int in_inventory_index) override;
    bool reinforce(int in_main_inventory_index, int in_material_inventory_index) override;
    bool level_up(int in_pet_index) override;
    bool use_rebirth_piece(int in_piece, int in_unit_type, int in_unit_index) override;
    bool field_pet(int in_slot, int in_pet) override;
    bool reserve_pet(int in_slot, int in_pet) override;
};

// What a sensible player does between two battles: a card pick while a deck lacks a card, every deck that can be
// completed, the strongest pets into the team, the best gear on everyone, spare pieces into the worn ones at the
// forge, room in the bag, levels bought with the gold left over, and rebirth pieces used. It breaks nothing down:
// the ingredients that gives buy nothing, where a sale pays gold for levels and the forge.
void run_errands(hands& in_hands);

} // namespace packbound::drive
