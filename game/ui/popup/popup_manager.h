#pragma once

namespace packbound::ui::popup {

/// The older popups, which turn the game's touch off while one shows. This edition has none.
struct popup_manager {
    static constexpr int showing_popup_count() { return 0; }
};

} // namespace packbound::ui::popup
