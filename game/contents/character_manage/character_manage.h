#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/character_manage_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/screen.h"

namespace packbound::contents::character_manage {

namespace view {
class character_view;
}
class manage_part_abstract;
namespace pet_inventory {
class pet_inventory;
}
namespace pet {
class pet_manage;
}

/// The screen on which the player looks after the hero and the pets. It changes nothing itself: it chooses the part
/// that suits the unit on the stage and the menu icon last touched.
class character_manage : public popup_taking<character_manage_arg, panel_popup> {
public:
    enum part_type { TYPE_HERO_STAT, TYPE_INVENTORY, TYPE_SKILL_MANAGE, TYPE_PET_MANAGE, TYPE_PET_INVENTORY };
    static constexpr std::string_view PATH = "popups/character_manage/";

    character_manage() : popup_taking(true, true, 1) {}

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

protected:
    /// Kept for every later show that comes without an argument.
    void set_arg(const character_manage_arg& in_arg) override;

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);

    void onHide() override;
    void on_dispose() override;
    /// The first press of the close button closes the screen and clicks; later ones do nothing.
    bool claims_close_before_sound() const override { return true; }
    /// The screen hears units, the tutorial and the carousel from its first showing until its fade-out ends.
    bool add_event();
    bool remove_event();

    void select_part(part_type in_type);
    void show_hero_info();
    void show_pet_info(int in_pet_index);
    void on_select_menu(int in_menu);
    void on_touch_unit(const std::optional<character_id>& in_unit);
    void on_tutorial_state(int in_state);

    /// The full-screen picture behind the stage.
    engine::ref<engine::image> img_bg_layer_;
    engine::ref<engine::button> btn_close_;
    engine::ref<view::character_view> view_;
    /// By part type.
    std::vector<engine::ref<manage_part_abstract>> part_vec_;
    /// The part shown; the list above owns it.
    engine::weak<manage_part_abstract> select_part_;
    bool show_info_is_hero_ = true;
    int show_info_pet_index_ = -1;
};

} // namespace packbound::contents::character_manage
