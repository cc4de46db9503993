#pragma once

#include "engine/vexel/sprite.h"
#include "game/ui/popups/boss_dungeon_lobby/pet_arrow.h"

#include <cstdint>
#include <optional>

namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj
namespace packbound::stages::world::ui::stat {
class stat;
}

namespace packbound::ui {

/// Lets touches reach the hero and the team's pets on the field, and the reserve's too when asked, or stops them.
void set_team_touchable(bool in_touchable, bool in_with_reserve = true);

/// The lobbies' way with the party on the field: a first touch turns a fighter round under the dark layer and shows
/// its stats, a second opens the character screen for it, and arrows beside a pet exchange it for another owned one.
/// In a duel the two duellists are picked instead: each shows its stats level with itself, in its side's colour, and a
/// second touch opens its duel view.
class team_picker {
public:
    /// Where the panel stands, and in which colour, for the duel's hero and its opponent.
    struct duel_sides {
        double hero_y;
        std::uint32_t hero_color;
        double enemy_y;
        std::uint32_t enemy_color;
    };

    /// The unit that a lobby has selected, which the lobby holds.
    struct selection {
        engine::weak<obj::unit::unit> unit;
        /// A unit was selected and not yet let go; it holds while the unit itself has left the field.
        bool is_held = false;
    };

    /// The panel, the pet arrows and the selection are the lobby's own; the lobby says when the arrows are heard. With
    /// a lift the panel follows the touched unit, that far above it; without one it stays where the lobby put it.
    team_picker(engine::display_object* in_lobby, stages::world::ui::stat::stat* in_stat, selection& io_selected,
                popups::boss_dungeon_lobby::pet_arrow* in_pet_arrow, std::optional<double> in_stat_lift = {});
    team_picker(stages::world::ui::stat::stat* in_stat, selection& io_selected, const duel_sides& in_duel);

    /// Starts or stops hearing the pet arrows' changes.
    void listen_to_arrows(bool in_listen);
    /// The lobby shows the arrows once more when they have taken a pet, after their own showing.
    void show_accepted_arrows(bool in_show) { shows_accepted_arrows_ = in_show; }

    void select(obj::unit::unit* in_unit);
    /// Lets the selection go; the dark layer and the panel only when asked, so that a new selection does not flicker.
    /// Nothing happens without a selection.
    void unselect(bool in_hide_dark_layer);

private:
    /// Shows a duellist's stats; false for a unit that is neither.
    bool show_duellist(obj::unit::unit* in_unit);
    /// Selects the pet that the arrows brought in, on the field or in the reserve.
    void on_change_pet(int in_pet_index);

    stages::world::ui::stat::stat* stat_;
    selection& selected_;
    std::optional<double> stat_lift_;
    std::optional<duel_sides> duel_;
    engine::weak<popups::boss_dungeon_lobby::pet_arrow> pet_arrow_;
    engine::weak<engine::display_object> lobby_;
    bool shows_accepted_arrows_ = false;
};

} // namespace packbound::ui
