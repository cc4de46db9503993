/*
 * Supplies the numbers shared by the sound lists, the manager and their callers. Tracks and
 * effects are numbered separately, so 0 is both BGM_OUTGAME and SOUND_BUTTON; that works because
 * each list object keeps its own map.
 */
#pragma once

/// The ids of the music tracks and sound effects, and the volumes and fades that go with them.
namespace packbound::sound_enum {

inline constexpr int BGM_OUTGAME = 0;
inline constexpr int BGM_INGAME = 1;
inline constexpr int BGM_INGAME_BOSS = 2;
inline constexpr int BGM_INGAME_BOSS_PHASE3 = 3;
inline constexpr int BGM_STORY = 4;
inline constexpr int BGM_STAGE_FAIL = 5;
inline constexpr int BGM_BLACKSMITH1 = 7;
inline constexpr int BGM_CAVE = 9;
// Means no track. It must stay without a sound file, because sound_bgm_list relies on play()
// refusing this id when nothing is reserved.
inline constexpr int BGM_NONE = 99;

// Gains on the scale that sound_item clamps to 0 to 10, so values above 1 are valid.
inline constexpr double BGM_VOLUMN_INGAME = 2.5;
inline constexpr double BGM_VOLUMN_INGAME_BOSS = 2;
inline constexpr double BGM_VOLUMN_INGAME_BOSS_PHASE3 = 5;
inline constexpr double BGM_VOLUMN_STORY = 2;
inline constexpr double BGM_VOLUMN_STAGE_FAIL = 2;
inline constexpr double BGM_VOLUMN_OUTGAME2 = 4;
inline constexpr double FADE_DURATION = 2;
// Used to fade the old track out before a reserved one; a faded change thus takes 1 for the way
// out and then 2 for the way in.
inline constexpr double FADE_DURATION_QUICK = 1;

inline constexpr int SOUND_BUTTON = 0;
inline constexpr int SOUND_RESULT_SUCCESS = 1;
inline constexpr int SOUND_RESULT_FAIL = 2;
inline constexpr int SOUND_ATTACK_1 = 3;
inline constexpr int SOUND_ATTACK_2 = 4;
inline constexpr int SOUND_ATTACK_3 = 5;
inline constexpr int SOUND_ATTACK_4 = 6;
inline constexpr int SOUND_ATTACK_5 = 7;
inline constexpr int SOUND_GOLD_PICK = 8;
inline constexpr int SOUND_SKILL_THUNDER = 9;
inline constexpr int SOUND_EQUIPMENT_EQUIP = 10;
inline constexpr int SOUND_POTION = 11;
inline constexpr int SOUND_MONSTER_BRANNOX_NORMAL = 12;
inline constexpr int SOUND_BUFF_WATER_SHIELD = 13;
inline constexpr int SOUND_MONSTER_MIGUEL_NORMAL = 14;
inline constexpr int SOUND_MONSTER_SKELETON_NORMAL = 15;
inline constexpr int SOUND_MONSTER_BEAST_NORMAL = 16;
inline constexpr int SOUND_MONSTER_BESAT_SKILL = 17;
inline constexpr int SOUND_SKILL_FIREBALL = 18;
inline constexpr int SOUND_SKILL_PINK_FLARE = 19;
inline constexpr int SOUND_BLACKSMITH_DISASSEMBLE = 20;

} // namespace packbound::sound_enum
