#include "game/stages/world/object/scenery.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/game/deco/door.h"
#include "game/ui/screen.h"

namespace packbound::stages::world {
namespace {

constexpr double BG_OVERLAP = 3;
constexpr engine::point DOOR_PLACE{215, 20};
constexpr double LIGHT_FADE_SEC = 0.5;

std::string map_path(const char* in_name) {
    using namespace logic::stage_data;
    const bool is_blood = stage_data_manager::getInstance().current_level() == stage_data_enum::LEVEL_BLOOD;
    return img_path(std::string(is_blood ? "full_img/worldmap/blood/" : "full_img/worldmap/") + in_name);
}

} // namespace

engine::texture* outgame_texture(std::string_view in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}

void map_piece::load() { load_picture(0); }

void map_piece::load_picture(std::size_t in_index) {
    if (in_index == names_.size()) {
        place_pictures();
        is_loaded_ = true;
        return dispatch_loaded();
    }
    loading_index_ = in_index;
    file_loader::getInstance().load_img(map_path(names_[in_index]), {this, &map_piece::on_picture},
                                        {this, [this](const std::string& in_url) { on_picture(in_url, nullptr); }});
}

void map_piece::on_picture(const std::string&, engine::texture* in_picture) {
    if (!in_picture && is_whole_or_nothing()) {
        // Without one of its pictures it stays bare, and says so at once.
        pictures_ = {};
        is_loaded_ = true;
        return dispatch_loaded();
    }
    pictures_[loading_index_] = in_picture;
    load_picture(loading_index_ + 1);
}

void map_piece::on_dispose() {
    // A picture that arrives after the hub was left goes to nobody.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &map_piece::on_picture});
    pictures_ = {};
    sprite::on_dispose();
}

void bg::place_pictures() {
    remove_children(true);
    double y = 0;
    for (engine::texture* picture : pictures_) {
        engine::image* const img = ui_util::init_img_using_texture(this, picture, 0, y, -1, true);
        if (!img) continue;
        img->set_blending(false);
        y += img->height() - BG_OVERLAP;
    }
}

void roof::init() {
    set_touchable(false);
    door_ = add_child(engine::make<door>());
    door_->set_position(DOOR_PLACE.x, DOOR_PLACE.y);
}

void roof::place_pictures() { img_ = ui_util::init_img_using_texture(this, pictures_[0]); }

bool roof::door_open() {
    if (door_) door_->ani_open();
    return door_ != nullptr;
}

bool roof::door_close() {
    if (door_) door_->ani_close();
    return door_ != nullptr;
}

bool roof::set_dark() { return set_picture(true); }

bool roof::set_normal() { return set_picture(false); }

bool roof::set_picture(bool in_is_dark) {
    engine::texture* const picture = pictures_[in_is_dark ? 1 : 0];
    if (!img_ || !picture) return false;
    img_->set_texture(picture);
    return true;
}

void infinite_bridge_light::init() { ui_util::init_img_using_texture(this, outgame_texture("infinite_bridge/light")); }

bool infinite_bridge_light::refresh() {
    if (logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode())
        show(LIGHT_FADE_SEC);
    else
        hide();
    return true;
}

bool infinite_bridge_light::show(double in_duration) {
    if (visible() && alpha() == 1) return false;
    engine::kill_tweens_of(this);
    sprite::set_visible(true);
    if (in_duration == 0) {
        set_alpha(1);
    } else {
        set_alpha(0);
        engine::tween_to(this, in_duration).alpha(ALPHA);
    }
    return true;
}

void title::init() { ui_util::init_img_using_texture(this, outgame_texture("title")); }

} // namespace packbound::stages::world
