#pragma once

#include "engine/vexel/button.h"
#include "game/stages/game/game_ui/names.h"

namespace packbound::stages::game::game_ui::hud::btn {

/// A HUD button that draws its face from the settings and does its work by itself, so any screen can place one.
class btn_abstract : public engine::sprite {
protected:
    /// Makes the button through init_btn.
    void init() override;
    /// Makes btn_ with onClick as its press handler; nothing in the base.
    virtual void init_btn() {}
    /// What a press does; nothing in the base.
    virtual void onClick() {}

public:
    /// Redraws the face; false in the base.
    virtual bool refresh() { return false; }

protected:
    /// Clears the button, then the sprite.
    void on_dispose() override;

    engine::ref<engine::button> btn_;
};

/// Does what the back key does in a battle.
class btn_pause : public btn_abstract {
protected:
    void init_btn() override;
    void onClick() override;
};

/// Steps through the battle speeds.
class btn_speed : public btn_abstract {
public:
    bool refresh() override;

protected:
    void init_btn() override;
    void onClick() override;
};

/// Shows the control mode and opens its popup.
class btn_control : public btn_abstract {
public:
    bool refresh() override;

protected:
    void init_btn() override;
    void onClick() override;
};

/// Chooses whether the result goes on to the next stage or plays this one again.
class btn_stage_repeat : public btn_abstract {
public:
    bool refresh() override;

protected:
    void init_btn() override;
    void onClick() override;
};

} // namespace packbound::stages::game::game_ui::hud::btn
