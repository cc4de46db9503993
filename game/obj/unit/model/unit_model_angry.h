#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// A figure with a second idle for when it is angry.
class unit_model_angry : public unit_model {
public:
    static constexpr const char* ANI_NORMAL_ANGRY = "normal_angry";

    using unit_model::unit_model;

    bool is_angry_mode() const { return is_angry_mode_; }
    void is_angry_mode(bool in_value) { is_angry_mode_ = in_value; }
    /// While angry the angry idle; the plain one when the skeleton lacks it or refuses it because it plays already.
    bool ani_idle() override { return (is_angry_mode_ && start_ani(ANI_NORMAL_ANGRY)) || unit_model::ani_idle(); }

private:
    bool is_angry_mode_ = false;
};

} // namespace packbound::obj
