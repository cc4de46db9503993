#pragma once

#include "game/ui/popup/args/notice_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// The toast: one line in a strip that fades in, stays a moment and goes, taking no touches.
class notice : public popup_with<notice_arg> {
public:
    static constexpr int POSITION_TOP = 0;
    static constexpr int POSITION_BTM = 1;
    static constexpr int POSITION_CENTER = 2;

    notice();

    bool show(popup_arg in_arg = {}) override;
    /// Refused while the notice still fades in: it tells of the very change that a cloud answer closes it for, and has
    /// not been read yet. Its own timed hide always goes.
    bool hide(bool in_use_tween = true) override;

protected:
    /// A toast comes and goes over whatever is on the screen: it loads without the circle.
    void init() override {
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/notice/notice");
    }
    void init_contents() override;

private:
    double top_edge() const;

    /// Null without the atlas.
    engine::ref<engine::image> strip_;
    engine::ref<engine::text_field> txt_;
    timeout_obj timed_hide_;
};

} // namespace packbound
