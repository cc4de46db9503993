#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The lord of the fire mountain.
class monster_droy : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

protected:
    void init() override;
    engine::ref<unit_model> init_model() const override;
};

} // namespace packbound::obj
