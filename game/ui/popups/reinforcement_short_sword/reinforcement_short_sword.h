#pragma once

#include "game/ui/popups/reinforcement_short_sword/type/type.h"

namespace packbound::ui::popups {

namespace reinforcement_short_sword {

/// A short sword made only to be a reinforcement's material.
class reinforcement_short_sword : public forge_card<reinforcement_short_sword_arg> {
public:
    bool show(popup_arg in_arg = {}) override;

private:
    /// Fills the card at every show: the body made once, and what it shows of the argument.
    void set_info();
    void onHide() override;
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

    engine::ref<engine::button> btn_close_;
    /// The sword's body, made at the first show for the card's life.
    engine::ref<type::type_abstract> type_obj_;
};

} // namespace reinforcement_short_sword

} // namespace packbound::ui::popups
