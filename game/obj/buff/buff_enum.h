#pragma once

/// The statuses that can hold a fighter, and the vocabulary of their icons.
namespace packbound::obj::buff_enum {

// No status; the only signed one.
inline constexpr int TYPE_NONE = -1;
inline constexpr unsigned TYPE_POISON = 0;
inline constexpr unsigned TYPE_SONATA = 1;
inline constexpr unsigned TYPE_SHOCK = 2;
inline constexpr unsigned TYPE_SHIELD = 3;
inline constexpr unsigned TYPE_ATTACK_SPEED_UP = 4;
inline constexpr unsigned TYPE_ATTACK_UP = 5;
inline constexpr unsigned TYPE_CRITICAL_RATIO_UP = 6;
inline constexpr unsigned TYPE_DEFENCE_UP = 7;
inline constexpr unsigned TYPE_CLOCKING = 8;
inline constexpr unsigned TYPE_HEAL = 9;
inline constexpr unsigned TYPE_BLEEDING = 10;
inline constexpr unsigned TYPE_BERSERKER = 11;
inline constexpr unsigned TYPE_TIME_STOP = 12;
inline constexpr unsigned TYPE_TIME_SLOW = 13;
inline constexpr unsigned TYPE_ATTACK_SPEED_DOWN = 14;
inline constexpr unsigned TYPE_STUN = 15;
inline constexpr unsigned TYPE_BUBBLE_PRISON = 16;

inline constexpr int SHOW_POS_NEVER = -1;
inline constexpr int SHOW_POS_MID = 0;
inline constexpr int SHOW_POS_TOP = 1;

inline constexpr const char* ANI_NAME_APPEAR = "ready";
inline constexpr const char* ANI_NAME_NORMAL = "normal";
inline constexpr const char* ANI_NAME_HIDE = "fade out";
inline constexpr const char* ANI_NAME_DAMAGED = "damaged";

/// Whether the status hurts its bearer once a second.
constexpr bool is_dps_attack(int in_type) {
    return in_type == TYPE_POISON || in_type == TYPE_SHOCK || in_type == TYPE_BLEEDING || in_type == TYPE_STUN;
}

} // namespace packbound::obj::buff_enum
