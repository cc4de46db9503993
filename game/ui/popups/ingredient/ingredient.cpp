#include "game/ui/popups/ingredient/ingredient.h"

#include "game/logic/ingredient/ingredient_enum.h"

namespace packbound::ui::popups::ingredient {
namespace {

namespace ingredient_enum = logic::ingredient::ingredient_enum;

} // namespace

void ingredient::refresh() {
    // The body joins the card above its close button, once for the card's life.
    if (!type_obj_) make_body(group_, room_);
}

void ingredient::make_body(engine::sprite* in_body, engine::rect in_room) {
    switch (arg_.type) {
    case ingredient_enum::TYPE_D: type_obj_ = engine::make<type::type_d>(in_room); break;
    case ingredient_enum::TYPE_C: type_obj_ = engine::make<type::type_c>(in_room); break;
    case ingredient_enum::TYPE_B: type_obj_ = engine::make<type::type_b>(in_room); break;
    case ingredient_enum::TYPE_A: type_obj_ = engine::make<type::type_a>(in_room); break;
    default: return;
    }
    type_obj_->set_visible_count(arg_.is_show_count);
    in_body->add_child(type_obj_);
}

} // namespace packbound::ui::popups::ingredient
