#pragma once

#include "game/ui/common/panel_popup.h"

#include <string>
#include <vector>

namespace packbound::handler::device {

/// A list of what the local game service has recorded for the player.
class record_list : public panel_popup {
protected:
    struct row {
        /// A frame of the list's atlas.
        const char* icon;
        const char* name;
        /// Shown on the right; without one, a tick or a lock is.
        std::string value;
        bool is_reached;
    };

    void build(const char* in_title, const std::vector<row>& in_rows);

private:
    void init() override;
    /// Both lists close for good.
    void onHide() override;
    void add_row(const row& in_row, engine::rect in_box);
};

/// The best score on each ranking board.
class leaderboard_list : public record_list {
    void init_contents() override;
};

/// The achievements, locked and unlocked.
class achievement_list : public record_list {
    void init_contents() override;
};

} // namespace packbound::handler::device
