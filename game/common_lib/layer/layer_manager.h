#pragma once

#include "engine/runtime/singleton.h"
#include "game/common_lib/layer/layer_stack.h"

namespace packbound::common_lib::layer {

/// The layers of the older popups. They lie beside the game's root, so they take touches while that takes none.
class layer_manager : public layer_stack, public engine::singleton<layer_manager> {
public:
    /// Puts an object on top of a layer; this stack takes no index.
    bool add_obj(std::uint32_t in_layer, engine::display_object* in_obj) {
        return layer_stack::add_obj(in_layer, in_obj);
    }
};

} // namespace packbound::common_lib::layer
