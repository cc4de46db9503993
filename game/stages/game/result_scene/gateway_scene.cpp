/*
 * Builds an arch with two torches and an angel, and tells the owner when both parts are ready. The
 * arch waits for its picture, adds the torches and then reports; the angel reports for itself. The
 * scene holds one flag per part and sends its own event when both flags are up. Showing and hiding
 * tolerate parts that do not exist yet.
 */
#include "game/stages/game/result_scene/gateway_scene.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {
namespace {

constexpr const char* TORCH_FILE = "kinemo/game_ui/torch_type2";
constexpr const char* TORCH_ARMATURE = "torch_type2";
constexpr position TORCH_LEFT{90, 330};
constexpr position TORCH_RIGHT{660, 330};
constexpr position GABRIEL{480, 460};

} // namespace

// The picture comes first, under the torches; one that fails leaves the arch unreported.
void gateway::on_picture(const std::string& /*in_url*/, engine::texture* in_texture) {
    img_ = ui_util::init_img_using_texture(this, in_texture, 0, 0, 0);
    const auto add = [this](position in_place) {
        return deco_util::init_deco(this, TORCH_FILE, TORCH_ARMATURE, in_place.x(), in_place.y(), false, 1, 1, "", "",
                                    {}, -1, false);
    };
    deco_torch_left_ = add(TORCH_LEFT);
    deco_torch_right_ = add(TORCH_RIGHT);
    dispatch_event(EVENT_LOADED);
}

// Both torches are null until `on_picture` has run, so a call before that only makes the arch
// visible.
bool gateway::show() {
    if (deco_torch_left_) deco_torch_left_->show(TORCH_ANI_LEFT);
    if (deco_torch_right_) deco_torch_right_->show(TORCH_ANI_RIGHT);
    set_visible(true);
    return true;
}

bool gateway::hide() {
    for (decoration* const torch : {deco_torch_left_.get(), deco_torch_right_.get()})
        if (torch) torch->hide();
    set_visible(false);
    return true;
}

void gateway::init() {
    kit::on_first_joining(this, {this, [this] {
                                     file_loader::getInstance().load_img(img_path("full_img/result/gateway.png"),
                                                                         {this, &gateway::on_picture}, nullptr, true);
                                 }});
}

void gateway::on_dispose() {
    // Names the same object and method as the request in `init`, so that a late picture does not
    // call into a disposed arch.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &gateway::on_picture});
    engine::sprite::on_dispose();
}

void gateway_scene::init() {
    gateway_ = add_child(engine::make<stages::gateway>().get());
    gabriel_ = add_child(engine::make<stages::gabriel>().get());
    gabriel_->set_position(GABRIEL.x(), GABRIEL.y());
    // The address of the flag tells the shared handler which part has reported.
    gateway_->add_event_listener(gateway::EVENT_LOADED, this, [this] { on_part_loaded(&is_loaded_gateway_); });
    gabriel_->add_event_listener(gabriel::EVENT_LOADED, this, [this] { on_part_loaded(&is_loaded_gabriel_); });
}

// Each part reports once, so the second report is the moment both are in.
void gateway_scene::on_part_loaded(bool* io_flag) {
    // A repeated report from the same part changes nothing: arch, arch, angel sends the event at
    // the third call, not the second.
    if (*io_flag) return;
    *io_flag = true;
    if (is_loaded_gateway_ && is_loaded_gabriel_) dispatch_event(EVENT_COMPLETE_LOAD);
}

void gateway_scene::on_dispose() {
    gateway_.dispose_and_reset();
    gabriel_.dispose_and_reset();
    is_loaded_gateway_ = is_loaded_gabriel_ = false;
    engine::sprite::on_dispose();
}

void gateway_scene::show() {
    if (gateway_) gateway_->show();
    set_visible(true);
}

void gateway_scene::hide() {
    // `show` does not bring the angel back, so after a hide it needs its own `show_gabriel`.
    if (gabriel_) gabriel_->hide();
    if (gateway_) gateway_->hide();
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

std::optional<position> gateway_scene::get_gateway_pos() const {
    if (!gateway_) return std::nullopt;
    position corner;
    // The position is a snapshot taken at the call. `boss_room_pieces` therefore sets the
    // gateway's height before it places the door by this value.
    ui_util::get_root_pos(gateway_.get(), corner);
    return corner;
}

} // namespace packbound::stages
