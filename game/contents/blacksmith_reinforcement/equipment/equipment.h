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
    void add_line(double in_y, const std::string& in_text);
    /// Frees the lines.
    void on_dispose() override;

private:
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

/// The reinforcement's picker, over the slots and the items: the rules for the slot being filled over the pieces that
/// may go into it.
class equipment : public blacksmith::equipment_picker {
public:
    /// The cells' pictures wait their turn in the loading queue under this name.
    static constexpr const char* CATEGORY = blacksmith::forge_grid::CATEGORY;
    static constexpr engine::event<equipment_info*> EVENT_SELECT = equipment_picker::EVENT_SELECT;
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK = equipment_picker::EVENT_SELECT_OK;

    explicit equipment(engine::texture_atlas* in_atlas);

    /// Offers what the slot of `in_select_type` may take: these grades (every one when empty) up to this level (-1
    /// for any), with the pieces now in the two slots.
    bool refresh(std::vector<int> in_enable_grade_vec, int in_enable_max_lv, int in_select_type,
                 equipment_info* in_equipment_info_slot_main, equipment_info* in_equipment_info_slot_sub);

protected:
    engine::ref<blacksmith::picker_grid> make_list(const engine::rect& in_viewport) override {
        return engine::make<list::list>(in_viewport, this);
    }

private:
    /// The grid's events are let go before the picture, the rules and the grid.
    void on_dispose() override;

    engine::ref<main_desc> main_desc_;
    engine::ref<sub_desc> sub_desc_;
};

} // namespace packbound::contents::blacksmith_reinforcement::equipment
