#pragma once

#include "engine/runtime/event.h"

namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::obj {

/// What a fighter of no listed type reports: the summoned field objects.
inline constexpr int NO_UNIT_TYPE = -1;

} // namespace packbound::obj

/// The vocabulary that every fighter shares.
namespace packbound::obj::unit_enum {

inline constexpr const char* ANI_NAME_IDLE = "normal";
inline constexpr const char* ANI_NAME_WALK = "walk";
inline constexpr const char* ANI_NAME_ATTACK_START = "attack";
inline constexpr const char* ANI_NAME_ATTACK_POINT = "point";
inline constexpr const char* ANI_NAME_HURT = "damaged";
inline constexpr const char* ANI_NAME_READY = "ready";
inline constexpr const char* ANI_NAME_SKILL = "skill";
inline constexpr const char* ANI_NAME_SKILL_POINT = "skill point";
inline constexpr const char* ANI_NAME_EQUIP = "equip";
inline constexpr const char* ANI_NAME_EQUIP_POINT = "equip point";
inline constexpr const char* BONE_BODY = "body";

/// A monster or field object has loaded its skeleton.
inline constexpr engine::event<unit::unit*> EVENT_LOADED{"event_loaded"};
/// A display model has placed its loaded skeleton.
inline constexpr engine::event<> EVENT_LOADED_ARMATURE_SET{"event_loaded_armature_set"};
/// The attack's wind-up has ended.
inline constexpr engine::event<bool> EVENT_ATTACK{"event_attack"};
/// The skill's wind-up has ended.
inline constexpr engine::event<> EVENT_SKILL{"event_skill"};
/// The skill's release has ended.
inline constexpr engine::event<> EVENT_SKILL_ANI_END{"event_skill_ani_end"};
/// A field object's model asks its unit to start moving.
inline constexpr engine::event<> EVENT_MOVE{"event_move"};

inline constexpr int MAX_LEVEL = 61;
/// The experience at which the last level begins.
inline constexpr int MAX_EXP = 1152880;

inline constexpr int DIR_NONE = 0;
inline constexpr int DIR_LEFT = 1;
inline constexpr int DIR_RIGHT = 2;
/// The smallest horizontal gap that makes an attacking melee fighter walk again.
inline constexpr int DIST_X_MIN = 10;

inline constexpr int MOVE_Y_RESULT_OK = 0;
inline constexpr int MOVE_Y_RESULT_FAIL_COLLISION = 1;
inline constexpr int MOVE_Y_RESULT_FAIL_TARGET_IS_NULL = 2;
inline constexpr int MOVE_Y_RESULT_FAIL_TARGET_WAIT = 3;

inline constexpr double MOVE_HORIZONTAL_VEL_MAX = 200;
/// Seconds before a skill that found no target is tried again.
inline constexpr int SKILL_WAITING_COOLTIME = 3;

inline constexpr int DAMAGE_TYPE_NORMAL = 0;
inline constexpr int DAMAGE_TYPE_CRITICAL = 1;
inline constexpr int DAMAGE_TYPE_SKILL = 2;
inline constexpr int DAMAGE_TYPE_SKILL_DPS = 3;
inline constexpr int DAMAGE_TYPE_BOMB = 4;
inline constexpr int DAMAGE_TYPE_ATTACK_GUN = 5;
inline constexpr int DAMAGE_TYPE_ATTACK_AKADI = 6;
inline constexpr int DAMAGE_TYPE_REFLECT = 7;
inline constexpr int DAMAGE_TYPE_BOMB_SMALL = 8;
inline constexpr int DAMAGE_TYPE_BOMB_BIG = 9;
inline constexpr int DAMAGE_TYPE_SKILL_DIRECT = 10;

inline constexpr int UNIT_TYPE_HERO = 0;
inline constexpr int UNIT_TYPE_PET = 1;
inline constexpr int UNIT_TYPE_MONSTER = 2;
inline constexpr int UNIT_TYPE_ETC = 3;

// The loadout of the developer's test mode.
inline constexpr int TEST_WEAPON_INDEX_A = 49;
inline constexpr int TEST_WEAPON_INDEX_B = 44;
inline constexpr int TEST_WEAPON_INDEX_C = 39;
inline constexpr int TEST_WEAPON_INDEX_D = 19;
inline constexpr int TEST_ARMOR_INDEX_A = 101;
inline constexpr int TEST_ARMOR_INDEX_B = 96;
inline constexpr int TEST_ARMOR_INDEX_C = 91;
inline constexpr int TEST_ARMOR_INDEX_D = 70;
inline constexpr int TEST_ACCESSORY_INDEX_A = 133;
inline constexpr int TEST_ACCESSORY_INDEX_B = 130;
inline constexpr int TEST_ACCESSORY_INDEX_C = 123;
inline constexpr int TEST_ACCESSORY_INDEX_D = 109;
inline constexpr int TEST_WEAPON_INDEX_NONE = -1;
inline constexpr int TEST_ARMOR_INDEX_NONE = -1;
inline constexpr int TEST_ACCESSORY_INDEX_NONE = -1;
inline constexpr int TEST_WEAPON_INDEX = TEST_WEAPON_INDEX_NONE;
inline constexpr int TEST_ARMOR_INDEX = TEST_ARMOR_INDEX_NONE;
inline constexpr int TEST_ACCESSORY_INDEX = TEST_ACCESSORY_INDEX_NONE;
inline constexpr int TEST_LEVEL = 61;

} // namespace packbound::obj::unit_enum
