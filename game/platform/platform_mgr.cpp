/*
 * Installs the platform that the game talks to, either built from a type number or handed over
 * ready-made. The manager owns the object, and installing another one destroys it, so a pointer
 * from current_platform() must not be kept across a change.
 */
#include "game/platform/platform_mgr.h"

#include "game/platform/concrete_class/platform_fb.h"
#include "game/platform/concrete_class/platform_none.h"

namespace packbound::platform {

std::unique_ptr<iplatform> platform_factory::create(unsigned in_type) const {
    if (in_type == platform_enum::TYPE_NONE) return std::make_unique<concrete_class::platform_none>();
    if (in_type == platform_enum::TYPE_FACEBOOK) return std::make_unique<concrete_class::platform_fb>();
    return nullptr;
}

bool platform_mgr::set_platform_using_factory(unsigned in_type) {
    current_platform_ = factory_.create(in_type);
    if (!current_platform_) return false;
    current_platform_type_ = in_type;
    return true;
}

bool platform_mgr::set_platform(unsigned in_type, std::unique_ptr<iplatform> in_platform) {
    // The check comes before the move, so a null argument leaves the platform and type in use
    // untouched.
    if (!in_platform) return false;
    current_platform_ = std::move(in_platform);
    current_platform_type_ = in_type;
    return true;
}

} // namespace packbound::platform
