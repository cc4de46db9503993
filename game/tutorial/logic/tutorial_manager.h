#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "engine/vexel/geometry.h"
#include "game/logic/util/timeout_obj.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/type/type_abstract.h"

#include <optional>

namespace engine {
class display_object;
}

namespace packbound::drive {
struct tutorial_lookup;
}

namespace packbound::tutorial {

class tutorial;
class vexel_mask;

/// Runs one guided sequence at a time over whatever screen shows. It drives no screen: the screens start a tutorial,
/// answer its requests with the place of a control, and advance it when the player uses that control.
class tutorial_manager : public engine::event_dispatcher, public engine::singleton<tutorial_manager> {
    friend struct drive::tutorial_lookup;

    engine::ref<tutorial> view_;
    engine::ref<packbound::tutorial::vexel_mask> mask_;
    unsigned current_type_ = tutorial_enum::TYPE_NONE;
    unsigned current_step_ = 0;
    /// Made with each overlay; `end` cancels its pending call.
    std::optional<timeout_obj> delayed_step_;

public:
    /// What the running tutorial asks of the screens: one of tutorial_enum::STATE_*.
    static constexpr engine::event<int> EVENT_CHANGE_TUTORIAL_STATE{"event_change_tuto_state"};

    /// False while another one runs, and for a type that is recorded or has no steps. The info goes to the step
    /// class unread.
    bool start(int in_type, tutorial_info in_info = nullptr);
    /// Counts the step at once and shows it after the delay. A step that points at a control needs its rectangle.
    /// False until the overlay has loaded.
    bool next_step(double in_delay_ms = 0, std::optional<engine::rect> in_target = {});
    /// Records the running tutorial as done, however far it got.
    bool end();
    bool show(int in_step, std::optional<engine::rect> in_target = {});

    void dispatch_state_change_event(int in_state) { dispatch_event(EVENT_CHANGE_TUTORIAL_STATE, in_state); }
    /// TYPE_NONE asks about any tutorial.
    bool is_playing(int in_type) const {
        return view_ && current_type_ != tutorial_enum::TYPE_NONE &&
               (in_type == tutorial_enum::TYPE_NONE || static_cast<unsigned>(in_type) == current_type_);
    }
    unsigned current_type() const { return current_type_; }
    unsigned current_step() const { return current_step_; }
    packbound::tutorial::vexel_mask* vexel_mask() const { return mask_; }
};

/// What a screen does after the player used the control that the running tutorial points at: it goes on if that
/// tutorial runs; TYPE_NONE stands for any.
bool advance_tutorial(int in_type = tutorial_enum::TYPE_NONE);
/// A screen's answer to a request with one of its controls: the tutorial goes on to point at it, or ends without it.
bool point_tutorial_at(const engine::display_object* in_control);

} // namespace packbound::tutorial
