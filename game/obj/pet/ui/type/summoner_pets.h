#pragma once

#include "game/obj/pet/ui/pet.h"

// The pets whose skill calls field objects to the player's side.
namespace packbound::obj {

/// It builds towers to its right and left, and its cube may add a double arrow launcher.
class pet_akadi : public pet::pet {
public:
    explicit pet_akadi(int in_id) : pet(in_id, pet_enum::INDEX_AKADI) {}

protected:
    bool use_skill() override;

public:
    bool ani_skill() override;

protected:
    bool refresh_equipment_sub() override;
};

/// She calls two ghosts that take the look of a teammate.
class pet_arina : public pet::pet {
public:
    explicit pet_arina(int in_id) : pet(in_id, pet_enum::INDEX_ARINA) {}

protected:
    bool use_skill() override;

public:
    bool ani_skill() override;
};

/// It raises skeletons as it first sets off, and archers with its skill.
class pet_skeleton_master : public pet::pet {
public:
    explicit pet_skeleton_master(int in_id) : pet(in_id, pet_enum::INDEX_SKELETON_MASTER) {}

protected:
    bool use_skill() override;

public:
    bool reset() override;
    bool start_move() override;

protected:
    void on_dispose() override;

private:
    bool did_make_skeleton_ = false;
};

} // namespace packbound::obj
