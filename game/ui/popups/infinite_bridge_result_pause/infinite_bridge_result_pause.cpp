#include "game/ui/popups/infinite_bridge_result_pause/infinite_bridge_result_pause.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/infinite_bridge_result/btn_select_infinite_bridge_reset.h"

namespace packbound::ui::popups {

// The box is gone by the time it leaves, so the game holds the step.
engine::callback<> infinite_bridge_result_pause::leave_action() const {
    return {&game_manager::getInstance(), [] { game_manager::getInstance().dispatch_event(EventIDManager::BACK); }};
}

std::vector<engine::ref<btn_select>> infinite_bridge_result_pause::make_toggles() const {
    return {engine::make<btn_select_bgm>(atlas_), engine::make<btn_select_sound>(atlas_),
            engine::make<btn_select_infinite_bridge_reset>(atlas_)};
}

void infinite_bridge_result_pause::onHide() {
    pause_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
