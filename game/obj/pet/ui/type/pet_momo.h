#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj {

/// It gives its own life for the hero's, and keeps its skill ready until the hero falls.
class pet_momo : public pet::pet {
public:
    explicit pet_momo(int in_id) : pet(in_id, pet_enum::INDEX_MOMO) {}

protected:
    bool use_skill() override;

public:
    bool set_skill_state() override;
};

} // namespace packbound::obj
