#pragma once

#include "engine/runtime/singleton.h"
#include "game/platform/iplatform.h"
#include "game/platform/platform_enum.h"

#include <memory>

namespace packbound::platform {

/// Makes the implementation of a platform type.
struct platform_factory {
    /// Null for a type that has none.
    std::unique_ptr<iplatform> create(unsigned in_type) const;
};

/// Holds the social platform in use.
class platform_mgr : public engine::singleton<platform_mgr> {
public:
    bool set_platform_using_factory(unsigned in_type);
    bool set_platform(unsigned in_type, std::unique_ptr<iplatform> in_platform);

    iplatform* current_platform() const { return current_platform_.get(); }
    unsigned current_platform_type() const { return current_platform_type_; }

private:
    platform_factory factory_;
    std::unique_ptr<iplatform> current_platform_;
    unsigned current_platform_type_ = platform_enum::TYPE_NONE;
};

} // namespace packbound::platform
