#pragma once

#include "game/ui/common/panel_popup.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::contents::blacksmith_reinforcement::equipment {
class equipment;
}

namespace packbound::contents::blacksmith_reinforcement {

namespace overview {
class overview;
}
namespace control {
class control;
}
class etc;
namespace result {
class result;
}
class reinforcement_ani;

/// Reinforcement: a main piece and a material, two optional items, and the attempt told by a short scene.
class blacksmith_reinforcement : public panel_popup {
public:
    blacksmith_reinforcement();
    ~blacksmith_reinforcement() override;

private:
    using equipment_info = logic::equipment::info::equipment_info;

    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/blacksmith_reinforcement/blacksmith_reinforcement");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void onHide() override;
    void onClose() override;

    /// The level a material may have at most, -1 for any: a material is never above the main piece.
    static int get_select_enable_max_lv(int in_select_type, const equipment_info* in_main);
    /// The grades a material may have, none for any.
    static std::vector<int> get_select_enable_grade_vec(int in_select_type, const equipment_info* in_main);
    void check_achieve_point_type();
    /// Ready for a first choice: no picker, no result, nothing in view.
    void set_info();
    void on_dispose() override;

    friend bool drop_events(blacksmith_reinforcement& in_screen);
    friend void go_on(blacksmith_reinforcement& in_screen);

    /// The three bands and the title icon.
    std::vector<engine::ref<engine::image>> img_frame_vec_;
    std::vector<engine::ref<engine::text_field>> txt_warning_vec_;
    engine::ref<engine::button> btn_close_;
    engine::ref<overview::overview> overview_;
    engine::ref<etc> etc_;
    engine::ref<control::control> control_;
    engine::ref<equipment::equipment> equipment_;
    engine::ref<result::result> result_;
    engine::ref<reinforcement_ani> ani_;
};

} // namespace packbound::contents::blacksmith_reinforcement
