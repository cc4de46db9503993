/*
 * Draws the cover over a hidden monster and uncovers it on a touch or on a call from its owner.
 * Showing adds the touch listener at most once, and uncovering removes it and brings back the
 * monster's model and gauge.
 */
#include "game/obj/monster/ui/hide_obj/hide_obj.h"

#include <utility>

#include "engine/vexel/image.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/monster/ui/monster.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/ui/ingame_texture.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {
namespace {

constexpr const char* PICTURES[] = {embed_image_ingame_name::tomb, embed_image_ingame_name::tomb2,
                                    embed_image_ingame_name::stone};

}

hide_obj::hide_obj(monster::monster* in_owner) : owner_(in_owner) {}

void hide_obj::init() {
    picture_ = add_child(engine::make<engine::image>(ingame_texture(chance::any_of(PICTURES))));
    // Puts the middle of the picture's bottom edge on the origin: a picture of 80 by 100 goes to
    // (-40, -100).
    picture_->set_position(-picture_->width() * 0.5, -picture_->height());
}

bool hide_obj::show(bool in_is_touch_enabled) {
    set_visible(true);
    set_touchable(in_is_touch_enabled);
    // hide alone leaves the listener in place, so a later show must not add a second one.
    if (in_is_touch_enabled && !is_listening_) {
        // A touch that ends on it lets the monster out and tells the stage.
        add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
            if (!visible() || !ui_util::is_touch_end(in_touch, this)) return;
            disappear();
            game_manager::getInstance().dispatch_event(game_enum::EVENT_HIDE_OBJ_TOUCH);
        });
        is_listening_ = true;
    }
    return true;
}

// The owner is used without a test, so it must still be alive.
bool hide_obj::disappear() {
    battlefield::make_effect_at_center(effect_enum::TYPE_DEAD, *owner_);
    hide();
    set_touchable(false);
    // Clearing the flag along with the listener lets the next show add it again.
    if (std::exchange(is_listening_, false)) remove_event_listener(engine::TOUCH, this);
    owner_->show_back();
    owner_->show_hp_gauge();
    return true;
}

} // namespace packbound::obj
