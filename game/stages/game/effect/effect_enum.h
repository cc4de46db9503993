#pragma once

#include <array>
#include <string>
#include <string_view>

namespace packbound::obj {

/// The short-lived effects of a battle, which anyone may ask for through game_etc_manager.
struct effect_enum {
    static constexpr unsigned TYPE_ATTACK1 = 0;
    static constexpr unsigned TYPE_ATTACK2 = 1;
    static constexpr unsigned TYPE_DEAD = 2;
    static constexpr unsigned TYPE_CRITICAL = 3;
    static constexpr unsigned TYPE_DAMAGE_STRING = 4;
    static constexpr unsigned TYPE_BOMB = 5;
    static constexpr unsigned TYPE_ATTACK_GUN = 6;
    static constexpr unsigned TYPE_LEVEL_UP = 7;
    static constexpr unsigned TYPE_PINK_FLARE = 8;
    static constexpr unsigned TYPE_ATTACK_AKADI = 9;
    static constexpr unsigned TYPE_BUFF_STRING = 10;
    static constexpr unsigned TYPE_BOMB_BERSERKER = 11;
    static constexpr unsigned TYPE_BLOOD_SUCKING = 12;
    static constexpr unsigned TYPE_BOMB_SMALL = 13;
    static constexpr unsigned TYPE_BOMB_BIG = 14;

    static std::string make_db_path(std::string_view in_filename) {
        return "kinemo/effect/" + std::string(in_filename);
    }

    /// Empty for a type that has no skeleton of its own.
    static const char* get_armature_name(unsigned in_type);

    /// The effect skeletons that a battle loads before it starts.
    static constexpr std::array<const char*, 8> get_kinemo_effect_armature_name_vec = {
        "effect_critical",   "effect_attack1", "effect_attack2",      "effect_bomb",
        "effect_attack_gun", "effect_levelup", "effect_attack_akadi", "effect_blood_sucking"};

    /// The effect that marks a landed hit.
    static int get_hurt_effect_type(int in_damage_type, int in_skill_index, int in_default_type);
};

} // namespace packbound::obj
