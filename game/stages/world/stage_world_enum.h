#pragma once

namespace packbound::stages::world::stage_world_enum {

// Where the hero stands between battles.
inline constexpr double HERO_DEFAULT_POS_X = 370;
inline constexpr double HERO_DEFAULT_POS_Y = 635;

} // namespace packbound::stages::world::stage_world_enum
