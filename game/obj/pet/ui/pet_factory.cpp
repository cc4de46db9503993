/*
 * Maps a pet index to the class that carries its special behaviour and returns a new object. An
 * index without a class of its own gets the plain pet, so the result does not tell whether the
 * index is known.
 */
#include "game/obj/pet/ui/pet_factory.h"

#include "game/obj/pet/ui/type/lena/pet_lena.h"
#include "game/obj/pet/ui/type/morgan/pet_morgan.h"
#include "game/obj/pet/ui/type/pet_momo.h"
#include "game/obj/pet/ui/type/skill_pets.h"
#include "game/obj/pet/ui/type/summoner_pets.h"
#include "game/obj/pet/ui/type/undertaker/pet_undertaker.h"

namespace packbound::obj {

engine::ref<pet::pet> pet_factory::make(int in_id, int in_index) const {
    using namespace pet_enum;
    switch (in_index) {
    // The special classes are given only the id, so each has to supply its own index. A new
    // special pet needs a case here, or it would be made as a plain one.
    case INDEX_SCARLET: return engine::make<pet_scarlet>(in_id);
    case INDEX_ELLY: return engine::make<pet_elly>(in_id);
    case INDEX_PRING: return engine::make<pet_pring>(in_id);
    case INDEX_POCHI: return engine::make<pet_pochi>(in_id);
    case INDEX_LANCE: return engine::make<pet_lance>(in_id);
    case INDEX_MORGAN: return engine::make<pet_morgan>(in_id);
    case INDEX_ALICE: return engine::make<pet_alice>(in_id);
    case INDEX_DARK_ARRON: return engine::make<pet_dark_arron>(in_id);
    case INDEX_GUNBEAR: return engine::make<pet_gunbear>(in_id);
    case INDEX_MAY: return engine::make<pet_may>(in_id);
    case INDEX_AKADI: return engine::make<pet_akadi>(in_id);
    case INDEX_UNDERTAKER: return engine::make<pet_undertaker>(in_id);
    case INDEX_ARINA: return engine::make<pet_arina>(in_id);
    case INDEX_LENA: return engine::make<pet_lena>(in_id);
    case INDEX_MIU: return engine::make<pet_miu>(in_id);
    case INDEX_MOMO: return engine::make<pet_momo>(in_id);
    case INDEX_MUMU: return engine::make<pet_mumu>(in_id);
    case INDEX_TIME_MASTER: return engine::make<pet_time_master>(in_id);
    case INDEX_SKELETON_MASTER: return engine::make<pet_skeleton_master>(in_id);
    // The index is passed on because the plain class serves many pets and finds its table row and
    // the player's record by it.
    default: return engine::make<pet::pet>(in_id, in_index);
    }
}

} // namespace packbound::obj
