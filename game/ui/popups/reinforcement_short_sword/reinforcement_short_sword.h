#pragma once

#include "game/ui/popups/reinforcement_short_sword/type/type.h"

namespace packbound::ui::popups {

namespace reinforcement_short_sword {

/// A short sword made only to be a reinforcement's material.
class reinforcement_short_sword : public popup_taking<reinforcement_short_sword_arg, panel_popup> {
protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    void on_dispose() override;
    /// The index is kept before the show, so that the build's own later show without an argument still knows it.
    void set_arg(const reinforcement_short_sword_arg& in_arg) override;

private:
    /// Fills the card at every show: the body is made once, for the card's life.
    void set_info();

    /// The sword shown, -1 until shown.
    int equipment_index_ = -1;
    engine::ref<engine::button> btn_close_;
    engine::ref<type::type_abstract> type_obj_;
};

} // namespace reinforcement_short_sword

} // namespace packbound::ui::popups
