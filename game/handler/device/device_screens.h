#pragma once

#include "engine/vexel/sprite.h"

namespace packbound::handler::device {

/// Shows for the desktop's stand-ins what a phone's services show themselves: the two record lists and the advert.
class device_screens : public engine::object {
public:
    /// Opens one of the two record lists; false for another id.
    static bool show_list(unsigned in_id);

protected:
    void init() override;

private:
    void show_placard();

    engine::ref<engine::sprite> placard_;
};

} // namespace packbound::handler::device
