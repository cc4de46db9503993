#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// It strikes only as its staff comes to rest, at the end of its idle.
class monster_skeleton_king : public monster::monster {
public:
    monster_skeleton_king(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_SKELETON_KING, in_level, in_type, in_owner) {}

protected:
    engine::ref<unit_model> init_model() const override;
    bool add_event_model() override;
    bool remove_event_model() override;

public:
    bool is_attack_cooltime_ok() const override;
};

} // namespace packbound::obj
