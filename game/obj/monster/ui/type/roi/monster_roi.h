#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// A martin ball fights beside him, and his skill throws two martin bombs.
class monster_roi : public monster_hero_type {
public:
    explicit monster_roi(const monster_args& in_args) : monster_hero_type(in_args.of_row(monster_enum::INDEX_ROI)) {}

protected:
    engine::ref<unit_model> init_model() const override;

public:
    bool reset() override;

protected:
    bool use_skill() override;
};

} // namespace packbound::obj
