#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/screen.h"

namespace packbound {
class decoration;
class text_button;
} // namespace packbound
namespace packbound::stages::world::ui::menu {
class menu_abstract;
}

namespace packbound::contents::cube_dungeon::ui {

/// Stands over the vault before the fight: the start, the way home, the bag and the saves. Touches elsewhere reach
/// the field below.
class cube_dungeon_lobby : public popup_with<cube_dungeon_lobby_arg> {
public:
    /// The start arrow's animation once it has loaded.
    static constexpr const char* ANI_NAME_NORMAL = "normal";

    cube_dungeon_lobby();

protected:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/boss_dungeon_lobby/boss_dungeon_lobby");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    /// Clears the buttons, the menus and the arrow.
    void on_dispose() override;

private:
    void onTouchStart();
    void onClickWorld();
    void onGoWorld();
    void onClickInventory();

    engine::ref<decoration> deco_start_arrow_;
    engine::ref<engine::button> btn_world_;
    engine::ref<engine::button> btn_inventory_;
    engine::ref<stages::world::ui::menu::menu_abstract> btn_platform_;
    engine::ref<stages::world::ui::menu::menu_abstract> btn_save_;
};

/// Closes a run: play the same dungeon again, with the plays left to the certain grade-A cube and today's free
/// entries, or go home.
class cube_dungeon_result : public popup_with<cube_dungeon_result_arg, panel_popup> {
protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    void on_dispose() override;

private:
    void onClickRetry();
    /// Asks first when the bag is full.
    void show_enter_popup();
    void show_enter_popup_internal();
    void onClickWorld();
    void set_free_count();
    void set_fix_grade_count();
    void set_info();
    void on_server_status(bool) { set_free_count(); }

    engine::ref<decoration> deco_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_fix_count_;
    engine::ref<engine::text_field> txt_free_count_;
    engine::ref<text_button> btn_retry_;
    engine::ref<text_button> btn_world_;
};

} // namespace packbound::contents::cube_dungeon::ui
