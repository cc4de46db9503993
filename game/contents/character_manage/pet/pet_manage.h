#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/obj/pet/logic/pet_manager.h"

namespace packbound::contents::character_manage {

namespace pet {

/// A pet's card in a strip: raised and deaf while selected.
class pet_card_row : public list_row<const obj::pet_data*> {
public:
    virtual bool select() = 0;
    virtual bool unselect() = 0;
};

/// A strip of pet cards whose selected card stands raised and takes no touch; the pet screens' strips list their own
/// pets on it.
class pet_card_list : public list_view<const obj::pet_data*> {
public:
    /// The strip on its area, joining its part before its cards and its scrolling are made, so that the scrolling
    /// measures it in place; its cards are made with the screen's atlas, which it keeps.
    pet_card_list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
                  const engine::texture_atlas* in_atlas, engine::container* in_part);

    /// False when no row shows that pet.
    bool select_using_pet_index(int in_pet_index, bool in_need_dispatch, bool in_need_change_pos);
    /// Selects a row: false for none. With `in_need_dispatch` it tells the screen which pet to show, with
    /// `in_need_change_pos` the row is brought to the middle, as near as the list's ends allow.
    bool select(pet_card_row* in_row, bool in_need_dispatch, bool in_need_change_pos);

protected:
    const engine::texture_atlas* atlas_ = nullptr;
    pet_card_row* select_item_ = nullptr;
};

} // namespace pet

namespace pet::list {

/// Every pet of the table along the part's foot: the team, the other owned pets, then the rest.
class list : public pet_card_list {
public:
    list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_part);

    /// Lists every pet afresh, none selected; true. The cards take the atlas kept from construction, so neither
    /// argument is read.
    bool make(const engine::texture_atlas* in_atlas, const engine::json& in_data);
    /// The list's clear, then the atlas and the selected card are forgotten.
    void clear();
};

} // namespace pet::list

namespace pet {

/// The part with the stats or the skill of the pet on the stage, above a list of all pets. Here a pet joins the team.
class pet_manage : public manage_part_abstract {
public:
    explicit pet_manage(engine::texture_atlas* in_atlas);

    /// The pet list along the part's foot.
    void init_list(engine::texture_atlas* in_atlas) override;
    /// False before the list is built.
    bool make_list(const engine::json& in_data = engine::json()) override;
    void show() override;
    /// The stat panel of a pet for a team slot; with the flag, its row is selected and centred in the list.
    bool set_info(int in_pet_index, int in_slot_index, bool in_need_refresh_list);
    /// The skill panel of the pet last given; false, with the panel shown and left as it was, for an unknown pet.
    bool show_skill_info();

private:
    bool add_event() override;
    bool remove_event() override;
    void on_dispose() override;

    engine::ref<pet::stat::stat> stat_;
    engine::ref<pet::info::info_skill> info_skill_;
    int pet_index_ = -1;
};

} // namespace pet

} // namespace packbound::contents::character_manage
