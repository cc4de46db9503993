#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

namespace packbound::obj {

namespace reward::ui {
class reward_list;
}
using reward::ui::reward_list;

/// A box on the field that offers gold for an advert. No mode shows it, and either answer only takes it away.
class reward_after_ad : public engine::sprite {
public:
    explicit reward_after_ad(reward_list* in_owner) : owner_(in_owner) {}

    /// Stops listening and lets its picture go.
    bool clear();

protected:
    void init() override;

private:
    void on_touch(const engine::touch_event& in_touch);
    void on_answer();

    engine::ref<engine::image> img_;
    /// What it offered last; it keeps that when the stage names no gold box.
    int gold_ = 0;
    engine::weak<reward_list> owner_;
};

} // namespace packbound::obj
