#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The mini martin's figure, which holds its crouch until it is told to run.
class unit_model_martin_mini : public unit_model {
public:
    static constexpr const char* ANI_RUN_READY = "run ready";

protected:
    /// The pose holds its last frame.
    void onCompleteAni(const std::string& in_name) override {
        if (in_name != ANI_RUN_READY) unit_model::onCompleteAni(in_name);
    }
};

} // namespace packbound::obj
