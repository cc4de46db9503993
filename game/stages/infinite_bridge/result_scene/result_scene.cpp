#include "game/stages/infinite_bridge/result_scene/result_scene.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"

namespace packbound::stages::infinite_bridge {

namespace {

constexpr double ROOM_BOTTOM = 1024;
constexpr const char* ROOM_FOLDER = "full_img/infinite_bridge/result/";
constexpr const char* REBIRTH_FOLDER = "full_img/infinite_bridge/revival/";

std::vector<std::string> room_paths(const std::string& in_folder) {
    return {in_folder + "1.jpg", in_folder + "2.jpg", in_folder + "3.jpg"};
}

} // namespace

void result_scene::result_scene::init() { load(room_paths(ROOM_FOLDER)); }

void result_scene::result_scene::arrange(const std::vector<engine::image*>& in_pictures) {
    stack_upward(in_pictures, ROOM_BOTTOM);
}

bool result_scene::result_scene::show(double in_y) {
    set_y(in_y);
    set_visible(true);
    return true;
}

bool result_scene::result_scene::hide() {
    set_visible(false);
    return true;
}

bool result_scene::result_scene::reset(double in_y) {
    set_y(in_y);
    return true;
}

// The hall keeps its own pictures on screen until all three of the rebirth's are in, and then wears them in place.
bool result_scene::result_scene::set_rebirth() {
    if (has_rebirth_faces_) {
        loading_manager::getInstance().hide_circle();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
        return true;
    }
    if (is_rebirth_) return false;
    is_rebirth_ = true;
    rebirth_faces_.clear();
    rebirth_paths_ = room_paths(REBIRTH_FOLDER);
    loading_manager::getInstance().show_circle();
    load_next_rebirth_face();
    return true;
}

void result_scene::result_scene::load_next_rebirth_face() {
    if (rebirth_paths_.empty()) return wear_rebirth_faces();
    const std::string path = rebirth_paths_.front();
    rebirth_paths_.erase(rebirth_paths_.begin());
    file_loader::getInstance().load_img(img_path(path), {this, &result_scene::on_rebirth_face},
                                        {this, [this](const std::string& in_url) { on_rebirth_face(in_url, nullptr); }},
                                        true);
}

void result_scene::result_scene::on_rebirth_face(const std::string&, engine::texture* in_face) {
    rebirth_faces_.emplace_back(in_face);
    load_next_rebirth_face();
}

void result_scene::result_scene::free_extras() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &result_scene::on_rebirth_face});
    for (engine::ref<engine::texture>& face : rebirth_faces_) face.dispose_and_reset();
    rebirth_faces_.clear();
}

void result_scene::result_scene::on_dispose() {
    picture_stack::on_dispose();
    rebirth_paths_.clear();
    is_rebirth_ = has_rebirth_faces_ = false;
}

// A missing picture leaves the hall's own in its place, so the rebirth always goes on.
void result_scene::result_scene::wear_rebirth_faces() {
    const auto& shown = pictures();
    for (std::size_t at = 0; at < shown.size() && at < rebirth_faces_.size(); ++at) {
        if (!rebirth_faces_[at]) continue;
        // The room's own picture is not shown again during the stay, so it is freed now.
        const engine::ref<engine::texture> own(shown[at]->get_texture());
        shown[at]->set_texture(rebirth_faces_[at].get());
        if (own && own.get() != rebirth_faces_[at].get()) own->dispose();
    }
    has_rebirth_faces_ = true;
    loading_manager::getInstance().hide_circle();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
}

} // namespace packbound::stages::infinite_bridge
