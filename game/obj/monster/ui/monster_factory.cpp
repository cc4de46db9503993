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

engine::ref<monster::monster> monster_factory::make(monster_args in_args) const {
    if (monster_enum::is_martin_mini(in_args.index)) in_args.type = monster_enum::TYPE_BOMB;
    switch (in_args.index) {
    case monster_enum::INDEX_JUDICE:
    case monster_enum::INDEX_JUDICE_ANGRY: return engine::make<monster_judice>(in_args);
    case monster_enum::INDEX_KNIFE_BEAR: return engine::make<monster_knife_bear>(in_args);
    case monster_enum::INDEX_DUST_KING: return engine::make<monster_dust_king>(in_args);
    case monster_enum::INDEX_SLIME_KING: return engine::make<monster_slime_king>(in_args);
    case monster_enum::INDEX_SKELETON_ROBOT: return engine::make<monster_skeleton_robot>(in_args);
    case monster_enum::INDEX_GOLD_CHEST: return engine::make<monster_chest>(in_args);
    case monster_enum::INDEX_MARTIN:
    case monster_enum::INDEX_MARTIN_HIGH: return engine::make<monster_martin>(in_args);
    case monster_enum::INDEX_MARTIN_MINI:
    case monster_enum::INDEX_MARTIN_MINI_MID_RANGE: return engine::make<monster_martin_mini>(in_args);
    case monster_enum::INDEX_MARTIN_BOMB: return engine::make<monster_martin_bomb>(in_args);
    case monster_enum::INDEX_BOMB_SHORT_RANGE:
    case monster_enum::INDEX_BOMB_MID_RANGE:
    case monster_enum::INDEX_BOMB_LONG_RANGE: return engine::make<monster_bomb>(in_args);
    case monster_enum::INDEX_MIGUEL:
    case monster_enum::INDEX_MIGUEL2:
    case monster_enum::INDEX_MIGUEL3:
    case monster_enum::INDEX_MIGUEL4: return engine::make<monster_miguel>(in_args);
    case monster_enum::INDEX_SKELETON:
    case monster_enum::INDEX_SKELETON2:
    case monster_enum::INDEX_SKELETON3:
    case monster_enum::INDEX_SKELETON4:
    case monster_enum::INDEX_SKELETON5:
    case monster_enum::INDEX_SKELETON6:
    case monster_enum::INDEX_SKELETON7:
    case monster_enum::INDEX_SKELETON_ARCHER: return engine::make<monster_skeleton>(in_args);
    case monster_enum::INDEX_BRANNOX: return engine::make<monster_brannox>(in_args);
    case monster_enum::INDEX_BEAST:
    case monster_enum::INDEX_BEAST2:
    case monster_enum::INDEX_BEAST_FIRE: return engine::make<monster_beast>(in_args);
    case monster_enum::INDEX_MELISA: return engine::make<monster_melisa>(in_args);
    case monster_enum::INDEX_ANDURIEL: return engine::make<monster_anduriel>(in_args);
    case monster_enum::INDEX_UMPARU: return engine::make<monster_umparu>(in_args);
    case monster_enum::INDEX_SKELETON_KING: return engine::make<monster_skeleton_king>(in_args);
    case monster_enum::INDEX_VARID: return engine::make<monster_varid>(in_args);
    case monster_enum::INDEX_REBIRTH_KEEPER: return engine::make<monster_rebirth_keeper>(in_args);
    case monster_enum::INDEX_DROY: return engine::make<monster_droy>(in_args);
    case monster_enum::INDEX_ROI: return engine::make<monster_roi>(in_args);
    case monster_enum::INDEX_PET_DARK_VARID: return engine::make<monster_pet_dark_arron>(in_args);
    case monster_enum::INDEX_PET_AKADI: return engine::make<monster_pet_akadi>(in_args);
    case monster_enum::INDEX_PET_ARINA: return engine::make<monster_pet_arina>(in_args);
    case monster_enum::INDEX_PET_MUMU: return engine::make<monster_pet_mumu>(in_args);
    case monster_enum::INDEX_PET_RIA: return engine::make<monster_pet_skeleton_master>(in_args);
    case monster_enum::INDEX_PET_LENA: return engine::make<monster_pet_lena>(in_args);
    case monster_enum::INDEX_PET_UNDERTAKER: return engine::make<monster_pet_undertaker>(in_args);
    case monster_enum::INDEX_PET_MORGAN: return engine::make<monster_pet_morgan>(in_args);
    case monster_enum::INDEX_PET_MIU: return engine::make<monster_pet_miu>(in_args);
    default:
        if (monster_enum::convert_monster_index_to_pet_index(in_args.index) != -1)
            return engine::make<monster_pet>(in_args);
        return engine::make<monster::monster>(in_args);
    }
}

} // namespace packbound::obj
