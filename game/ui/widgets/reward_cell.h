#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound {

/// A reward of a run on a button, with its amount when that is more than one.
class reward_cell : public engine::sprite {
public:
    /// The cell is as large as its background.
    reward_cell(engine::texture* in_background, engine::callback<> in_on_click);

    /// False when the reward has no slot to show.
    bool set_reward(const obj::reward_data& in_reward);

protected:
    /// A cell whose touch is its own `on_click`.
    explicit reward_cell(engine::texture* in_background);
    /// What a touch on the cell does; nothing here.
    virtual void on_click() {}

private:
    void build(engine::texture* in_background, engine::callback<> in_on_click);

    engine::ref<engine::button> btn_;
    engine::ref<engine::sprite> holder_;
    engine::rect box_;
};

} // namespace packbound
