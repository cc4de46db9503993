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

namespace packbound::obj::monster_factory {

engine::ref<monster> make(monster_args in_args) {
    using namespace monster_enum;
    if (is_martin_mini(in_args.index)) in_args.type = TYPE_BOMB;
    switch (in_args.index) {
    case INDEX_JUDICE:
    case INDEX_JUDICE_ANGRY: return engine::make<monster_judice>(in_args);
    case INDEX_KNIFE_BEAR: return engine::make<monster_knife_bear>(in_args);
    case INDEX_DUST_KING: return engine::make<monster_dust_king>(in_args);
    case INDEX_SLIME_KING: return engine::make<monster_slime_king>(in_args);
    case INDEX_SKELETON_ROBOT: return engine::make<monster_skeleton_robot>(in_args);
    case INDEX_GOLD_CHEST: return engine::make<monster_chest>(in_args);
    case INDEX_MARTIN:
    case INDEX_MARTIN_HIGH: return engine::make<monster_martin>(in_args);
    case INDEX_MARTIN_MINI:
    case INDEX_MARTIN_MINI_MID_RANGE: return engine::make<monster_martin_mini>(in_args);
    case INDEX_MARTIN_BOMB: return engine::make<monster_martin_bomb>(in_args);
    case INDEX_BOMB_SHORT_RANGE:
    case INDEX_BOMB_MID_RANGE:
    case INDEX_BOMB_LONG_RANGE: return engine::make<monster_bomb>(in_args);
    case INDEX_MIGUEL:
    case INDEX_MIGUEL2:
    case INDEX_MIGUEL3:
    case INDEX_MIGUEL4: return engine::make<monster_miguel>(in_args);
    case INDEX_SKELETON:
    case INDEX_SKELETON2:
    case INDEX_SKELETON3:
    case INDEX_SKELETON4:
    case INDEX_SKELETON5:
    case INDEX_SKELETON6:
    case INDEX_SKELETON7:
    case INDEX_SKELETON_ARCHER: return engine::make<monster_skeleton>(in_args);
    case INDEX_BRANNOX: return engine::make<monster_brannox>(in_args);
    case INDEX_BEAST:
    case INDEX_BEAST2:
    case INDEX_BEAST_FIRE: return engine::make<monster_beast>(in_args);
    case INDEX_MELISA: return engine::make<monster_melisa>(in_args);
    case INDEX_ANDURIEL: return engine::make<monster_anduriel>(in_args);
    case INDEX_UMPARU: return engine::make<monster_umparu>(in_args);
    case INDEX_SKELETON_KING: return engine::make<monster_skeleton_king>(in_args);
    case INDEX_VARID: return engine::make<monster_varid>(in_args);
    case INDEX_REBIRTH_KEEPER: return engine::make<monster_rebirth_keeper>(in_args);
    case INDEX_DROY: return engine::make<monster_droy>(in_args);
    case INDEX_ROI: return engine::make<monster_roi>(in_args);
    case INDEX_PET_DARK_VARID: return engine::make<monster_pet_dark_arron>(in_args);
    case INDEX_PET_AKADI: return engine::make<monster_pet_akadi>(in_args);
    case INDEX_PET_ARINA: return engine::make<monster_pet_arina>(in_args);
    case INDEX_PET_MUMU: return engine::make<monster_pet_mumu>(in_args);
    case INDEX_PET_RIA: return engine::make<monster_pet_skeleton_master>(in_args);
    case INDEX_PET_LENA: return engine::make<monster_pet_lena>(in_args);
    case INDEX_PET_UNDERTAKER: return engine::make<monster_pet_undertaker>(in_args);
    case INDEX_PET_MORGAN: return engine::make<monster_pet_morgan>(in_args);
    case INDEX_PET_MIU: return engine::make<monster_pet_miu>(in_args);
    default:
        if (convert_monster_index_to_pet_index(in_args.index) != -1) return engine::make<monster_pet>(in_args);
        return engine::make<monster>(in_args);
    }
}

} // namespace packbound::obj::monster_factory
