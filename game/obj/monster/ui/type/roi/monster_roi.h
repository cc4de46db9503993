#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// A martin ball fights beside him, and his skill throws two martin bombs.
class monster_roi : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

    bool reset() override;

protected:
    engine::ref<unit_model> init_model() const override;
    bool use_skill() override;
};

} // namespace packbound::obj
