#include "game/stages/infinite_bridge/scene/bg_scene.h"

#include "engine/runtime/random.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/vexel/util.h"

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
    const auto wear = [this](const std::string&, engine::texture* in_face) {
        rebirth_faces_.emplace_back(in_face);
        load_next_rebirth_face();
    };
    file_loader::getInstance().load_img(enums::img_path(path), {this, wear},
                                        {this, [wear](const std::string& in_url) { wear(in_url, nullptr); }});
}

// A missing picture leaves the hall's own in its place, so the rebirth always goes on.
void result_scene::result_scene::wear_rebirth_faces() {
    const auto& shown = pictures();
    for (std::size_t at = 0; at < shown.size() && at < rebirth_faces_.size(); ++at)
        if (rebirth_faces_[at]) shown[at]->set_texture(rebirth_faces_[at].get());
    has_rebirth_faces_ = true;
    loading_manager::getInstance().hide_circle();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOADED);
}

// A picture that cannot be had sends no "event_loaded"; the list still hears that the load has ended, so that the
// stage does not wait for ever.
// Each strip asks for its picture when it first joins the screen.
infinite_bridge::bg::bg::bg() {
    add_event_listener(EVENT_COMPLETE_LOAD, this, [this] {
        if (img_height() > 0) dispatch_event(EVENT_LOADED);
    });
    ui_util::on_first_joining(this, {this, [this] { set_picture("full_img/infinite_bridge/bg.png"); }});
}

bg_btm::bg_btm() {
    add_event_listener(EVENT_COMPLETE_LOAD, this, [this] {
        if (img_height() > 0) dispatch_event(EVENT_LOADED);
    });
    ui_util::on_first_joining(this, {this, [this] { set_picture("full_img/infinite_bridge/bg_btm.jpg"); }});
}

void bg_list::made() {
    ui_util::on_first_joining(this, {this, [this] { init(); }});
}

void bg_list::init() {
    set_touchable(false);
    // Both are made and listened to before either joins the screen, so that a picture already in memory is heard.
    const engine::ref<bg_btm> made_btm = engine::make<bg_btm>();
    const engine::ref<bg> made_bg = engine::make<bg>();
    bg_btm_ = made_btm;
    bg_ = made_bg;
    bg_btm_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_btm_ = true;
        report_load();
    });
    bg_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_ = true;
        report_load();
    });
    add_child(bg_btm_.get());
    add_child(bg_.get());
}

void bg_list::report_load() {
    if (is_loaded()) dispatch_event(EVENT_COMPLETE_LOAD);
}

bool bg_list::reset(double in_intro_y) {
    set_y(0);
    bg_btm_->reset_pos(in_intro_y);
    bg_->reset_pos(in_intro_y);
    return true;
}

bool bg_list::move_btm(double in_seconds) { return bg_btm_->move(in_seconds); }

void bg_scene::made() {
    ui_util::on_first_joining(this, {this, [this] { init(); }});
}

void bg_scene::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<infinite_bridge::bg_list>().get());
    result_scene_ = add_child(engine::make<result_scene::result_scene>().get());
    gateway_scene_ = add_child(engine::make<stages::gateway_scene>().get());
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_ = true;
        report_load();
    });
    result_scene_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_result_scene_ = true;
        report_load();
    });
    gateway_scene_->add_event_listener(stages::gateway_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_gateway_scene_ = true;
        report_load();
    });
    // A part whose pictures were already in memory may have reported before anyone listened.
    is_loaded_bg_ = bg_->is_loaded();
    is_loaded_result_scene_ = result_scene_->is_loaded();
    is_loaded_gateway_scene_ = gateway_scene_->is_loaded();
}

void bg_scene::report_load() {
    if (is_loaded()) dispatch_event(EVENT_COMPLETE_LOAD);
}

bool bg_scene::reset() {
    if (!bg_) return false;
    bg_->reset(0);
    result_scene_->hide();
    gateway_scene_->hide();
    return true;
}

/// One row of five clouds; a cloud that has left on the left comes back on the right with another face.
class cloud_list::cloud : public engine::sprite {
public:
    cloud(const engine::texture_atlas* in_atlas, double in_velocity) : vel_(in_velocity) {
        for (const char* name : {"cloud/type1", "cloud/type2", "cloud/type3"})
            if (engine::texture* const face = in_atlas ? in_atlas->get_texture(name) : nullptr)
                tex_vec_.push_back(face);
    }

    /// False without clouds.
    bool update(double in_seconds) {
        if (img_vec_.empty()) return false;
        const double step = vel_ * in_seconds;
        // Each cloud moves and is then tested, so one that has left goes behind the row as it stands at that moment.
        for (engine::image* const puff : img_vec_) {
            puff->set_x(puff->x() - step);
            if (puff->x() + puff->width() > 0) continue;
            dress(puff);
            double rightmost = enums::WIDTH();
            for (const engine::image* const other : img_vec_)
                rightmost = std::max(rightmost, other->x() + other->width());
            puff->set_x(rightmost + INTERVAL_X);
        }
        return true;
    }

    void reset() {
        double x = 0;
        for (engine::image* const puff : img_vec_) {
            puff->set_x(x);
            x += puff->width() + INTERVAL_X;
        }
    }

private:
    static constexpr int COUNT = 5;
    static constexpr double INTERVAL_X = 100;

    void init() override {
        set_touchable(false);
        if (tex_vec_.empty()) return;
        for (int made = 0; made < COUNT; ++made)
            dress(img_vec_.emplace_back(ui_util::init_img_using_texture(this, tex_vec_[0])));
        reset();
    }

    void dress(engine::image* in_puff) {
        in_puff->set_texture(
            tex_vec_[std::min(tex_vec_.size() - 1, static_cast<std::size_t>(engine::random() * tex_vec_.size()))]);
        in_puff->set_y(-in_puff->height() * 0.5);
    }

    double vel_;
    std::vector<engine::texture*> tex_vec_;
    std::vector<engine::image*> img_vec_;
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

bool cloud_list::update(double in_seconds) {
    for (const engine::ref<cloud>& row : rows_) row->update(in_seconds);
    return true;
}

bool cloud_list::reset() {
    for (const engine::ref<cloud>& row : rows_) row->reset();
    return true;
}

void deco_btm_scene::init() { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>().get()); }

void deco_scene::init() {
    door_ = add_child(engine::make<stages::door>().get());
    door_->hide();
}

void deco_top_scene::init() { cloud_ = add_child(engine::make<infinite_bridge::cloud_list>(atlas_).get()); }

} // namespace packbound::stages::infinite_bridge
