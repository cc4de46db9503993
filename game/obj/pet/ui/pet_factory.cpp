#include "game/obj/pet/ui/pet_factory.h"

namespace packbound::obj::pet_factory {
namespace {

using namespace pet_enum;

template <class Family> engine::ref<pet> make_family(int in_id, int in_index) {
    return engine::make<Family>(in_id, in_index);
}

struct family_row {
    int index;
    engine::ref<pet> (*make)(int in_id, int in_index);
};

/// A pet without a row here is a plain one.
constexpr family_row FAMILIES[] = {
    {INDEX_ROEN, make_family<pet>},
};

} // namespace

engine::ref<pet> make(int in_id, int in_index) {
    for (const family_row& family : FAMILIES) {
        if (family.index == in_index) return family.make(in_id, in_index);
    }
    return make_family<pet>(in_id, in_index);
}

} // namespace packbound::obj::pet_factory
