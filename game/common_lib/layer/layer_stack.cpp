#include "game/common_lib/layer/layer_stack.h"

#include "game/logic/enums.h"

namespace packbound::common_lib::layer {

void layer_stack::init() {
    const double ratio = enums::RESOLUTION_RATIO();
    set_scale(scale_x() * ratio, scale_y() * ratio);
}

bool layer_stack::init_layer() {
    layers_.clear();
    for (std::uint32_t id = layer_enum::START_LAYER; id < layer_enum::MAX_LAYER; ++id)
        layers_.emplace_back(add_child(engine::make<engine::sprite>().get()));
    return true;
}

bool layer_stack::add_obj(std::uint32_t in_layer, engine::display_object* in_obj, int in_index) {
    engine::container* const target = get_layer(in_layer);
    if (!target || !in_obj) return false;
    target->add_child_at(in_obj, in_index);
    return true;
}

bool layer_stack::remove_obj(std::uint32_t in_layer, engine::display_object* in_obj) {
    engine::container* const target = get_layer(in_layer);
    if (!target || !in_obj) return false;
    target->remove_child(in_obj);
    return true;
}

engine::container* layer_stack::get_layer(std::uint32_t in_layer) const {
    return in_layer < layers_.size() ? layers_[in_layer].get() : nullptr;
}

} // namespace packbound::common_lib::layer
