#pragma once

#include "game/com/orvel/unityads.h"

namespace packbound::handler::unityads {

/// Plays one rewarded video at a time and hands its outcome to the advert manager.
class unityads_handler : public engine::object {
public:
    /// False without the extension's wrapper.
    bool show(const std::string& in_id, const std::string& in_zone, bool in_is_debug, int in_ad_type, int in_show_type);
    /// After every activation: grants a reward earned in the background, or gives up on a video that was left.
    bool take_reserved_reward();

protected:
    void init() override;

private:
    void on_status(const std::string& in_code, const std::string& in_level);
    bool take_reward();

    engine::ref<com::orvel::unityads> ane_;
    /// Its status listener is in place.
    bool did_add_event = false;
    bool did_show_ad = false;
    bool is_reserved_reward = false;
    int ad_type = -1;
    int show_type = -1;
};

} // namespace packbound::handler::unityads
