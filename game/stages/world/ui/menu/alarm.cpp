#include "game/stages/world/ui/menu/alarm.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::world {
namespace {

constexpr const char* FRAMES[] = {embed_image_common_name::alarm_normal, embed_image_common_name::alarm_new,
                                  embed_image_common_name::alarm_success};

} // namespace

alarm::alarm(engine::callback<> in_callback)
    : btn_(ui_util::init_btn(this, common_atlas(), FRAMES[TYPE_NORMAL], "", std::move(in_callback), 0, 0, true)) {
    set_normal();
}

bool alarm::set_type(int in_kind) {
    if (!btn_ || in_kind < TYPE_NORMAL || in_kind > TYPE_SUCCESS) return false;
    engine::texture* const face = common_texture(FRAMES[in_kind]);
    if (!face) return false;
    btn_->set_texture(face);
    return true;
}

bool alarm::set_inverse() {
    if (!btn_) return false;
    btn_->set_scale_x(-1);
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
