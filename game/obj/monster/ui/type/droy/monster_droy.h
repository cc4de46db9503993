/*
 * Declares a monster whose index is fixed by its constructor, with overrides that give it its own
 * figure and extend the base set-up.
 */
#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The lord of the fire mountain.
class monster_droy : public monster_hero_type {
public:
    monster_droy(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_hero_type(in_id, monster_enum::INDEX_DROY, in_level, in_type, in_owner) {}

protected:
    engine::ref<unit_model> init_model() const override;
    void init() override;
};

} // namespace packbound::obj
