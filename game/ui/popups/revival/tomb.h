#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups::revival {

/// The tombstone of a fail screen, which bursts when the team is revived.
class tomb : public engine::sprite {
public:
    static constexpr const char* ANI_NORMAL = "normal";
    static constexpr const char* ANI_REBIRTH = "touch";

    void show(double in_x, double in_y);
    void hide();
    /// False when the animation could not start, and so will never end.
    bool ani_rebirth() { return deco_ && deco_->start_ani(ANI_REBIRTH); }
    static constexpr engine::event<> EVENT_REVIVAL_ANI_END{"event_revival_ani_end"};

protected:
    void init() override;
    /// Its skeleton's data leaves the cache with it.
    void on_dispose() override;

private:
    engine::ref<decoration> deco_;
};

} // namespace packbound::ui::popups::revival
