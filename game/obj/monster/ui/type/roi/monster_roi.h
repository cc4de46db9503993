#pragma once

#include "game/obj/monster/ui/type/hero_types.h"

namespace packbound::obj {

/// A martin ball fights beside him, and his skill throws two martin bombs.
class monster_roi : public monster::monster {
public:
    monster_roi(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster::monster(in_id, monster_enum::INDEX_ROI, in_level, in_type, in_owner) {}

protected:
    /// A hero's skeleton, from the characters' folder.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override;
    engine::ref<unit_model> init_model() const override;

public:
    bool reset() override;

protected:
    bool use_skill() override;
};

} // namespace packbound::obj
