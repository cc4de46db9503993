#pragma once

#include <vector>

#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::drive {

/// What the driver and the tests read of the popup manager beyond what the game asks of it.
struct popup_lookup {
    /// The screen of an id, in whatever state; null when it does not exist.
    static ui::popup::vexel::popup* get_popup(unsigned in_id) { return manager().fetch_popup(in_id, false); }

    /// The ids whose screens show, in drawing order: topmost last.
    static std::vector<unsigned> showing_ids() {
        std::vector<unsigned> ids;
        for (const auto& layer : layer_manager::getInstance().children()) {
            for (const auto& child : layer->as_container()->children()) {
                const auto* const screen = dynamic_cast<const ui::popup::vexel::popup*>(child.get());
                if (screen && manager().is_show(id_of(*screen))) ids.push_back(id_of(*screen));
            }
        }
        return ids;
    }

    /// Takes a screen of a test's own as the id's live one, on the id's layer. False, and it is not taken, while one
    /// is live.
    static bool adopt(unsigned in_id, ui::popup::vexel::popup* in_screen) {
        ui::popup::vexel::popup_manager& popups = manager();
        if (!in_screen || popups.fetch_popup(in_id, false)) return false;
        popups.add_to_layer(in_id, in_screen, ui::popup::vexel::popup_layer(in_id));
        return true;
    }

private:
    static ui::popup::vexel::popup_manager& manager() { return ui::popup::vexel::popup_manager::getInstance(); }
};

} // namespace packbound::drive
