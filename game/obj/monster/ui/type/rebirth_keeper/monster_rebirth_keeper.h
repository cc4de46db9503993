#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The keeper of the bridge's rebirth, whose look, name, stats and skill come from the bridge's record.
class monster_rebirth_keeper : public monster_hero_type {
public:
    explicit monster_rebirth_keeper(const monster_args& in_args)
        : monster_hero_type(in_args.of_row(monster_enum::INDEX_REBIRTH_KEEPER)) {}

protected:
    engine::ref<unit_model> init_model() const override;
    void init_data(const std::string& in_name, int in_name_sub_type) override;
    bool reset_stat() override;
};

} // namespace packbound::obj
