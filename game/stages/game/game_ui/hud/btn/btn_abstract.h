#pragma once

#include "engine/vexel/button.h"

#include <span>

namespace packbound::stages::game_ui {

/// A HUD button that draws its face from the settings and does its work by itself, so any screen can place one.
class btn_abstract : public engine::sprite {
public:
    /// The first face, a frame of the "ingame" atlas.
    explicit btn_abstract(const char* in_face) : first_face_(in_face) {}

    /// Redraws the face; false when the setting has none.
    virtual bool refresh() { return false; }

protected:
    void init() override;
    /// Makes the button on its face; a mode's own button may take a face from elsewhere.
    virtual engine::button* init_btn(engine::callback<> in_press);
    /// What a press does; nothing in the base.
    virtual void onClick() {}
    /// Shows the face at a setting's position.
    bool set_face(std::span<const char* const> in_faces, int in_setting);

private:
    const char* first_face_;
    engine::ref<engine::button> btn_;
};

/// Does what the back key does in a battle.
class btn_pause : public btn_abstract {
public:
    btn_pause();

protected:
    void onClick() override;
};

/// Steps through the battle speeds.
class btn_speed : public btn_abstract {
public:
    btn_speed();
    bool refresh() override;

protected:
    void onClick() override;
};

/// Shows the control mode and opens its popup.
class btn_control : public btn_abstract {
public:
    btn_control();
    bool refresh() override;

protected:
    void onClick() override;
};

/// Chooses whether the result goes on to the next stage or plays this one again.
class btn_stage_repeat : public btn_abstract {
public:
    btn_stage_repeat();
    bool refresh() override;

protected:
    void onClick() override;
};

} // namespace packbound::stages::game_ui
