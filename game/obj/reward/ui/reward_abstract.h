#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"

#include <cstdint>
#include <string>

namespace packbound::obj {

namespace reward::ui {
class reward_list;
}
using reward::ui::reward_list;

/// One thing that lies on the field. Taking it grants nothing: it rises and fades, and may tell what it was.
class reward_abstract : public engine::sprite {
public:
    reward_abstract(reward_list* in_owner, int in_type, int in_index, double in_value);

protected:
    /// Builds the picture; a kind that has nothing to show marks itself not ok.
    void init() override {}
    /// Builds the picture, then listens for touches on itself.
    void made() override;

public:
    /// Takes it after the delay: it stops taking touches and rises away. False when it is taken already. The kinds
    /// that open a popup outside the ordinary mode extend it.
    virtual bool touch_reward(double in_delay, int in_take_reward_mode);
    // The two ways to arrive; each stops what the drop was doing.
    bool alpha_ani();
    bool move_to(double in_x, double in_y);

protected:
    virtual void hide_effect(double in_delay);
    /// Asks the layer to take the drop off the field; without one it stays.
    virtual void onCompleteHideEffect();
    /// The reward's detail, shown as taken, while the battle waits.
    virtual void show_detail_popup() const;
    virtual void show_notice() const {}

public:
    /// Lets go of what it shows (its figures leave the skeleton cache), stops it taking touches and moving, and
    /// forgets its reward and its layer.
    virtual bool clear();

    int type() const { return reward_.type(); }
    int index() const { return reward_.index(); }
    int value() const;
    /// False for a drop that has no picture.
    bool is_init_ok() const { return is_init_ok_; }

protected:
    /// A toast at the top of the screen, for two seconds.
    static void show_notice_popup(std::string in_text, std::uint32_t in_txt_color = 0xFFFFFF);

    reward_data reward_;
    bool is_hiding_ = false;
    bool is_init_ok_ = true;
    engine::weak<reward_list> owner_;
};

/// Counts an amount into the gold counter of the HUD of the layer's stage.
void add_to_gold_counter(const reward_list* in_layer, int in_amount);
/// Lets the battle wait for the popup just opened.
void pause_the_battle();

} // namespace packbound::obj
