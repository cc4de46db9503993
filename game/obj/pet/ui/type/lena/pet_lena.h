#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj {

class obj_slime;

/// She hits nobody herself: her attack throws the slime that she carries, one at a time, and her skill a pack of red
/// ones.
class pet_lena : public pet::pet {
public:
    explicit pet_lena(int in_id);
    ~pet_lena() override;

protected:
    void init() override;
    bool add_event() override;
    bool remove_event() override;

public:
    bool show_back() override;
    bool show_front() override;
    bool attack(unit* in_target) override;

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
    bool use_skill() override;

public:
    bool ani_skill() override;

protected:
    void on_dispose() override;

private:
    void on_game_obj_dead(int in_index);

    engine::ref<obj_slime> slime_;
};

} // namespace packbound::obj
