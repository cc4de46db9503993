#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_factory.h"

#include <optional>
#include <vector>

namespace packbound::stages {
class stage_ingame_abstract;
}

namespace packbound::obj {
class reward_abstract;
class reward_after_ad;
} // namespace packbound::obj

namespace packbound::obj::reward::ui {

/// The layer of coins and prizes that lie on the field. They are only pictures: each was recorded when it dropped.
class reward_list : public engine::sprite {
public:
    /// The battle stage whose field it lies on; at each touch its brain says which drops open their popup.
    explicit reward_list(stages::stage_ingame_abstract* in_owner) : owner_(in_owner) {}

    /// Throws a drop to its place, or fades it in when it starts there. False for one that has no picture. The
    /// additional record is the piece, the rebirth piece or the cube of those rewards.
    bool make(int in_reward_type, int in_reward_index, double in_reward_value, double in_start_x, double in_start_y,
              double in_dest_x, double in_dest_y, engine::ref<engine::object> in_additional_data = {});
    /// That many landing spots, each from 0 to 4.
    static std::vector<int> make_dest_vec(int in_count);

    /// Clears a drop and takes it off the field; false when it is not there.
    bool remove_item(reward_abstract* in_drop);
    /// Removes every drop at once, without its parting effect; false when there is none.
    bool reset_item_vec();
    /// The drops stay; true.
    bool reset() {
        clear_reward_after_ad();
        return true;
    }
    /// Removes every drop and, when asked, the advert box, and forgets the stage: the layer is not used again.
    bool clear(bool in_need_clear_reward_after_ad = true);

    // The advert box, which no mode shows.
    void init_reward_after_ad();
    bool show_reward_after_ad(double in_x, double in_y);
    /// False when there is none.
    bool clear_reward_after_ad();

    /// The drops, oldest first.
    std::vector<reward_abstract*> data() const;
    stages::stage_ingame_abstract* owner() const { return owner_; }
    /// Null until it is made, and once it is cleared.
    obj::reward_after_ad* reward_after_ad() const;

private:
    stages::stage_ingame_abstract* owner_;
    /// The drops on the field, in the order they were made.
    std::vector<engine::ref<reward_abstract>> data_;
    std::optional<reward_factory> factory_{std::in_place};
    engine::weak<obj::reward_after_ad> reward_after_ad_;
};

} // namespace packbound::obj::reward::ui

namespace packbound::obj {
using reward::ui::reward_list;
} // namespace packbound::obj
