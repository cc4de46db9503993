#include "game/stages/infinite_bridge/result_scene/result_scene.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"

namespace packbound::stages::infinite_bridge {

namespace {

constexpr double ROOM_BOTTOM = 1024;
constexpr std::size_t ROOM_PICTURES = 3;
constexpr const char* ROOM_FOLDER = "full_img/infinite_bridge/result/";
constexpr const char* REBIRTH_FOLDER = "full_img/infinite_bridge/revival/";

std::string room_path(const std::string& in_folder, std::size_t in_number) {
    return in_folder + std::to_string(in_number) + ".jpg";
}

std::vector<std::string> room_paths(const std::string& in_folder) {
    std::vector<std::string> paths;
    for (std::size_t number = 1; number <= ROOM_PICTURES; ++number) paths.push_back(room_path(in_folder, number));
    return paths;
}

using faces = std::vector<engine::ref<engine::texture>>;

// The rebirth's pictures come one after another, 1 to 3; once all are in, each takes the place of the room's own.
// A missing picture leaves the room's own in its place, so the rebirth always goes on.
void load_rebirth_faces(engine::sprite* in_room, faces& io_faces,
                        const std::vector<engine::ref<engine::image>>& in_shown) {
    if (io_faces.size() < ROOM_PICTURES) {
        const auto keep = [in_room, &io_faces, &in_shown](engine::texture* in_face) {
            io_faces.emplace_back(in_face);
            load_rebirth_faces(in_room, io_faces, in_shown);
        };
        file_loader::getInstance().load_img(
            img_path(room_path(REBIRTH_FOLDER, io_faces.size() + 1)),
            {in_room, [keep](const std::string&, engine::texture* in_face) { keep(in_face); }},
            {in_room, [keep](const std::string&) { keep(nullptr); }}, true);
        return;
    }
    for (std::size_t at = 0; at < in_shown.size() && at < io_faces.size(); ++at) {
        if (!io_faces[at]) continue;
        // The room's own picture is not shown again during the stay, so it is freed now.
        const engine::ref<engine::texture> own(in_shown[at]->get_texture());
        in_shown[at]->set_texture(io_faces[at].get());
        if (own && own.get() != io_faces[at].get()) own->dispose();
    }
    loading_manager::getInstance().hide_circle();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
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

// The room keeps its own pictures on screen until all three of the rebirth's are in, and then wears them in place.
bool result_scene::result_scene::set_rebirth() {
    if (rebirth_faces_.size() == ROOM_PICTURES) {
        loading_manager::getInstance().hide_circle();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
        return true;
    }
    rebirth_faces_.clear();
    loading_manager::getInstance().show_circle();
    load_rebirth_faces(this, rebirth_faces_, pictures());
    return true;
}

void result_scene::result_scene::free_extras() {
    for (engine::ref<engine::texture>& face : rebirth_faces_) face.dispose_and_reset();
    rebirth_faces_.clear();
}

} // namespace packbound::stages::infinite_bridge
