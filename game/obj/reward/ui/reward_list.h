#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"

#include <functional>
#include <vector>

namespace packbound::obj {

class reward_abstract;
class reward_after_ad;

/// The layer of coins and prizes that lie on the field. They are only pictures: each was recorded when it dropped.
class reward_list : public engine::sprite {
public:
    /// That much gold has reached the HUD's counter.
    static constexpr engine::event<int> EVENT_GOLD_ARRIVED{"event_gold_arrived"};

    /// The battle says, at each touch, which drops open their popup.
    explicit reward_list(std::function<int()> in_take_reward_mode)
        : take_reward_mode_(std::move(in_take_reward_mode)) {}

    /// Throws a drop to its place, or fades it in when it starts there. False for one that has no picture.
    bool make(const reward_data& in_reward, position in_start, position in_dest);
    /// That many landing spots, each from 0 to 4.
    static std::vector<int> make_dest_vec(int in_count);

    /// The drops, oldest first.
    std::vector<reward_abstract*> data() const;
    int take_reward_mode() const { return take_reward_mode_(); }
    /// Removes every drop at once, without its parting effect; false when there is none.
    bool reset_item_vec();
    /// The drops stay.
    void reset() { clear_reward_after_ad(); }

    // The advert box, which no mode shows.
    void init_reward_after_ad();
    bool show_reward_after_ad(double in_x, double in_y);
    /// False when there is none.
    bool clear_reward_after_ad();

private:
    std::function<int()> take_reward_mode_;
    engine::weak<reward_after_ad> reward_after_ad_;
};

} // namespace packbound::obj
