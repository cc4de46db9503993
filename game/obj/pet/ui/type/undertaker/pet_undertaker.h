#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj {

class obj_coffin;

/// It revives the hero or a pet out of its coffin, which shows while the skill is ready, and keeps its skill ready
/// until somebody has fallen.
class pet_undertaker : public pet::pet {
public:
    explicit pet_undertaker(int in_id);
    ~pet_undertaker() override;

protected:
    void init() override;

public:
    bool reset() override;

protected:
    bool use_skill() override;

public:
    bool check_use_skill() override;
    bool set_skill_state() override;
    void show() override;
    void hide() override;

protected:
    void on_dispose() override;

private:
    engine::ref<obj_coffin> coffin_;
};

} // namespace packbound::obj
