#pragma once

#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"

namespace packbound::stages::pvp_hero::game_ui::hud {

/// The duel's pause, on the duel's own picture of the shared atlas: a press asks for the pause as the back key does.
class btn_pause : public stages::game_ui::btn_abstract {
protected:
    void init_btn() override;
    void onClick() override;
};

} // namespace packbound::stages::pvp_hero::game_ui::hud
