#include "game/platform/platform_mgr.h"

#include "game/platform/concrete_class/platform_fb.h"
#include "game/platform/concrete_class/platform_none.h"

namespace packbound::platform {

engine::ref<iplatform> platform_factory::create(int in_type) {
    if (in_type == platform_enum::TYPE_NONE) return engine::make<concrete_class::platform_none>();
    if (in_type == platform_enum::TYPE_FACEBOOK) return engine::make<concrete_class::platform_fb>();
    return nullptr;
}

bool platform_mgr::set_platform_using_factory(int in_type) {
    current_platform_ = platform_factory::create(in_type);
    return set_platform(in_type, current_platform_);
}

bool platform_mgr::set_platform(int in_type, iplatform* in_platform) {
    if (!in_platform) return false;
    current_platform_ = in_platform;
    current_platform_type_ = in_type;
    return true;
}

} // namespace packbound::platform
