#pragma once

#include "game/obj/monster/ui/monster.h"

// The monsters that speak every few seconds while they fight.
namespace packbound::obj {

/// Speaks louder than the others. How it takes a cloak is the monster's rule.
class monster_miguel : public monster::monster {
public:
    using monster::monster;

    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;
};

/// Rattles its bones.
class monster_skeleton : public monster::monster {
public:
    using monster::monster;

    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;
};

/// It also roars as its skill begins.
class monster_beast : public monster::monster {
public:
    using monster::monster;

    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;

public:
    bool ani_skill() override;
};

/// Grumbles as it goes.
class monster_brannox : public monster::monster {
public:
    monster_brannox(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_BRANNOX, in_level, in_type, in_owner) {}

    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;
};

} // namespace packbound::obj
