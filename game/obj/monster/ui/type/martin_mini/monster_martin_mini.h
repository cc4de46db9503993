#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// It crouches for a second, runs in and bursts with its first hit.
class monster_martin_mini : public monster::monster {
public:
    using monster::monster;

protected:
    engine::ref<unit_model> init_model() const override;

public:
    bool start_move() override;

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
    void on_dispose() override;

private:
    timeout_obj run_timer_;
};

} // namespace packbound::obj
