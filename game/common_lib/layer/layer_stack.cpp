#include "game/common_lib/layer/layer_stack.h"

#include "game/logic/enums.h"

namespace packbound::common_lib::layer {

void layer_stack::init() { set_scale(enums::RESOLUTION_RATIO()); }

bool layer_stack::init_layer() {
    while (num_children() < layer_enum::MAX_LAYER) add_child(engine::make<engine::sprite>().get());
    return true;
}

bool layer_stack::add_obj(int in_layer, engine::display_object* in_obj, int in_index) {
    engine::container* const target = get_layer(in_layer);
    if (!target || !in_obj) return false;
    target->add_child_at(in_obj, in_index);
    return true;
}

bool layer_stack::remove_obj(int in_layer, engine::display_object* in_obj) {
    engine::container* const target = get_layer(in_layer);
    if (!target || !in_obj) return false;
    target->remove_child(in_obj);
    return true;
}

engine::container* layer_stack::get_layer(int in_layer) const {
    engine::display_object* const child = child_at(in_layer);
    return child ? child->as_container() : nullptr;
}

} // namespace packbound::common_lib::layer
