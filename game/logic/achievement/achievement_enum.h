/*
 * String constants that achievement_manager sends as the payload of its completion event; they
 * have to match the ids set up at the game service.
 */
#pragma once

/// The game service's ids of the achievements.
namespace packbound::logic::achievement::achievement_enum {

inline constexpr const char* ID_STAGE_START = "stage_start";
// achievement_manager picks among these three by difficulty level, 0 to 2 in this order.
inline constexpr const char* ID_STAGE_100_NORMAL_CLEAR = "stage_100_normal_clear";
inline constexpr const char* ID_STAGE_100_HARD_CLEAR = "stage_100_hard_clear";
inline constexpr const char* ID_STAGE_100_VERY_HAD_CLEAR = "stage_100_very_hard_clear";
inline constexpr const char* ID_CARD_PICK = "card_pick";
inline constexpr const char* ID_REVIVAL = "revival";
inline constexpr const char* ID_EQUIPMENT_GRADE_A_TAKE = "equipment_grade_a_take";
inline constexpr const char* ID_PET_TAKE = "pet_take";
inline constexpr const char* ID_BOSS_DUNGEON_1_CLEAR = "boss_dungeon_1_clear";

} // namespace packbound::logic::achievement::achievement_enum
