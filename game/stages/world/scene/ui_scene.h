#pragma once

#include <vector>

#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/select_character_arrow.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/stages/world/ui/stat/stat_item_list.h"

namespace packbound {
class buff_doll_list;
class decoration;
class text_button;
} // namespace packbound

namespace packbound::stages::world {
class stage_world;
}

namespace packbound::stages::world::scene {

using menu_list = std::vector<ui::menu::menu_abstract*>;

/// The held menu of that type, or null.
ui::menu::menu_abstract* find_menu(const menu_list& in_menus, int in_type);
/// Refreshes the held menu of that type, if any.
void refresh_menu(const menu_list& in_menus, int in_type);

/// The menus along the sides and the bottom, which dim while a character is selected.
class ui_btm_scene : public ui_sprite {
public:
    /// Shows it at once; its menus stay as they are.
    bool reset() {
        show(0);
        return true;
    }
    ui::menu::menu_abstract* btn_map() const { return find_menu(menu_vec_, ui::menu::menu_enum::TYPE_MAP); }
    ui::menu::menu_abstract* card() const { return find_menu(menu_vec_, ui::menu::menu_enum::TYPE_CARD); }

protected:
    void init() override;
    /// It stops listening, and the menus go with it.
    void on_dispose() override;

private:
    std::vector<ui::menu::menu_abstract*> menu_vec_;
    bool did_add_event_ = false;
};

/// The upper menus, the start arrow under the floor sign, and the panels of a selected character.
class ui_scene : public ui_sprite {
public:
    explicit ui_scene(stage_world* in_owner);
    ~ui_scene() override;

    /// Readies it for a new start; false once its parts are gone.
    bool reset();
    /// False once the floor text is gone.
    bool refresh_stage();

    ui::stat::stat* stat() const { return stat_; }
    world::select_character_arrow* select_character_arrow() const { return select_character_arrow_; }
    stat_item_list* stat_item() const { return stat_item_; }
    decoration* deco_start_arrow() const { return deco_start_arrow_; }
    ui::menu::menu_abstract* menu_dungeon() const { return find_menu(menu_vec_, ui::menu::menu_enum::TYPE_DUNGEON); }
    ui::menu::menu_abstract* menu_infinite_bridge() const {
        return find_menu(menu_vec_, ui::menu::menu_enum::TYPE_INFINITE_BRIDGE);
    }
    /// Null when its picture is missing.
    text_button* btn_option() const { return btn_option_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<text_button> btn_option_;
    /// In the order they were made.
    std::vector<ui::menu::menu_abstract*> menu_vec_;
    engine::ref<decoration> deco_start_arrow_;
    engine::ref<engine::text_field> txt_stage_;
    engine::ref<world::select_character_arrow> select_character_arrow_;
    engine::ref<ui::stat::stat> stat_;
    engine::ref<stat_item_list> stat_item_;
    engine::ref<buff_doll_list> buff_doll_list_;
    /// The hub that built it; held until it goes, and read by nobody.
    engine::ref<stage_world> owner_;
    bool is_start_ = false;
    bool did_add_event_ = false;
};

} // namespace packbound::stages::world::scene
