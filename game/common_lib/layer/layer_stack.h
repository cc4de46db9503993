#pragma once

#include <cstdint>
#include <vector>

#include "engine/vexel/sprite.h"
#include "game/common_lib/layer/layer_enum.h"

namespace packbound::common_lib::layer {

/// The 19 layers, scaled so that what hangs on them is laid out in logical units.
class layer_stack : public engine::sprite {
public:
    /// Makes a new list of the 19 layers, 0 at the bottom; true.
    bool init_layer();

    /// Puts an object on top of a layer, or at an index in it. False without the object or the layer.
    bool add_obj(std::uint32_t in_layer, engine::display_object* in_obj, int in_index = -1);
    bool remove_obj(std::uint32_t in_layer, engine::display_object* in_obj);

protected:
    void init() override;

private:
    /// Entry i is the layer of id i; empty until the layers are made.
    std::vector<engine::weak<engine::sprite>> layers_;
};

} // namespace packbound::common_lib::layer
