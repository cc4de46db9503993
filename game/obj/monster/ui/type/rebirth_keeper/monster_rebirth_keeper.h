#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The keeper of the bridge's rebirth, whose look, name, stats and skill come from the bridge's record.
class monster_rebirth_keeper : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

protected:
    engine::ref<unit_model> init_model() const override;
    void init_data(const std::string& in_name, int in_name_sub_type) override;
    bool reset_stat() override;
};

} // namespace packbound::obj
