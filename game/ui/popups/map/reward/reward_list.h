#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::map::reward {

/// One reward's cell: the shared ground with the reward's slot on it; an empty cell holds nothing.
using record = std::optional<obj::reward_data>;

/// The row of what a stage can still give.
class list : public list_view<record> {
public:
    using list_view::list_view;
    /// Shows what that stage still gives, at least five cells; false, and nothing changes, without the stage or its
    /// reward row.
    bool set_data(int in_level, int in_stage);
};

/// What the selected stage can still give: a titled row of cells that open their rewards' details.
class reward_list : public engine::sprite {
public:
    /// Keeps its cells when the stage or its reward row is missing.
    void refresh(int in_level, int in_stage);
    /// Its row takes touches and scrolls only while the map hears its own events.
    bool add_event();
    bool remove_event();

protected:
    void init() override;

private:
    void show_reward(int in_position);

    // An empty cell holds nothing.
    engine::ref<list> list_;
};

} // namespace packbound::ui::popups::map::reward
