#pragma once

#include "game/stages/game/game_ui/names.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/team_picker.h"

namespace packbound {
class decoration;
}
namespace packbound::stages::world::ui::stat {
class stat;
}
namespace packbound::stages::world::ui::menu {
class menu_abstract;
}
namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound {
class btn_rebirth;
class btn_rebirth_keeper_info;
} // namespace packbound

namespace packbound::ui::popups {

/// Stands over the bridge before a visit's first floor: the floor, the way on, the way home and, once a hundred
/// floors lie behind, the rebirth. The field stays touchable beneath it.
class infinite_bridge_lobby : public popup_base {
public:
    infinite_bridge_lobby() : popup_base(true, true, 0) {}

protected:
    // The boss dungeon's lobby atlas holds the way home.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/boss_dungeon_lobby/boss_dungeon_lobby");
    }
    void init_contents() override;
    /// Only once both its atlas and its rebirth sign are in, in either order.
    void complete_init() override;

public:
    /// Fills the floor, the rebirth and the controls, and hears the field, once the base has shown it.
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

protected:
    void onHide() override;
    /// Stops hearing the field and the pet arrows, with the base's pieces.
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_floor_;
    engine::ref<stages::world::ui::stat::stat> stat_;
    engine::ref<boss_dungeon_lobby::pet_arrow> pet_arrow_;
    engine::ref<decoration> deco_start_;
    /// The buttons, in the order they are made.
    engine::ref<stages::world::ui::menu::menu_abstract> menu_platform_;
    engine::ref<stages::world::ui::menu::menu_abstract> menu_sync_;
    engine::ref<engine::button> btn_world_;
    engine::ref<engine::button> btn_inventory_;
    engine::ref<btn_rebirth> rebirth_;
    engine::ref<btn_rebirth_keeper_info> keeper_;
    engine::ref<stages::game_ui::btn_abstract> btn_control_;
    engine::ref<engine::button> btn_pause_;
    engine::ref<stages::game_ui::btn_abstract> btn_speed_;
    team_picker::selection selected_unit_;
    bool is_loaded_atlas_ = false;
    bool is_loaded_rebirth_btn_ = false;
};

} // namespace packbound::ui::popups
