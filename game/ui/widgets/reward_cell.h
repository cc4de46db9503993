#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound {

/// A reward of a run on a button, with its amount when that is more than one.
class reward_cell : public engine::sprite {
public:
    /// The cell is as large as its background. A cell that is given reward after reward keeps one count text, hidden
    /// for an amount of one or less; otherwise the count is written only for an amount above one.
    reward_cell(engine::texture* in_background, engine::callback<> in_on_click, bool in_keeps_count = false);

    /// False when the reward has no slot to show.
    bool set_reward(const obj::reward_data& in_reward);

protected:
    /// A cell whose touch is its own `on_click`.
    explicit reward_cell(engine::texture* in_background);
    /// What a touch on the cell does; nothing here.
    virtual void on_click() {}
    void on_dispose() override;

private:
    void build(engine::texture* in_background, engine::callback<> in_on_click, bool in_keeps_count);

    engine::ref<engine::button> btn_;
    engine::ref<engine::sprite> holder_;
    /// Null unless the cell keeps its count.
    engine::ref<engine::text_field> txt_count_;
    engine::rect box_;
};

} // namespace packbound
