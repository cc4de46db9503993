#pragma once

#include "engine/runtime/singleton.h"
#include "game/platform/iplatform.h"
#include "game/platform/platform_enum.h"

namespace packbound::platform {

/// Makes the implementation of a platform type.
struct platform_factory {
    /// Null for a type that has none.
    static engine::ref<iplatform> create(int in_type);
};

/// Holds the social platform in use.
class platform_mgr : public engine::singleton<platform_mgr> {
public:
    bool set_platform_using_factory(int in_type);
    bool set_platform(int in_type, iplatform* in_platform);

    iplatform* current_platform() const { return current_platform_; }
    int current_platform_type() const { return current_platform_type_; }

private:
    engine::ref<iplatform> current_platform_;
    int current_platform_type_ = platform_enum::TYPE_NONE;
};

} // namespace packbound::platform
