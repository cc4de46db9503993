#pragma once

#include "engine/runtime/timer.h"
#include "engine/vexel/sprite.h"
#include "game/ui/kit.h"

namespace packbound::contents::shop::goods::list {

/// A button that offers one rewarded advert of a type. While the advert rests it counts the time down, and every
/// button of the same type follows the same stored end.
class btn_ad : public engine::sprite {
public:
    /// On the picture it is given, at the picture's own size, which keeps its look while disabled: only the caption
    /// tells the states apart. Its user places it.
    btn_ad(engine::texture* in_texture, bool in_need_online);

    /// Starts following the advert type.
    void show(int in_ad_type);
    void hide();
    /// Reads the rest again; true.
    bool refresh();
    /// Stops the count and the listening; true.
    bool reset();
    /// Enables or disables the inner button.
    void enabled(bool in_enabled);

protected:
    void on_dispose() override;

private:
    int ad_type_ = -1;
    engine::ref<kit::button> btn_;
    engine::ref<engine::text_field> txt_;
    engine::timer_id timer_ = 0;
    bool is_listening_ = false;
    /// Recorded for the screens that place it; the button acts the same either way.
    [[maybe_unused]] bool need_online_;
};

} // namespace packbound::contents::shop::goods::list

namespace packbound::contents::shop {
/// Every row of the shop that offers an advert places this one.
using goods::list::btn_ad;
} // namespace packbound::contents::shop
