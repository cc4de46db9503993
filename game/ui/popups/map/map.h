#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/screen.h"

#include <vector>

namespace packbound::ui::popups::map {

namespace reward {
class reward_list;
}
namespace enemy {
class enemy_list;
}
namespace menu {
class menu_abstract;
class menu_difficulty;
} // namespace menu

class stage_view;
class tab_info;

/// Chooses the current stage of the campaign, a floor of ten stages at a time. It starts no battle.
class map : public panel_popup {
public:
    /// Makes the chosen stage the current one; false, with the reason shown, when it may not be entered.
    bool check_select_stage();
    /// The difficulty's menu, or null.
    menu::menu_difficulty* get_level_select_menu() const;

protected:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/map/map");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
    /// Takes the guard, then clicks and hides.
    void onClose() override;
    /// Deaf first, the stage buttons' clocks stopped, then the labels, menus, panels and atlas freed.
    void on_dispose() override;

private:
    /// Starts again from the current difficulty and its current stage.
    void reset();
    /// The floor in view and the difficulty; the chosen stage's label and panels too when it changed.
    void refresh_view(bool in_is_stage_changed);
    /// Brings another floor into view, if the difficulty has it.
    void view_floor(int in_floor_start);
    void on_touch_stage(int in_stage);
    void show_drops();
    void show_difficulties();
    void go_to_challenge_stage();

    int select_level_ = 0;
    int select_stage_ = -1;
    int floor_start_ = 0;
    engine::ref<tab_info> txt_level_;
    engine::ref<tab_info> txt_floor_;
    engine::ref<tab_info> txt_stage_;
    /// In the order of their kinds.
    std::vector<engine::ref<menu::menu_abstract>> menu_vec_;
    engine::ref<stage_view> stage_view_;
    engine::ref<reward::reward_list> reward_list_;
    engine::ref<enemy::enemy_list> enemy_list_;
    engine::ref<engine::button> btn_close_;
    engine::ref<engine::image> img_icon_;
};

} // namespace packbound::ui::popups::map
