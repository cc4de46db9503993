/*
 * Dresses the keeper from the bridge's record and swaps the head for three of the armours.
 * Construction puts on the record's equipment and then starts the idle. A later dress goes through
 * the common code first, and the matching head follows.
 */
#include "game/obj/monster/ui/type/rebirth_keeper/body_rebirth_keeper.h"

#include "game/logic/dress/dress_data.h"
#include "game/logic/dress/dress_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/hero/hero_enum.h"

namespace packbound::obj {
namespace {

namespace dress_enum = logic::dress::dress_enum;

/// Empty leaves the head as the dress has it.
std::string_view keeper_head(int in_dress_index) {
    // The names are literals, so the returned views never dangle.
    switch (in_dress_index) {
    case dress_enum::INDEX_ARMOR_DRAGON: return "h4_r";
    case dress_enum::INDEX_ARMOR_BLOOD: return "h3_r";
    case dress_enum::INDEX_ARMOR_WOOD: return "h2_r";
    default: return {};
    }
}

} // namespace

body_rebirth_keeper::body_rebirth_keeper(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                                         engine::callback<const std::string&> in_on_ani_complete)
    : body_hero_type(in_set, in_factory, std::move(in_on_ani_complete)) {
    // During construction this call reaches this class's own version, not one of a class derived
    // from it.
    reset_equip(&logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data());
    ani_idle();
}

bool body_rebirth_keeper::reset_equip(const unit_inventory_data* in_loadout) {
    // Without a record the current look stays untouched, as the texture is reset only after this
    // check.
    if (!in_loadout) return false;
    reset_texture();
    // A missing piece or design is skipped.
    for (const equipment_base_data* design : designs_of(*in_loadout)) refresh_equipment_internal(design);
    return true;
}

bool body_rebirth_keeper::set_equip(const logic::dress::dress_data* in_dress) {
    // The dress is read only once the common code has accepted it. The head comes last so that it
    // replaces the one the dress brought.
    if (!body_hero_type::set_equip(in_dress)) return false;
    if (const std::string_view head = keeper_head(static_cast<int>(in_dress->index())); !head.empty())
        set_equip_internal2(hero_enum::BONE_TYPE_HEAD, head);
    return true;
}

} // namespace packbound::obj
