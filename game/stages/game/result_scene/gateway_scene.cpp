#include "game/stages/game/result_scene/gateway_scene.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr position TORCH_LEFT{90, 330};
constexpr position TORCH_RIGHT{660, 330};
constexpr position GABRIEL{480, 460};

} // namespace

void gateway_scene::arrange(const std::vector<engine::image*>&) {
    const auto add = [this](const char* in_file, position in_place) {
        return deco_util::init_deco(this, in_file, in_place.x, in_place.y, {.play_after_init = false});
    };
    torch_left_ = add("kinemo/game_ui/torch_type2", TORCH_LEFT);
    torch_right_ = add("kinemo/game_ui/torch_type2", TORCH_RIGHT);
    gabriel_ = add("kinemo/worldmap/obj/gabriel", GABRIEL);
    set_touchable(false);
}

void gateway_scene::show(double in_y) {
    set_y(in_y);
    torch_left_->show("left");
    torch_right_->show("right");
    set_visible(true);
}

void gateway_scene::hide() {
    for (decoration* const piece : {torch_left_.get(), torch_right_.get(), gabriel_.get()}) piece->hide();
    set_visible(false);
}

bool gateway_scene::show_gabriel() {
    if (!gabriel_) return false;
    gabriel_->show();
    return true;
}

bool gateway_scene::hide_gabriel() {
    if (!gabriel_) return false;
    gabriel_->hide();
    return true;
}

position gateway_scene::get_gateway_pos() const { return ui_util::get_root_pos(this); }

} // namespace packbound::stages
