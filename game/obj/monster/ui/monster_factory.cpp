#include "game/obj/monster/ui/monster_factory.h"

#include <limits>

namespace packbound::obj::monster_factory {
namespace {

using namespace monster_enum;

template <class Kind> engine::ref<monster> make_kind(const monster_args& in_args) {
    return engine::make<Kind>(in_args);
}

/// The class of the monsters whose indexes run from `first` to `last`.
struct kind_row {
    int first;
    int last;
    engine::ref<monster> (*make)(const monster_args& in_args);
};

/// The first row that fits counts, so the plain monster comes last.
constexpr kind_row KINDS[] = {
    {0, std::numeric_limits<int>::max(), make_kind<monster>},
};

} // namespace

engine::ref<monster> make(monster_args in_args) {
    if (is_martin_mini(in_args.index)) in_args.type = TYPE_BOMB;
    for (const kind_row& kind : KINDS) {
        if (in_args.index >= kind.first && in_args.index <= kind.last) return kind.make(in_args);
    }
    return make_kind<monster>(in_args);
}

} // namespace packbound::obj::monster_factory
