#include "game/stages/game/scene/effect_scene.h"

#include "game/obj/effect/effect_enum.h"
#include "game/stages/game/effect/floating_text.h"
#include "game/stages/game/effect/kinemo_effect.h"
#include "game/stages/game/effect/particle_effect.h"
#include "game/stages/game/effect/sprite_effect.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

void effect_scene::init() {
    set_touchable(false);
    set_fleeting(true);
    sprite_effect_ = add_child(engine::make<stages::sprite_effect>().get());
    particle_effect_ = add_child(engine::make<stages::particle_effect>().get());
    pop_effect_ = add_child(engine::make<stages::pop_effect>().get());
    gain_item_effect_ = add_child(engine::make<stages::gain_item_effect>().get());
    buff_effect_ = add_child(engine::make<stages::buff_effect>().get());
    kinemo_effect_ = ui_util::init_sprite(this);
    damage_effect_ = add_child(engine::make<stages::damage_effect>().get());
}

bool effect_scene::make(const effect_request& in_request) {
    if (!kinemo_effect_) return false;
    if (in_request.type == obj::effect_enum::TYPE_DEAD)
        return sprite_effect_->make(static_cast<unsigned>(in_request.type), {in_request.x, in_request.y});
    return make_kinemo_effect(kinemo_effect_, in_request);
}

bool effect_scene::make_damage(const effect_string_request& in_request) {
    if (!damage_effect_) return false;
    return damage_effect_->make({in_request.x, in_request.y}, in_request);
}

bool effect_scene::make_buff(const buff_string_request& in_request) {
    if (!buff_effect_) return false;
    return buff_effect_->make({in_request.x, in_request.y}, in_request);
}

} // namespace packbound::stages
