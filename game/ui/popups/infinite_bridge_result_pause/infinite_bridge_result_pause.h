#pragma once

#include "game/ui/popups/pause/pause.h"

namespace packbound::ui::popups {

/// The bridge's pause between fights, over the lobby or a floor's result: resume, go home, the sound switches and
/// the way to the bridge's entry screen.
class infinite_bridge_result_pause : public pause_abstract {
protected:
    std::vector<engine::ref<btn_select>> make_toggles() const override;
    std::string_view title() const override { return "option"; }
    const char* icon() const override { return "option"; }
    /// Nothing is at stake between fights: every cleared floor is paid already.
    bool has_warning() const override { return false; }
    bool hides_before_choice() const override { return true; }
    void onHide() override;
    engine::callback<> resume_action() const override { return {}; }
    engine::callback<> leave_action() const override;
};

} // namespace packbound::ui::popups
