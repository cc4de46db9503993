#pragma once

#include <vector>

#include "game/obj/reward/logic/reward_data.h"
#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/ui/widgets/reward_cell.h"

#include <optional>

namespace packbound::stages::game::game_ui::gain_reward {

/// One reward that dropped in this run, on the HUD's slot ground; a touch opens its detail. A piece of equipment
/// shows as one piece, and one missing from the table shows no slot and takes no touch.
class gain_reward_item : public reward_cell {
public:
    explicit gain_reward_item(const obj::reward_data& in_reward);

    /// The record its slot shows; null when it has none.
    const obj::reward_data* data() const { return data_ ? &*data_ : nullptr; }

protected:
    void init() override;
    /// Opens the detail of the record it shows; nothing without one.
    void on_click() override;

private:
    friend class gain_reward;

    std::optional<obj::reward_data> data_;
    /// The record as it was handed in: a piece shows a copy of its own, yet the drop is still this one.
    obj::reward_data handed_;
};

/// The rewards that dropped in this run, as small slots that open their details.
class gain_reward : public ui_sprite {
public:
    /// Adds a cell; false before the first reset, for null and for a record that a cell already shows.
    bool add_item(const obj::reward_data* in_reward);
    bool reset();

private:
    /// The cells in the order made; none before the first reset.
    std::optional<std::vector<engine::ref<gain_reward_item>>> item_vec_;
};

} // namespace packbound::stages::game::game_ui::gain_reward
