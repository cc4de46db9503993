#pragma once

#include "engine/vexel/image.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/reward_obj/reward_obj_abstract.h"

namespace packbound {

class reward_slot_abstract;

/// A pet on offer, large: its reward slot with a question mark. A touch that ends on the slot opens the pet's view.
class reward_obj_pet : public reward_obj_abstract {
public:
    explicit reward_obj_pet(const obj::reward_data& in_reward) : reward_(in_reward) {}

    /// The reward it shows.
    const obj::reward_data& reward() const { return reward_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    void show_detail();

    obj::reward_data reward_;
    engine::ref<reward_slot_abstract> slot_;
    engine::ref<engine::image> img_question_;
};

/// The same preview, for a pet shown by its skeleton; it opens the same view.
class reward_obj_pet_skeleton : public reward_obj_pet {
public:
    using reward_obj_pet::reward_obj_pet;
};

} // namespace packbound
