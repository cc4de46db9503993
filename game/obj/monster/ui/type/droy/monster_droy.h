#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The lord of the fire mountain.
class monster_droy : public monster_hero_type {
public:
    explicit monster_droy(const monster_args& in_args) : monster_hero_type(in_args.of_row(monster_enum::INDEX_DROY)) {}

protected:
    engine::ref<unit_model> init_model() const override;
    void init() override;
};

} // namespace packbound::obj
