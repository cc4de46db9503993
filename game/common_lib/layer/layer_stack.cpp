/*
 * Builds one sprite per layer id and hangs objects on them by id. init_layer must run before
 * add_obj and remove_obj, which answer false until it has.
 */
#include "game/common_lib/layer/layer_stack.h"

#include "game/logic/enums.h"

namespace packbound::common_lib::layer {
namespace {

// Null for an id past the end, and for any id while the list is still empty.
engine::container* layer_of(const std::vector<engine::weak<engine::sprite>>& in_layers, std::uint32_t in_layer) {
    return in_layer < in_layers.size() ? in_layers[in_layer].get() : nullptr;
}

} // namespace

void layer_stack::init() {
    // Multiplies the present scale instead of setting it, so a second run would apply the ratio
    // twice.
    const double ratio = enums::RESOLUTION_RATIO();
    set_scale(scale_x() * ratio, scale_y() * ratio);
}

bool layer_stack::init_layer() {
    layers_.clear();
    // Ascending order makes the position in the list equal to the id and puts each sprite above
    // the one before.
    for (std::uint32_t id = layer_enum::START_LAYER; id < layer_enum::MAX_LAYER; ++id)
        layers_.emplace_back(add_child(engine::make<engine::sprite>().get()));
    return true;
}

bool layer_stack::add_obj(std::uint32_t in_layer, engine::display_object* in_obj, int in_index) {
    engine::container* const target = layer_of(layers_, in_layer);
    if (!target || !in_obj) return false;
    target->add_child_at(in_obj, in_index);
    return true;
}

bool layer_stack::remove_obj(std::uint32_t in_layer, engine::display_object* in_obj) {
    engine::container* const target = layer_of(layers_, in_layer);
    if (!target || !in_obj) return false;
    target->remove_child(in_obj);
    return true;
}

} // namespace packbound::common_lib::layer
