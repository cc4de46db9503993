#pragma once

#include "engine/vexel/button.h"
#include "game/stages/world/ui/menu/menu_enum.h"

namespace packbound::stages::world {
class alarm;
}

namespace packbound::stages::world::ui::menu {

/// A button of the hub that leads to a screen or a mode. The lobbies borrow the save and game-service menus.
class menu_abstract : public engine::sprite {
public:
    explicit menu_abstract(int in_type) : type_(in_type) {}

protected:
    /// The button; each menu builds its own parts around it.
    void init() override { init_btn(); }
    /// Builds nothing here: a menu with a button builds it.
    virtual void init_btn() {}
    /// Nothing but for the menus that carry a badge.
    virtual void init_alarm() {}

public:
    /// Brings its look in line with the game's state; false for a menu that has nothing to bring.
    virtual bool refresh() { return false; }
    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }

protected:
    /// Takes the button and the badge with it.
    void on_dispose() override;

public:
    int type() const { return type_; }

protected:
    engine::ref<engine::button> btn_;
    /// Its badge, for the menus that carry one.
    engine::ref<alarm> alarm_;

private:
    int type_ = -1;
};

/// Makes the menu of one of menu_enum::TYPE_*; the plus-event menu is handed its button's picture.
menu_abstract* add_menu(engine::container* in_parent, int in_type, double in_x, double in_y,
                        engine::texture* in_face = nullptr);

} // namespace packbound::stages::world::ui::menu
