#include "game/stages/infinite_bridge/scene/bg_scene.h"

#include "engine/runtime/random.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {
namespace {

constexpr double SKY_VEL = 50;
constexpr double ROOM_BOTTOM = 1024;
constexpr const char* ROOM_FOLDER = "full_img/infinite_bridge/result/";
constexpr const char* REBIRTH_FOLDER = "full_img/infinite_bridge/revival/";

std::vector<std::string> room_paths(const std::string& in_folder) {
    return {in_folder + "1.jpg", in_folder + "2.jpg", in_folder + "3.jpg"};
}

} // namespace

void result_room::init() { load(room_paths(ROOM_FOLDER)); }

void result_room::arrange(const std::vector<engine::image*>& in_pictures) { stack_upward(in_pictures, ROOM_BOTTOM); }

void result_room::show(double in_y) {
    set_y(in_y);
    set_visible(true);
}

// The hall keeps its own pictures on screen until all three of the rebirth's are in, and then wears them in place.
void result_room::set_rebirth() {
    if (has_rebirth_faces_) {
        loading_manager::getInstance().hide_circle();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
        return;
    }
    if (is_rebirth_) return;
    is_rebirth_ = true;
    rebirth_faces_.clear();
    rebirth_paths_ = room_paths(REBIRTH_FOLDER);
    loading_manager::getInstance().show_circle();
    load_next_rebirth_face();
}

void result_room::load_next_rebirth_face() {
    if (rebirth_paths_.empty()) return wear_rebirth_faces();
    const std::string path = rebirth_paths_.front();
    rebirth_paths_.erase(rebirth_paths_.begin());
    file_loader::getInstance().load_img(enums::img_path(path), {this, [this](engine::texture* in_face) {
                                                                    rebirth_faces_.emplace_back(in_face);
                                                                    load_next_rebirth_face();
                                                                }});
}

// A missing picture leaves the hall's own in its place, so the rebirth always goes on.
void result_room::wear_rebirth_faces() {
    const auto& shown = pictures();
    for (std::size_t at = 0; at < shown.size() && at < rebirth_faces_.size(); ++at)
        if (rebirth_faces_[at]) shown[at]->set_texture(rebirth_faces_[at].get());
    has_rebirth_faces_ = true;
    loading_manager::getInstance().hide_circle();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
}

void bg_scene::init() {
    set_touchable(false);
    sky_ = add_child(engine::make<scrolling_strip>().get());
    bridge_ = add_child(engine::make<scrolling_strip>().get());
    result_ = add_child(engine::make<result_room>().get());
    gateway_ = add_child(engine::make<gateway_scene>().get());
    for (picture_stack* const piece : std::initializer_list<picture_stack*>{sky_, bridge_, result_, gateway_})
        piece->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
    sky_->set_picture("full_img/infinite_bridge/bg_btm.jpg");
    bridge_->set_picture("full_img/infinite_bridge/bg.png");
}

bool bg_scene::is_loaded() const {
    return sky_->is_loaded() && bridge_->is_loaded() && result_->is_loaded() && gateway_->is_loaded();
}

void bg_scene::report_load() {
    if (is_loaded()) dispatch_event(EVENT_COMPLETE_LOAD);
}

void bg_scene::reset() {
    sky_->reset_pos();
    bridge_->reset_pos();
    result_->set_visible(false);
    gateway_->hide();
}

void bg_scene::move_btm(double in_seconds) { sky_->move(SKY_VEL * in_seconds); }

void bg_scene::move_result(double in_step) {
    result_->set_y(result_->y() + in_step);
    gateway_->set_y(gateway_->y() + in_step);
}

/// One row of five clouds; a cloud that has left on the left comes back on the right with another face.
class cloud_list::cloud : public engine::sprite {
public:
    cloud(const engine::texture_atlas* in_atlas, double in_velocity) : velocity_(in_velocity) {
        for (const char* name : {"cloud/type1", "cloud/type2", "cloud/type3"})
            if (engine::texture* const face = in_atlas ? in_atlas->get_texture(name) : nullptr) faces_.push_back(face);
    }

    void update(double in_seconds) {
        const double step = velocity_ * in_seconds;
        for (engine::image* const puff : puffs_) {
            puff->set_x(puff->x() - step);
            if (puff->x() + puff->width() > 0) continue;
            dress(puff);
            double rightmost = enums::WIDTH;
            for (const engine::image* const other : puffs_)
                rightmost = std::max(rightmost, other->x() + other->width());
            puff->set_x(rightmost + GAP);
        }
    }

    void reset() {
        double x = 0;
        for (engine::image* const puff : puffs_) {
            puff->set_x(x);
            x += puff->width() + GAP;
        }
    }

private:
    static constexpr int COUNT = 5;
    static constexpr double GAP = 100;

    void init() override {
        set_touchable(false);
        if (faces_.empty()) return;
        for (int made = 0; made < COUNT; ++made)
            dress(puffs_.emplace_back(ui_util::init_img_using_texture(this, faces_[0])));
        reset();
    }

    void dress(engine::image* in_puff) {
        in_puff->set_texture(
            faces_[std::min(faces_.size() - 1, static_cast<std::size_t>(engine::random() * faces_.size()))]);
        in_puff->set_y(-in_puff->height() * 0.5);
    }

    double velocity_;
    std::vector<engine::texture*> faces_;
    std::vector<engine::image*> puffs_;
};

void cloud_list::init() {
    set_touchable(false);
    // The height of each row's line, as a share of the screen, and its pace.
    constexpr std::pair<double, double> ROWS[] = {{0.2, 10}, {0.4, 20}, {0.6, 25}, {0.8, 13}};
    for (const auto& [share, velocity] : ROWS) {
        cloud* const row = rows_.emplace_back(engine::make<cloud>(atlas_, velocity)).get();
        add_child(row)->set_y(enums::HEIGHT() * share);
    }
}

void cloud_list::update(double in_seconds) {
    for (const engine::ref<cloud>& row : rows_) row->update(in_seconds);
}

void cloud_list::reset() {
    for (const engine::ref<cloud>& row : rows_) row->reset();
}

} // namespace packbound::stages::infinite_bridge
