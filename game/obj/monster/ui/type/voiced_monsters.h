#pragma once

#include "game/obj/monster/ui/monster.h"
#include "game/sound/sound_enum.h"

namespace packbound::obj {

/// A monster that speaks every few seconds while it fights.
class monster_voiced : public monster::monster {
public:
    monster_voiced(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner, int in_sound,
                   double in_volume = USUAL_VOLUME)
        : monster(in_id, in_index, in_level, in_type, in_owner), sound_(in_sound), volume_(in_volume) {}

    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;

private:
    /// The sound service's own volume.
    static constexpr double USUAL_VOLUME = 0.7;

    void start_countdown();

    int sound_;
    double volume_;
};

/// Speaks louder than the others. How it takes a cloak is the monster's rule.
class monster_miguel : public monster_voiced {
public:
    monster_miguel(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner)
        : monster_voiced(in_id, in_index, in_level, in_type, in_owner, sound_enum::SOUND_MONSTER_MIGUEL_NORMAL,
                         VOLUME) {}

private:
    static constexpr double VOLUME = 2;
};

/// Rattles its bones.
class monster_skeleton : public monster_voiced {
public:
    monster_skeleton(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner)
        : monster_voiced(in_id, in_index, in_level, in_type, in_owner, sound_enum::SOUND_MONSTER_SKELETON_NORMAL) {}
};

/// Grumbles as it goes.
class monster_brannox : public monster_voiced {
public:
    monster_brannox(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_voiced(in_id, monster_enum::INDEX_BRANNOX, in_level, in_type, in_owner,
                         sound_enum::SOUND_MONSTER_BRANNOX_NORMAL) {}
};

/// It also roars as its skill begins.
class monster_beast : public monster_voiced {
public:
    monster_beast(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner)
        : monster_voiced(in_id, in_index, in_level, in_type, in_owner, sound_enum::SOUND_MONSTER_BEAST_NORMAL) {}

    bool ani_skill() override;
};

} // namespace packbound::obj
