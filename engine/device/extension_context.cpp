#include "engine/device/extension_context.h"

#include "engine/device/common_services.h"
#include "engine/device/game_service.h"
#include "engine/device/rewarded_video.h"
#include "engine/runtime/timer.h"

namespace engine::device {

void extension_context::notify(std::string in_code, std::string in_level) {
    // The texts are moved into the closure because it runs after notify has returned, when the
    // parameters are gone.
    post({this,
          [this, code = std::move(in_code), level = std::move(in_level)] { dispatch_event(STATUS, code, level); }});
}

extensions::extensions() {
    install(COMMON, &common_services::getInstance());
    install(GAME_SERVICE, &game_service::getInstance());
    install(REWARDED_VIDEO, &rewarded_video::getInstance());
    // The social network is only ever initialised.
    install(SOCIAL, make<extension_context>());
}

} // namespace engine::device
