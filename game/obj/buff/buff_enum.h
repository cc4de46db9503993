#pragma once

namespace packbound::obj {

/// The statuses that can hold a fighter, and the vocabulary of their icons.
struct buff_enum {

    // No status; the only signed one.
    static constexpr int TYPE_NONE = -1;
    static constexpr unsigned TYPE_POISON = 0;
    static constexpr unsigned TYPE_SONATA = 1;
    static constexpr unsigned TYPE_SHOCK = 2;
    static constexpr unsigned TYPE_SHIELD = 3;
    static constexpr unsigned TYPE_ATTACK_SPEED_UP = 4;
    static constexpr unsigned TYPE_ATTACK_UP = 5;
    static constexpr unsigned TYPE_CRITICAL_RATIO_UP = 6;
    static constexpr unsigned TYPE_DEFENCE_UP = 7;
    static constexpr unsigned TYPE_CLOCKING = 8;
    static constexpr unsigned TYPE_HEAL = 9;
    static constexpr unsigned TYPE_BLEEDING = 10;
    static constexpr unsigned TYPE_BERSERKER = 11;
    static constexpr unsigned TYPE_TIME_STOP = 12;
    static constexpr unsigned TYPE_TIME_SLOW = 13;
    static constexpr unsigned TYPE_ATTACK_SPEED_DOWN = 14;
    static constexpr unsigned TYPE_STUN = 15;
    static constexpr unsigned TYPE_BUBBLE_PRISON = 16;

    static constexpr const char* ANI_NAME_APPEAR = "ready";
    static constexpr const char* ANI_NAME_NORMAL = "normal";
    static constexpr const char* ANI_NAME_HIDE = "fade out";

    static constexpr int SHOW_POS_MID = 0;
    static constexpr int SHOW_POS_TOP = 1;

    /// Whether the status hurts its bearer once a second.
    static constexpr bool is_dps_attack(int in_type) {
        return in_type == TYPE_POISON || in_type == TYPE_SHOCK || in_type == TYPE_BLEEDING || in_type == TYPE_STUN;
    }
};

} // namespace packbound::obj
