#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"

#include <cstdint>
#include <string>

namespace packbound::obj {

class reward_list;

/// One thing that lies on the field. Taking it grants nothing: it rises and fades, and may tell what it was.
class reward_abstract : public engine::sprite {
public:
    reward_abstract(reward_list* in_owner, reward_data in_reward);

    int type() const { return reward_.type(); }
    int index() const { return reward_.index(); }
    int value() const;
    /// False for a drop that has no picture.
    bool is_init_ok() const { return is_init_ok_; }

    /// Takes it after the delay; outside the ordinary mode it also opens its popup. False when it is taken already.
    bool touch_reward(double in_delay, int in_take_reward_mode);
    // The two ways to arrive; each stops what the drop was doing.
    bool alpha_ani();
    bool move_to(position in_dest);
    /// Stops it taking touches and moving, and forgets its reward and its layer.
    virtual bool clear();

protected:
    /// Answers whether there is anything to show.
    virtual bool make_picture() = 0;
    virtual void hide_effect(double in_delay);
    /// Asks the layer to take the drop off the field; without one it stays.
    virtual void onCompleteHideEffect();
    virtual void show_notice() const {}
    /// Answers whether the battle should wait for what it opened.
    virtual bool show_detail_popup(int in_take_reward_mode) const;

    /// Counts its value into the HUD's gold counter.
    void count_gold() const;
    /// A toast at the top of the screen, for two seconds.
    static void show_notice_popup(std::string in_text, std::uint32_t in_txt_color = 0xFFFFFF);

    reward_data reward_;

private:
    void init() final;

    engine::weak<reward_list> owner_;
    bool is_init_ok_ = false;
    bool is_hiding_ = false;
};

} // namespace packbound::obj
