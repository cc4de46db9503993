#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

class stage_panels;
class stage_view;

/// Chooses the current stage of the campaign, a floor of ten stages at a time. It starts no battle.
class map : public popup_base {
protected:
    void setup() override { make_atlas("popups/map/map"); }
    void init_contents() override;
    void refresh() override;
    void onHide() override;

private:
    engine::button* add_menu(int in_place, engine::texture* in_face, int in_name_id, theme::color in_color,
                             void (*in_action)(map&));
    engine::text_field* add_label(int in_place);
    /// Starts again from the current difficulty and its current stage.
    void reset();
    void select_stage(int in_stage);
    void view_floor(int in_floor_start);
    void on_touch_stage(int in_stage);
    void show_drops();
    void show_difficulties();
    void go_to_challenge_stage();
    /// Makes the chosen stage the current one; false, with the reason shown, when it may not be entered.
    bool check_select_stage();

    int select_level_ = 0;
    int select_stage_ = -1;
    int floor_start_ = 0;
    engine::ref<engine::text_field> txt_level_;
    engine::ref<engine::text_field> txt_floor_;
    engine::ref<engine::text_field> txt_stage_;
    engine::ref<engine::button> btn_difficulty_;
    engine::ref<stage_view> stage_view_;
    engine::ref<stage_panels> panels_;
};

} // namespace packbound::ui::popups
