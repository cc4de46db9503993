/*
 * Dresses a hero-shaped skeleton by changing the pictures on its bones and showing or hiding them.
 * set_equip sends each bone and texture pair of a dress through set_equip_internal2, then applies
 * the dress's list of bones to show and the muffler rule for armour. Bones that a dress leaves
 * alone keep what an earlier one put there, so reset_texture has to run first when the old look
 * should go. refresh_equipment_internal reaches the same path from a piece of equipment, through
 * its dress index.
 */
#include "game/obj/unit/model/body_hero_type.h"

#include <bitset>
#include <string>
#include <utility>

#include "game/logic/dress/dress_data.h"
#include "game/logic/dress/dress_enum.h"
#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/obj/hero/hero_enum.h"

namespace packbound::obj {
namespace {

// BONE_TYPE_4_MUFFLER is listed here and among the optional bones: a reset gives it its picture
// and then hides it, so a dress that merely shows the bone finds "m4" on it.
constexpr std::pair<int, std::string_view> BARE_TEXTURES[] = {
    {hero_enum::BONE_TYPE_HEAD, "h0"},         {hero_enum::BONE_TYPE_BODY, "b0"},
    {hero_enum::BONE_TYPE_HAND_RIGHT, "h_r0"}, {hero_enum::BONE_TYPE_HAND_LEFT, "h_l0"},
    {hero_enum::BONE_TYPE_LEG_RIGHT, "l_r0"},  {hero_enum::BONE_TYPE_LEG_LEFT, "l_l0"},
    {hero_enum::BONE_TYPE_4_MUFFLER, "m4"},
};

/// The bones that show only when a dress asks for them.
constexpr int OPTIONAL_BONES[] = {
    hero_enum::BONE_TYPE_WEAPON,        hero_enum::BONE_TYPE_WEAPON2,     hero_enum::BONE_TYPE_SHIELD,
    hero_enum::BONE_TYPE_2_WEAPON_BACK, hero_enum::BONE_TYPE_2_MUFFLER,   hero_enum::BONE_TYPE_4_MUFFLER,
    hero_enum::BONE_TYPE_3_CAPE,        hero_enum::BONE_TYPE_7_CAPE,      hero_enum::BONE_TYPE_8_CAPE,
    hero_enum::BONE_TYPE_3_WING_RIGHT,  hero_enum::BONE_TYPE_3_WING_LEFT, hero_enum::BONE_TYPE_5_DOLL,
    hero_enum::BONE_TYPE_MAGIC_CIRCLE,
};

} // namespace

bool body_hero_type::set_equip_internal2(int in_bone_type, std::string_view in_texture_name) {
    const std::string_view bone = hero_enum::get_bone_name(in_bone_type);
    if (bone.empty()) return false;
    if (in_texture_name.empty()) return set_visible_bone(bone, false);
    // The bone type supplies the folder, so tables and dresses hold bare names such as "h0".
    const std::string texture = std::string(hero_enum::get_path(in_bone_type)).append(in_texture_name);
    return set_texture(bone, texture);
}

bool body_hero_type::set_equip(const logic::dress::dress_data* in_dress) {
    if (!in_dress) return false;
    std::bitset<hero_enum::BONE_TYPE_8_CAPE + 1> dressed;
    for (const logic::dress::dress_room_texture_data& pair : in_dress->tex_data_vec()) {
        const int bone_type = static_cast<int>(pair.bone_type());
        const std::string& texture_name = pair.texture_name();
        // The name test must come before dressed[bone_type], because a bitset's operator[] checks
        // no range; a named bone type above BONE_TYPE_8_CAPE would need a larger bitset. The first
        // pair that succeeds claims its bone and later pairs for it are skipped, while a pair that
        // fails leaves the bone open to the next.
        if (hero_enum::get_bone_name(bone_type).empty() || dressed[bone_type] ||
            !set_equip_internal2(bone_type, texture_name))
            continue;
        // The two weapon bones are two ways of holding one weapon.
        if (bone_type == hero_enum::BONE_TYPE_WEAPON)
            set_visible_bone(hero_enum::get_bone_name(hero_enum::BONE_TYPE_WEAPON2), false);
        if (bone_type == hero_enum::BONE_TYPE_WEAPON2)
            set_visible_bone(hero_enum::get_bone_name(hero_enum::BONE_TYPE_WEAPON), false);
        dressed[bone_type] = true;
    }
    // Runs after the pictures, so it can bring back a bone that the loop above has just hidden.
    for (const int bone_type : in_dress->show_bone_type_vec())
        set_visible_bone(hero_enum::get_bone_name(bone_type), true);
    // Comes last so that armour hides this muffler even when the show list names it; reset_texture
    // shows it again.
    if (logic::dress::dress_enum::is_armor(in_dress->index()))
        set_visible_bone(hero_enum::get_bone_name(hero_enum::BONE_TYPE_MUFFLER), false);
    // True means that there was a dress, not that any picture changed.
    return true;
}

bool body_hero_type::reset_texture() {
    // The results are ignored, since false may only mean that the bone shows its bare picture
    // already.
    for (const auto& [bone_type, texture_name] : BARE_TEXTURES) set_equip_internal2(bone_type, texture_name);
    set_visible_bone(hero_enum::get_bone_name(hero_enum::BONE_TYPE_MUFFLER), true);
    // Hiding after the pictures are set leaves these bones hidden, whatever setting a picture did
    // to them.
    for (const int bone_type : OPTIONAL_BONES) set_visible_bone(hero_enum::get_bone_name(bone_type), false);
    return true;
}

bool body_hero_type::refresh_equipment_internal(const logic::equipment::base_data::equipment_base_data* in_base_data) {
    return in_base_data &&
           set_equip(logic::dress::local_data::getInstance().get_data_using_index(in_base_data->dress_index()));
}

} // namespace packbound::obj
