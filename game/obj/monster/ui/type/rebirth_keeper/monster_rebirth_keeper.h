#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// The keeper of the bridge's rebirth, whose look, name, stats and skill come from the bridge's record.
class monster_rebirth_keeper : public monster::monster {
public:
    monster_rebirth_keeper(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster::monster(in_id, monster_enum::INDEX_REBIRTH_KEEPER, in_level, in_type, in_owner) {}

protected:
    /// A hero's skeleton, from the characters' folder.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override;
    engine::ref<unit_model> init_model() const override;
    void init_data(const std::string& in_name, int in_name_sub_type) override;
    bool reset_stat() override;
};

} // namespace packbound::obj
