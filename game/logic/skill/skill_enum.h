/*
 * Names the numbers by which skills and their row fields are known across the skill code.
 * `skill_data` loads the fields as plain ints, and code compares them with these constants. The
 * groups overlap in value, and the compiler cannot tell them apart: 2 is TYPE_CHARACTER_UNIQUE,
 * TARGET_TYPE_ONE and ACTION_TYPE_HEAL alike. A constant must therefore be compared with the field
 * of its own group.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packbound::logic::skill {

/// The skills and the values of a skill row's type fields.
struct skill_enum {

    // These are the indexes by which table rows are found and under which owned skills are saved.
    // Renumbering one would turn a saved skill into another. The numbers have gaps, such as 7 and
    // 22, so they cannot serve as a dense range.
    static constexpr unsigned INDEX_BIG_SWORD = 0;
    static constexpr unsigned INDEX_SHOCK = 1;
    static constexpr unsigned INDEX_ATTACK_SPEED_UP = 2;
    static constexpr unsigned INDEX_SHIELD = 3;
    static constexpr unsigned INDEX_HEAL = 4;
    static constexpr unsigned INDEX_DRAGONS_CLAW = 5;
    static constexpr unsigned INDEX_BLIZZARD = 6;
    static constexpr unsigned INDEX_SWORD_JUDGE = 8;
    static constexpr unsigned INDEX_THUNDER = 9;
    static constexpr unsigned INDEX_FIREBALL = 10;
    static constexpr unsigned INDEX_SONATA = 11;
    static constexpr unsigned INDEX_PINK_FLARE = 12;
    static constexpr unsigned INDEX_ATTACK_UP = 13;
    static constexpr unsigned INDEX_CRITICAL_RATIO_UP = 14;
    static constexpr unsigned INDEX_DEFENCE_UP = 15;
    static constexpr unsigned INDEX_CLOCKING = 16;
    static constexpr unsigned INDEX_FIREBALL_RED = 17;
    static constexpr unsigned INDEX_THUNDER_QUEEN = 18;
    static constexpr unsigned INDEX_SWORD_JUDGE_GABRIEL = 19;
    static constexpr unsigned INDEX_THUNDER_BLACK = 20;
    static constexpr unsigned INDEX_ATTACK_GUN_ALL = 21;
    static constexpr unsigned INDEX_PINK_FLARE_SKELETON_KING = 23;
    static constexpr unsigned INDEX_REVIVAL = 25;
    static constexpr unsigned INDEX_FIREBALL_A_UNIT = 27;
    static constexpr unsigned INDEX_FIREBALL_ANDURIEL = 28;
    static constexpr unsigned INDEX_FIREBALL_BERSERKER = 29;
    static constexpr unsigned INDEX_BLEEDING_A_UNIT = 33;
    static constexpr unsigned INDEX_BLEEDING = 34;
    static constexpr unsigned INDEX_MARTIN_MINI = 35;
    static constexpr unsigned INDEX_HEAL_WOOD = 36;
    static constexpr unsigned INDEX_DRAGON_FIRE = 37;
    static constexpr unsigned INDEX_SKILL_MIU = 38;
    static constexpr unsigned INDEX_DRAGON_FIRE_VARID = 39;
    static constexpr unsigned INDEX_DRAGON_FIRE_DROY = 40;
    static constexpr unsigned INDEX_BERSERKER_ALL = 41;
    static constexpr unsigned INDEX_TIME_STOP = 42;
    static constexpr unsigned INDEX_TIME_SLOW = 43;
    static constexpr unsigned INDEX_REVIVAL_MOMO = 44;
    static constexpr unsigned INDEX_AGRO_ALL_ATTACK_SKILL = 45;
    static constexpr unsigned INDEX_SWORD_JUDGE_ALL = 47;
    static constexpr unsigned INDEX_TIME_STOP_ALL = 48;
    static constexpr unsigned INDEX_ATTACK_SPEED_REDUCE = 49;
    static constexpr unsigned INDEX_PINK_FLARE_ALL = 50;
    static constexpr unsigned INDEX_BLIZZARD_STUN = 52;
    static constexpr unsigned INDEX_DRAGON_FIRE_FRONT = 53;
    static constexpr unsigned INDEX_BUBBLE_PRISON = 54;
    static constexpr unsigned INDEX_FIREBALL_MELISA = 55;
    static constexpr unsigned INDEX_CHARACTER_UNIQUE = 99;

    // A new type also needs a case in `get_type_str`, which otherwise answers an empty string for
    // it.
    static constexpr int TYPE_ATTACK = 0;
    static constexpr int TYPE_SUB = 1;
    static constexpr int TYPE_CHARACTER_UNIQUE = 2;

    // One text colour for each of the three types above.
    static constexpr std::uint32_t TXT_COLOR_ATTACK = 0x670101;
    static constexpr std::uint32_t TXT_COLOR_SUB = 0xFFFFFF;
    static constexpr std::uint32_t TXT_COLOR_CHARACTER_UNIQUE = 0x019A9A;

    // Slots count from 0, so SLOT_1 can be used directly as the first position of an array.
    static constexpr int SLOT_1 = 0;
    static constexpr int SLOT_2 = 1;
    static constexpr int SLOT_3 = 2;

    // Values of `trigger_type`. This field and the show, target and action fields start at -1 in
    // `skill_data`, which matches none of their constants.
    static constexpr int TRIGGER_TYPE_NORMAL = 0;
    static constexpr int TRIGGER_TYPE_BULLET = 1;

    static constexpr int SHOW_TYPE_ONE = 0;
    static constexpr int SHOW_TYPE_EACH = 1;

    // Which fighters are meant is split over two fields: this one gives the spread, and
    // TARGET_TEAM_ below gives the side.
    static constexpr int TARGET_TYPE_ALL = 0;
    static constexpr int TARGET_TYPE_LINE = 1;
    static constexpr int TARGET_TYPE_ONE = 2;
    static constexpr int TARGET_TYPE_MYSELF = 3;
    static constexpr int TARGET_TYPE_ALL_EXCEPT_ME = 4;

    static constexpr int TARGET_TEAM_MY = 0;
    static constexpr int TARGET_TEAM_ENEMY = 1;

    // Kept apart from TYPE_ above: the two agree on 0 and 1 but part at 2, so `type` and
    // `action_type` cannot stand in for each other.
    static constexpr int ACTION_TYPE_ATTACK = 0;
    static constexpr int ACTION_TYPE_SUB = 1;
    static constexpr int ACTION_TYPE_HEAL = 2;
    static constexpr int ACTION_TYPE_ATTACK_SUB = 3;

    // `skill_data` starts `position` at 0, so the centre is its initial value.
    static constexpr int POSITION_CENTER = 0;
    static constexpr int POSITION_TOP = 1;
    static constexpr int POSITION_BTM = 2;

    // Unlike the fields above, -1 has a name here: it is both the initial value in `skill_data`
    // and the fallback in its `load`.
    static constexpr int ATTRIBUTE_NONE = -1;
    static constexpr int ATTRIBUTE_FIREBALL = 0;

    /// The name of a skill type in the current language; empty for an unknown type.
    static std::string get_type_str(int in_type);

    /// Whether the battle darkens while this skill plays.
    static constexpr bool is_dark_layer_visible_skill(int in_index) {
        // Two skills are the exception; any other number answers true, even -1 or an index that no
        // skill has.
        return in_index != INDEX_THUNDER_BLACK && in_index != INDEX_ATTACK_GUN_ALL;
    }

    /// The path of a skill's skeleton below the image folder, without its extension.
    static std::string make_db_path(std::string_view in_filename);
};

} // namespace packbound::logic::skill
