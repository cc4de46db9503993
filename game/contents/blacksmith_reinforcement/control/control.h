#pragma once

#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement {

namespace control {

/// One of the two slots: the piece chosen for it, or what it waits for.
class equipment_slot : public engine::sprite {
public:
    /// Its frames are `in_frame` while empty and `in_frame` + "_on" while it holds a piece, `in_size` square from
    /// its origin; the control places it.
    equipment_slot(const engine::texture_atlas* in_atlas, std::string in_frame, double in_size, int in_placeholder,
                   engine::callback<> in_on_tap);

    /// Null empties it. Always true.
    bool set_info(equipment_info* in_piece);
    /// Back to what it waits for.
    void reset();
    equipment_info* info() const { return info_; }
    /// Kept from when the piece was set, so it stays after the piece has left the bag.
    int equipment_index() const { return equipment_index_; }

private:
    engine::ref<equipment_info> info_;
    int equipment_index_ = -1;
    /// The ground while empty and while it holds a piece.
    engine::ref<engine::image> img_slot_;
    engine::ref<engine::image> img_slot_on_;
    /// Takes the touch over the whole slot.
    engine::ref<engine::button> btn_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_placeholder_;
};

/// The main slot: the piece to raise, on the large frames "slot_main" and "slot_main_on".
class equipment_slot_main : public equipment_slot {
public:
    equipment_slot_main(const engine::texture_atlas* in_atlas, engine::callback<> in_on_tap);
};

/// The material slot: the piece to use up, on the small frames "slot_sub" and "slot_sub_on".
class equipment_slot_sub : public equipment_slot {
public:
    equipment_slot_sub(const engine::texture_atlas* in_atlas, engine::callback<> in_on_tap);
};

/// The action button of the reinforcement: "Reinforce" unless told otherwise, its picture at half while off.
class btn_reinforcement : public blacksmith::action_button {
public:
    /// Its holder places it.
    btn_reinforcement(const engine::texture_atlas* in_atlas, engine::callback<> in_action);
};

/// The two slots and the reinforce button. It holds the player's choices for one attempt and calls the rule.
class control : public engine::sprite {
public:
    /// A slot is to be chosen: its select type, and the main and material pieces as they stand.
    static constexpr engine::event<int, equipment_info*, equipment_info*> EVENT_SHOW_EQUIPMENT{"event_show_equipment"};
    static constexpr int SELECT_TYPE_MAIN = ::packbound::contents::blacksmith_reinforcement::SELECT_TYPE_MAIN;
    static constexpr int SELECT_TYPE_SUB = ::packbound::contents::blacksmith_reinforcement::SELECT_TYPE_SUB;

    /// Builds the "+", the two slots and the button, which starts disabled; the screen places it at its band's top.
    explicit control(const engine::texture_atlas* in_atlas);

    /// Into the slot being chosen; false while none is. A material that no longer pairs leaves.
    bool set_equipment(equipment_info* in_piece);
    /// Always true.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    int select_type() const { return select_type_; }
    equipment_info* equipment_info_slot_main() const { return slot_main_->info(); }
    equipment_info* equipment_info_slot_sub() const { return slot_sub_->info(); }
    int equipment_index_slot_main() const { return slot_main_->equipment_index(); }
    int equipment_index_slot_sub() const { return slot_sub_->equipment_index(); }
    bool is_use_item_add() const { return is_use_item_add_; }
    void is_use_item_add(bool in_is_use) { is_use_item_add_ = in_is_use; }
    bool is_use_item_safe() const { return is_use_item_safe_; }
    void is_use_item_safe(bool in_is_use) { is_use_item_safe_ = in_is_use; }

private:
    void tap_main();
    void tap_sub();
    void refresh_btn();
    void confirm();

    int select_type_ = -1;
    /// Whether the attempt uses the probability item and the safe item; the screen writes them.
    bool is_use_item_add_ = false;
    bool is_use_item_safe_ = false;
    engine::ref<equipment_slot_main> slot_main_;
    engine::ref<equipment_slot_sub> slot_sub_;
    /// The large "+" between the two slots.
    engine::ref<engine::text_field> txt_plus_;
    engine::ref<btn_reinforcement> btn_reinforcement_;
};

} // namespace control

} // namespace packbound::contents::blacksmith_reinforcement
