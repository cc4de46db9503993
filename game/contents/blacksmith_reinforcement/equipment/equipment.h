#pragma once

#include "game/contents/blacksmith_reinforcement/equipment/list/list.h"

namespace packbound::contents::blacksmith_reinforcement::equipment {

/// The rules over the reinforcement picker's grid, one line under the other.
class equipment_desc : public engine::sprite {
public:
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Adds the lines; each block calls it when made.
    virtual void init_item() {}
    /// Frees the lines.
    void on_dispose() override;

    /// In display order.
    std::vector<engine::ref<engine::text_field>> txt_vec_;
};

/// For the piece to reinforce: three lines, 34 apart.
class main_desc : public equipment_desc {
public:
    main_desc() { main_desc::init_item(); }

protected:
    void init_item() override;
};

/// For the material: four lines, 28 apart.
class sub_desc : public equipment_desc {
public:
    sub_desc() { sub_desc::init_item(); }

protected:
    void init_item() override;
};

/// What the reinforcement's picker keeps: the screen's atlas, its picture, the two blocks of rules and the grid.
struct equipment_fields {
    /// The grid's area, in the picker.
    static constexpr engine::rect LIST_AREA{38, 131, 593, 345};

    /// Kept for every rebuild of the grid; the screen frees it.
    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<main_desc> main_desc_;
    engine::ref<sub_desc> sub_desc_;
    engine::ref<list::list> list_obj_;
};

/// The reinforcement's picker, over the slots and the items: the rules for the slot being filled over the pieces that
/// may go into it.
class equipment : public blacksmith::equipment_picker_of<equipment_fields> {
public:
    /// The cells' pictures wait their turn in the loading queue under this name.
    static constexpr const char* CATEGORY = blacksmith::forge_cell::CATEGORY;
    static constexpr engine::event<equipment_info*> EVENT_SELECT = list::list::EVENT_SELECT;
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK = list::list::EVENT_SELECT_OK;

    explicit equipment(engine::texture_atlas* in_atlas);

    /// Offers what the slot of `in_select_type` may take: these grades (every one when empty) up to this level (-1
    /// for any), with the pieces now in the two slots.
    bool refresh(std::vector<int> in_enable_grade_vec, int in_enable_max_lv, int in_select_type,
                 equipment_info* in_equipment_info_slot_main, equipment_info* in_equipment_info_slot_sub);

private:
    /// The grid's events are let go before the picture, the rules and the grid.
    void on_dispose() override;
};

} // namespace packbound::contents::blacksmith_reinforcement::equipment
