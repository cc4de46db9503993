#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_manage.h"
#include "game/contents/character_manage/pet/pet_stat.h"

namespace packbound::contents::pet_select::pet_select_take::pet {

namespace stat {

/// A pet that the player does not own, at level 1 and unfaded, with the button that takes it for a pet-select ticket
/// as the reward of a deck.
class stat_not_have : public character_manage::pet_stat {
public:
    explicit stat_not_have(const engine::texture_atlas* in_atlas);

    /// False without a record or its base stats.
    bool set_info(const obj::pet_data* in_pet);
    /// Empties the name and the six lines and clears the picture; the ability and the button stay.
    bool reset();
    /// The deck whose reward the pet is taken as; true.
    bool set_deck_index(int in_deck_index);

private:
    void on_dispose() override;
    void on_take();
    void take();

    engine::ref<text_button> btn_take_;
    int pet_index_ = -1;
    int deck_index_ = -1;
};

/// The stat area, which shows a pet only while the player does not own it.
class stat : public engine::sprite {
public:
    explicit stat(const engine::texture_atlas* in_atlas);

    /// Hides the panel; false for a pet the table lacks and, with the panel left hidden, for one the player owns;
    /// otherwise shows it filled. The slot is not used.
    bool refresh(int in_pet_index, int in_slot_index);
    /// False without a panel.
    bool set_deck_index(int in_deck_index);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<stat_not_have> stat_;
};

} // namespace stat

namespace list {

/// The cards of the pets that may be drawn and are not owned, in the pet table's order. The selected one stands
/// raised and takes no touch.
class list : public character_manage::pet::pet_card_list {
public:
    /// The strip on its area; its cards are made with the popup's atlas, which it keeps.
    /// Joins its part before its cards and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_part);

    /// Lists the candidates afresh, none selected; true. The candidates come from the pet table, so the data may be
    /// empty.
    bool make(const engine::texture_atlas* in_atlas, const engine::json& in_data);
    /// With sending and without centring.
    bool select_using_index(int in_position) {
        return select(dynamic_cast<character_manage::pet::pet_card_row*>(row_at(in_position)), true, false);
    }
    /// The list's clear, then the atlas and the selected card are forgotten.
    void clear();

protected:
    /// The list owner's disposal, then the atlas and the selected card are forgotten.
    void on_dispose() override;
};

} // namespace list

/// The pet choice's lower part: the strip of cards, the stat panel of the chosen pet with its take button, and the
/// pet's skill panel.
class pet_manage : public character_manage::atlas_manage_part {
public:
    explicit pet_manage(engine::texture_atlas* in_atlas);

    void init_list(engine::texture_atlas* in_atlas) override;

protected:
    /// False before the strip is built.
    bool make_list(const engine::json& in_data = engine::json()) override;

public:
    void show() override;
    /// The stat panel of a pet; with the flag its card is selected quietly and centred. True.
    bool set_info(int in_pet_index, int in_slot_index, bool in_need_refresh_list);
    /// The skill panel of the pet last given, in place of the stats; false, the panel left as it was, for an unknown
    /// pet.
    bool show_skill_info();
    /// Hands the deck to the stat panel.
    bool set_deck_index(int in_deck_index);

private:
    /// Deaf; the stat holder and the skill panel go, then the strip with the base.
    void on_dispose() override;

    engine::ref<stat::stat> stat_;
    engine::ref<character_manage::pet::info::info_skill> info_skill_;
    int pet_index_ = -1;
};

} // namespace packbound::contents::pet_select::pet_select_take::pet
