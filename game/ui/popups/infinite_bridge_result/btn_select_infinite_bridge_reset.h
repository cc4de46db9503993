#pragma once

#include "game/ui/popups/pause/btn_select.h"

namespace packbound::ui::popups {

/// Leaves the bridge for its entry screen in the hub, where a floor can be moved to or reserved.
class btn_select_infinite_bridge_reset : public btn_select {
public:
    explicit btn_select_infinite_bridge_reset(const engine::texture_atlas* in_atlas)
        : btn_select(btn_select_enum::TYPE_INFINITE_BRIDGE_RESET, in_atlas) {}

protected:
    void init(const engine::texture_atlas* in_atlas) override;
    void onClick() override;
};

} // namespace packbound::ui::popups
