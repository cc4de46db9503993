#pragma once

#include "game/contents/character_manage/view/layer_land.h"

namespace packbound::contents::character_manage::view {

/// The carousel on the screen's stage, or a single unit on it. Position 0 is the hero, position n the team slot n - 1.
class character_view : public engine::sprite {
public:
    // What the screen is to show below it. The first two carry the index of the unit, the third a menu id.
    static constexpr engine::event<int> EVENT_SHOW_HERO_INFO{"event_show_hero_info"};
    static constexpr engine::event<int> EVENT_SHOW_PET_INFO{"event_show_pet_info"};
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    /// Whether the next unit arrives with its stats or with its equipment; -1 until chosen acts as stat.
    enum view_type { VIEW_TYPE_STAT, VIEW_TYPE_INVENTORY };
    /// The slide: out to one side and in from the other.
    static constexpr double ANI_DURATION = 0.3;
    static constexpr double ANI_DEST_RIGHT = 1000;
    static constexpr double ANI_DEST_LEFT = -1000;

    explicit character_view(const engine::texture_atlas* in_atlas);

    /// Jumps to a position, and shows that pet there; -1 stands for the pet of the slot.
    /// Always true.
    bool refresh(int in_position, int in_pet_index);
    void refresh_character_pet(int in_pet_index) { layer_land_->refresh_character_pet(in_pet_index); }
    void select_menu(int in_menu) { layer_land_->select_icon_using_type(in_menu); }
    bool tuto_pet_accessory_btn_find() const { return layer_land_ && layer_land_->tuto_pet_accessory_btn_find(); }
    bool tuto_equipment_btn_find() const { return layer_land_ && layer_land_->tuto_equipment_btn_find(); }

    /// -1 on the hero.
    int slot_index() const { return current_index_ - 1; }
    int character_index() const { return layer_land_ ? layer_land_->character_index() : -1; }
    const engine::display_object* btn_arrow_right() const { return btn_arrow_right_; }
    int current_view_type() const { return current_view_type_; }
    void set_current_view_type(view_type in_type) { current_view_type_ = in_type; }

protected:
    void on_dispose() override;

private:
    engine::ref<layer_land> layer_land_;
    engine::ref<engine::button> btn_arrow_left_;
    engine::ref<engine::button> btn_arrow_right_;
    int current_index_ = 0;
    int current_view_type_ = -1;
    bool did_add_event_ = false;
};

} // namespace packbound::contents::character_manage::view
