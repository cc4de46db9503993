#pragma once

// The HUD's widgets stand in the packages of their folders. The battle code of every mode reaches them, with the
// widgets that have no package of their own, through stages::game_ui.

namespace packbound::stages::game::game_ui {

class ui_sprite;

namespace word {
class result_win;
class result_clear;
class game_start;
class boss_stage;
class revival_time;
} // namespace word

namespace hud {
class gold_ui;
class hud_btm;
namespace btn {
class btn_abstract;
class btn_pause;
class btn_speed;
class btn_control;
class btn_stage_repeat;
} // namespace btn
} // namespace hud

namespace gain_reward {
class gain_reward;
class gain_reward_item;
} // namespace gain_reward

namespace minimap {
class minimap;
}

} // namespace packbound::stages::game::game_ui

namespace packbound {
using stages::game::game_ui::ui_sprite;
}

namespace packbound::stages::game_ui {
using game::game_ui::gain_reward::gain_reward;
using game::game_ui::gain_reward::gain_reward_item;
using game::game_ui::hud::gold_ui;
using game::game_ui::hud::hud_btm;
using game::game_ui::hud::btn::btn_abstract;
using game::game_ui::hud::btn::btn_control;
using game::game_ui::hud::btn::btn_pause;
using game::game_ui::hud::btn::btn_speed;
using game::game_ui::hud::btn::btn_stage_repeat;
using game::game_ui::minimap::minimap;
using game::game_ui::word::boss_stage;
using game::game_ui::word::game_start;
using game::game_ui::word::result_clear;
using game::game_ui::word::result_win;
using game::game_ui::word::revival_time;
} // namespace packbound::stages::game_ui
