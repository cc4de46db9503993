/*
 * Turns a monster index into an object of the class that plays it, through one switch with no
 * state of its own. The request is packed into a small struct, which one of two helper templates
 * unpacks into the constructor call. Which helper a case uses depends on whether that class's
 * constructor takes the index. Indexes without a case end up as a general pet or a plain monster,
 * so an unknown index is not refused here; the monster list checks it against the table before it
 * calls in.
 */
#include "game/obj/monster/ui/monster_factory.h"

#include "game/obj/monster/ui/type/bombers.h"
#include "game/obj/monster/ui/type/droy/monster_droy.h"
#include "game/obj/monster/ui/type/form_changers.h"
#include "game/obj/monster/ui/type/martin_mini/monster_martin_mini.h"
#include "game/obj/monster/ui/type/odd_fighters.h"
#include "game/obj/monster/ui/type/pet/monster_pet.h"
#include "game/obj/monster/ui/type/rebirth_keeper/monster_rebirth_keeper.h"
#include "game/obj/monster/ui/type/roi/monster_roi.h"
#include "game/obj/monster/ui/type/skeleton_king/monster_skeleton_king.h"
#include "game/obj/monster/ui/type/umparu/monster_umparu.h"
#include "game/obj/monster/ui/type/varid/monster_varid.h"
#include "game/obj/monster/ui/type/voiced_monsters.h"

