/*
 * Shows a badge as one button whose texture is swapped by kind and which can be mirrored in place.
 * Without the normal picture no button is made, and the setters then return false.
 */
#include "game/stages/world/ui/menu/alarm.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::world {
namespace {

// Indexed by kind, so the order must follow the enum.
constexpr const char* FRAMES[] = {embed_image_common_name::alarm_normal, embed_image_common_name::alarm_new,
                                  embed_image_common_name::alarm_success};

} // namespace

alarm::alarm(engine::callback<> in_callback) {
    for (int kind = TYPE_NORMAL; kind <= TYPE_SUCCESS; ++kind) textures_[kind] = common_texture(FRAMES[kind]);
    if (textures_[TYPE_NORMAL])
        btn_ = ui_util::init_btn_using_texture(this, textures_[TYPE_NORMAL], nullptr, std::move(in_callback));
    set_normal();
}

void alarm::on_dispose() {
    btn_.dispose_and_reset();
    textures_ = {};
    sprite::on_dispose();
}

bool alarm::set_type(int in_kind) {
    if (!btn_ || in_kind < TYPE_NORMAL || in_kind > TYPE_SUCCESS) return false;
    // A kind without a picture leaves the present face on.
    engine::texture* const face = textures_[in_kind];
    if (!face) return false;
    btn_->set_texture(face);
    return true;
}

bool alarm::set_inverse() {
    if (!btn_) return false;
    btn_->set_scale_x(-1);
    // Flipping about x = 0 would put a button 40 wide over -40 to 0; moving it to 40 brings it
    // back over 0 to 40.
    btn_->set_x(btn_->width());
    return true;
}

bool alarm::set_normal() {
    if (!btn_) return false;
    btn_->set_scale_x(1);
    btn_->set_x(0);
    return true;
}

} // namespace packbound::stages::world
