/*
 * Routes a request for a visual effect to the container that draws its kind. The type picks the
 * container, and the position and the variant payload are checked against what that container
 * needs. A request that does not fit is answered with false and draws nothing.
 */
#include "game/stages/game/scene/effect_scene.h"

#include "game/stages/game/effect/buff_effect/buff_effect.h"
#include "game/stages/game/effect/damage_effect/damage_effect.h"
#include "game/stages/game/effect/effect_enum.h"
#include "game/stages/game/effect/floating_text.h"
#include "game/stages/game/effect/kinemo_effect/kinemo_effect.h"
#include "game/stages/game/effect/particle_effect/particle_effect.h"
#include "game/stages/game/effect/pop_effect.h"
#include "game/stages/game/effect/sprite_effect/sprite_effect.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

// The containers come when the layer first joins the screen; a request before that shows nothing.
void effect_scene::init() {
    set_touchable(false);
    set_fleeting(true);
    kit::on_first_joining(this, {this, [this] {
                                     sprite_effect_ = add_child(engine::make<stages::sprite_effect>().get());
                                     particle_effect_ = add_child(engine::make<stages::particle_effect>().get());
                                     pop_effect_ = add_child(engine::make<stages::pop_effect>().get());
                                     gain_item_effect_ = add_child(engine::make<stages::gain_item_effect>().get());
                                     buff_effect_ = add_child(engine::make<stages::buff_effect>().get());
                                     kinemo_effect_ = add_child(engine::make<stages::kinemo_effect>().get());
                                     damage_effect_ = add_child(engine::make<stages::damage_effect>().get());
                                 }});
}

bool effect_scene::make(unsigned in_type, std::optional<position> in_pos, int in_from_unit_type,
                        const effect_info& in_info) {
    // One container stands for them all, since they are made together when the layer joins the
    // screen.
    if (!kinemo_effect_) return false;
    using obj::effect_enum;
    switch (in_type) {
    // The position is tested before it is dereferenced, so a request without one answers false.
    case effect_enum::TYPE_DEAD: return in_pos && sprite_effect_->make(in_type, *in_pos);
    case effect_enum::TYPE_DAMAGE_STRING: {
        // The payload must match the type: a damage string sent with a `buff_string_request` gives
        // null here, and the answer is false.
        const auto* const info = std::get_if<effect_string_request>(&in_info);
        return in_pos && info && damage_effect_->make(*in_pos, *info);
    }
    case effect_enum::TYPE_BUFF_STRING: {
        const auto* const info = std::get_if<buff_string_request>(&in_info);
        return in_pos && info && buff_effect_->make(*in_pos, *info);
    }
    case effect_enum::TYPE_ATTACK1:
    case effect_enum::TYPE_ATTACK2:
    case effect_enum::TYPE_CRITICAL:
    case effect_enum::TYPE_BOMB:
    case effect_enum::TYPE_ATTACK_GUN:
    case effect_enum::TYPE_LEVEL_UP:
    case effect_enum::TYPE_PINK_FLARE:
    case effect_enum::TYPE_ATTACK_AKADI:
    case effect_enum::TYPE_BOMB_BERSERKER:
    case effect_enum::TYPE_BLOOD_SUCKING:
    case effect_enum::TYPE_BOMB_SMALL:
    // The position goes on as an optional, so a missing one is left to the skeleton effects to
    // handle, unlike in the cases above. These types ignore the payload, and they alone use the
    // unit type.
    case effect_enum::TYPE_BOMB_BIG: return kinemo_effect_->make(in_type, in_pos, in_from_unit_type);
    // A new effect type must be given a case above; until then its requests end here.
    default: return false;
    }
}

} // namespace packbound::stages::game::scene