namespace packbound::obj {
namespace {

/// What the factory was asked for.
struct wanted {
    // The braces in make fill these fields by position. Level and type are both int, so swapping
    // them would still compile and give monsters the wrong level.
    int id;
    unsigned index;
    int level;
    int type;
    monster_list* owner;
};

/// A class that stands for one row of the table knows its own index.
template <class Kind> engine::ref<monster::monster> of_row(const wanted& in_wanted) {
    // The index is left out because the constructor of such a class has no parameter for it. A
    // class used here must accept id, level, type and owner, in that order.
    return engine::make<Kind>(in_wanted.id, in_wanted.level, in_wanted.type, in_wanted.owner);
}
// For a class whose constructor takes the index. Where several indexes share one class, as the two
// judice forms do, the index is what tells the objects apart.
template <class Kind> engine::ref<monster::monster> of_index(const wanted& in_wanted) {
    return engine::make<Kind>(in_wanted.id, in_wanted.index, in_wanted.level, in_wanted.type, in_wanted.owner);
}

} // namespace

engine::ref<monster::monster> monster_factory::make(int in_id, unsigned in_index, int in_level, int in_type,
                                                    monster_list* in_owner,
                                                    const unit_inventory_data* in_inventory) const {
    // The cases and the enum helpers below work on a signed index, while the constructors called
    // through of_index get the unsigned one from the request.
    const int index = static_cast<int>(in_index);
    // A mini martin becomes a bomb whatever role the caller named. This has to happen before the
    // request is packed, since the helpers read the type from there. The finished monster's type
    // can therefore differ from the one that was reserved for it.
    if (monster_enum::is_martin_mini(index)) in_type = monster_enum::TYPE_BOMB;
    const wanted asked{in_id, in_index, in_level, in_type, in_owner};
    switch (index) {
    case monster_enum::INDEX_JUDICE:
    case monster_enum::INDEX_JUDICE_ANGRY: return of_index<monster_judice>(asked);
    case monster_enum::INDEX_KNIFE_BEAR: return of_row<monster_knife_bear>(asked);
    case monster_enum::INDEX_DUST_KING: return of_row<monster_dust_king>(asked);
    case monster_enum::INDEX_SLIME_KING: return of_row<monster_slime_king>(asked);
    case monster_enum::INDEX_SKELETON_ROBOT: return of_row<monster_skeleton_robot>(asked);
    case monster_enum::INDEX_GOLD_CHEST: return of_row<monster_chest>(asked);
    case monster_enum::INDEX_MARTIN:
    case monster_enum::INDEX_MARTIN_HIGH: return of_index<monster_martin>(asked);
    case monster_enum::INDEX_MARTIN_MINI:
    case monster_enum::INDEX_MARTIN_MINI_MID_RANGE: return of_index<monster_martin_mini>(asked);
    case monster_enum::INDEX_MARTIN_BOMB: return of_index<monster_martin_bomb>(asked);
    case monster_enum::INDEX_BOMB_SHORT_RANGE:
    case monster_enum::INDEX_BOMB_MID_RANGE:
    case monster_enum::INDEX_BOMB_LONG_RANGE: return of_index<monster_bomb>(asked);
    case monster_enum::INDEX_MIGUEL:
    case monster_enum::INDEX_MIGUEL2:
    case monster_enum::INDEX_MIGUEL3:
    case monster_enum::INDEX_MIGUEL4: return of_index<monster_miguel>(asked);
    case monster_enum::INDEX_SKELETON:
    case monster_enum::INDEX_SKELETON2:
    case monster_enum::INDEX_SKELETON3:
    case monster_enum::INDEX_SKELETON4:
    case monster_enum::INDEX_SKELETON5:
    case monster_enum::INDEX_SKELETON6:
    case monster_enum::INDEX_SKELETON7:
    case monster_enum::INDEX_SKELETON_ARCHER: return of_index<monster_skeleton>(asked);
    case monster_enum::INDEX_BRANNOX: return of_row<monster_brannox>(asked);
    case monster_enum::INDEX_BEAST:
    case monster_enum::INDEX_BEAST2:
    case monster_enum::INDEX_BEAST_FIRE: return of_index<monster_beast>(asked);
    case monster_enum::INDEX_MELISA: return of_row<monster_melisa>(asked);
    case monster_enum::INDEX_ANDURIEL: return of_row<monster_anduriel>(asked);
    case monster_enum::INDEX_UMPARU: return of_row<monster_umparu>(asked);
    case monster_enum::INDEX_SKELETON_KING: return of_row<monster_skeleton_king>(asked);
    // Built without a helper, since this constructor also takes the loadout, which the request
    // does not carry. The pointer is passed on unchecked.
    case monster_enum::INDEX_VARID:
        return engine::make<monster_varid>(in_id, in_level, in_type, in_owner, in_inventory);
    case monster_enum::INDEX_REBIRTH_KEEPER: return of_row<monster_rebirth_keeper>(asked);
    case monster_enum::INDEX_DROY: return of_row<monster_droy>(asked);
    case monster_enum::INDEX_ROI: return of_row<monster_roi>(asked);
    // Pets with a class of their own need a case here. Without one they would fall to the default
    // and be built as a plain monster_pet. The index decides the class, even where the two names
    // differ.
    case monster_enum::INDEX_PET_DARK_VARID: return of_row<monster_pet_dark_arron>(asked);
    case monster_enum::INDEX_PET_AKADI: return of_row<monster_pet_akadi>(asked);
    case monster_enum::INDEX_PET_ARINA: return of_row<monster_pet_arina>(asked);
    case monster_enum::INDEX_PET_MUMU: return of_row<monster_pet_mumu>(asked);
    case monster_enum::INDEX_PET_RIA: return of_row<monster_pet_skeleton_master>(asked);
    case monster_enum::INDEX_PET_LENA: return of_row<monster_pet_lena>(asked);
    case monster_enum::INDEX_PET_UNDERTAKER: return of_row<monster_pet_undertaker>(asked);
    case monster_enum::INDEX_PET_MORGAN: return of_row<monster_pet_morgan>(asked);
    case monster_enum::INDEX_PET_MIU: return of_row<monster_pet_miu>(asked);
    // A pet index of -1 means that the monster is no pet. Both general classes serve many indexes,
    // so both are given the index.
    default:
        if (monster_enum::convert_monster_index_to_pet_index(index) != -1) return of_index<monster_pet>(asked);
        return of_index<monster::monster>(asked);
    }
}

} // namespace packbound::obj
