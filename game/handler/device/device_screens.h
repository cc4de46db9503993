#pragma once

#include "engine/vexel/sprite.h"

namespace packbound::handler::device {

/// Shows for the desktop's stand-ins what a phone's services show themselves: the two record lists and the advert.
class device_screens : public engine::object {
protected:
    void init() override;

private:
    void show_placard();

    engine::ref<engine::sprite> placard_;
};

} // namespace packbound::handler::device
