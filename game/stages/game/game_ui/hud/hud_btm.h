#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <string_view>

namespace engine {
class text_field;
}

namespace packbound::stages::game::game_ui::hud {

/// The standing controls at the right edge, and the name of the floor at the top.
class hud_btm : public ui_sprite {
public:
    // Each is false before the bar has been built.
    bool refresh_speed();
    bool refresh_control();
    bool refresh_repeat();
    bool repeat_hide();
    bool control_hide();
    bool speed_hide();
    bool set_stage(std::string_view in_text);
    bool reset();

protected:
    void init() override;

    void on_dispose() override;

private:
    engine::ref<btn::btn_abstract> btn_pause_;
    engine::ref<btn::btn_abstract> btn_speed_;
    engine::ref<btn::btn_abstract> btn_control_;
    engine::ref<btn::btn_abstract> btn_repeat_;
    engine::ref<engine::text_field> txt_stage_;
};

} // namespace packbound::stages::game::game_ui::hud
