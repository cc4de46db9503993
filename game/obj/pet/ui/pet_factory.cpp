#include "game/obj/pet/ui/pet_factory.h"

#include "game/obj/pet/ui/type/pet_morgan.h"
#include "game/obj/pet/ui/type/revivers.h"
#include "game/obj/pet/ui/type/skill_pets.h"

namespace packbound::obj::pet_factory {

engine::ref<pet> make(int in_id, int in_index) {
    using namespace pet_enum;
    switch (in_index) {
    case INDEX_SCARLET:
    case INDEX_ELLY:
    case INDEX_PRING:
    case INDEX_LANCE:
    case INDEX_ALICE:
    case INDEX_GUNBEAR:
    case INDEX_TIME_MASTER: return engine::make<pet_gifted>(in_id, in_index);
    case INDEX_POCHI: return engine::make<pet_pochi>(in_id, in_index);
    case INDEX_MORGAN: return engine::make<pet_morgan>(in_id, in_index);
    case INDEX_DARK_ARRON: return engine::make<pet_dark_arron>(in_id, in_index);
    case INDEX_MAY: return engine::make<pet_may>(in_id, in_index);
    case INDEX_AKADI: return engine::make<pet_akadi>(in_id, in_index);
    case INDEX_UNDERTAKER: return engine::make<pet_undertaker>(in_id, in_index);
    case INDEX_ARINA: return engine::make<pet_arina>(in_id, in_index);
    case INDEX_LENA: return engine::make<pet_lena>(in_id, in_index);
    case INDEX_MIU: return engine::make<pet_miu>(in_id, in_index);
    case INDEX_MOMO: return engine::make<pet_momo>(in_id, in_index);
    case INDEX_MUMU: return engine::make<pet_mumu>(in_id, in_index);
    case INDEX_SKELETON_MASTER: return engine::make<pet_skeleton_master>(in_id, in_index);
    default: return engine::make<pet>(in_id, in_index);
    }
}

} // namespace packbound::obj::pet_factory
