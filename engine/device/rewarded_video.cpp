/*
 * Runs a pretend advert on a timer, with is_playing_ set from the accepted call until the end.
 */
#include "engine/device/rewarded_video.h"

#include "engine/runtime/host.h"
#include "engine/runtime/timer.h"

namespace engine::device {

native_value rewarded_video::call(std::string_view in_name, const native_arguments& in_arguments) {
    const bool wants_to_show = in_name == "unity_ads" && in_arguments.get<bool>(2);
    // The exchange tests and sets the flag at once, so a second request during an advert is
    // dropped.
    if (!wants_to_show || std::exchange(is_playing_, true)) return {};
    post({this, [this] { dispatch_event(BEGAN); }});
    set_timeout({this, &rewarded_video::finish}, SECONDS * 1000);
    return {};
}

void rewarded_video::finish() {
    // Cleared before ENDED, so a listener can already request another advert.
    is_playing_ = false;
    dispatch_event(ENDED);
    notify("unity_ads", "ok");
}

void press_back_key() {
    if (!rewarded_video::getInstance().is_playing()) host::getInstance().dispatch_event(host::BACK_KEY);
}

} // namespace engine::device
