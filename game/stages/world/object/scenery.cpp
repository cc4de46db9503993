#include "game/stages/world/object/scenery.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/game/deco/door.h"
#include "game/ui/screen.h"

namespace packbound::stages::world {
namespace {

constexpr double BG_OVERLAP = 3;
constexpr engine::point DOOR_PLACE{215, 20};
constexpr double LIGHT_FADE_SEC = 0.5;
/// Lit, the bridge's light rests at this alpha.
constexpr double LIGHT_ALPHA = 0.7;

/// The roof's picture takes one of its two textures; false without the picture or that texture.
bool set_roof_picture(engine::image* in_img, engine::texture* in_picture) {
    if (!in_img || !in_picture) return false;
    in_img->set_texture(in_picture);
    return true;
}

std::string map_path(const std::string& in_name) {
    using namespace logic::stage_data;
    const bool is_blood = stage_data_manager::getInstance().current_level() == stage_data_enum::LEVEL_BLOOD;
    return img_path((is_blood ? "full_img/worldmap/blood/" : "full_img/worldmap/") + in_name);
}

/// Asks the loader for the last name of the list and takes it off. A picture that cannot be read is answered as none
/// and left out of the square, so that the hub still opens.
void load_last(std::vector<std::string>& io_names, const file_loader::img_callback& in_callback) {
    const std::string name = std::move(io_names.back());
    io_names.pop_back();
    file_loader::getInstance().load_img(
        map_path(name + ".jpg"), in_callback,
        {in_callback.owner(), [in_callback](const std::string& in_url) { in_callback(in_url, nullptr); }}, true);
}

/// In load order, each picture right under the one before, the second one lifted onto the first's lower edge.
void lay_out(const std::vector<engine::ref<engine::image>>& in_imgs) {
    double y = 0;
    for (std::size_t at = 0; at < in_imgs.size(); ++at) {
        in_imgs[at]->set_y(y);
        in_imgs[at]->set_visible(true);
        y += in_imgs[at]->height() - (at == 0 ? BG_OVERLAP : 0);
    }
}

} // namespace

engine::texture* outgame_texture(std::string_view in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}

void bg::init() {
    loading_vec_ = {"bg2", "bg"};
    load_last(loading_vec_, {this, &bg::on_picture});
}

void bg::on_picture(const std::string&, engine::texture* in_picture) {
    if (engine::image* const img = ui_util::init_img_using_texture(this, in_picture, 0, 0, -1, true)) {
        img->set_blending(false);
        img_vec_.emplace_back(img);
    }
    if (!loading_vec_.empty()) return load_last(loading_vec_, {this, &bg::on_picture});
    lay_out(img_vec_);
    set_y(0);
    dispatch_event(EVENT_LOADED_BG);
}

void bg::on_dispose() {
    // A picture that arrives after the hub was left goes to nobody.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &bg::on_picture});
    for (engine::image* const img : img_vec_) ui_util::clear_img(img);
    img_vec_.clear();
    sprite::on_dispose();
}

void roof::init() {
    door_ = add_child(engine::make<door>(nullptr));
    door_->set_position(DOOR_PLACE.x, DOOR_PLACE.y);
    // Without one of its pictures the roof stays bare and says so at once; a texture made already stays until the
    // roof is disposed.
    file_loader::getInstance().load_img(map_path("roof.png"), {this, &roof::on_normal},
                                        {this, [this](const std::string&) { dispatch_event(EVENT_LOADED); }}, true);
}

void roof::on_normal(const std::string&, engine::texture* in_picture) {
    if (!in_picture) return dispatch_event(EVENT_LOADED);
    normal_texture_ = in_picture;
    file_loader::getInstance().load_img(map_path("roof_dark.png"), {this, &roof::on_dark},
                                        {this, [this](const std::string&) { dispatch_event(EVENT_LOADED); }}, true);
}

void roof::on_dark(const std::string&, engine::texture* in_picture) {
    if (!in_picture) return dispatch_event(EVENT_LOADED);
    dark_texture_ = in_picture;
    img_ = ui_util::init_img_using_texture(this, normal_texture_);
    dispatch_event(EVENT_LOADED);
}

void roof::on_dispose() {
    file_loader& loader = file_loader::getInstance();
    loader.reset_callback(file_loader::img_callback{this, &roof::on_normal});
    loader.reset_callback(file_loader::img_callback{this, &roof::on_dark});
    // The picture shows one of the two textures, which go after it.
    img_ = ui_util::clear_img(img_.get(), false);
    normal_texture_ = ui_util::clear_texture(normal_texture_.get());
    dark_texture_ = ui_util::clear_texture(dark_texture_.get());
    door_.dispose_and_reset();
    sprite::on_dispose();
}

bool roof::door_open() {
    if (door_) door_->ani_open();
    return door_ != nullptr;
}

bool roof::door_close() {
    if (door_) door_->ani_close();
    return door_ != nullptr;
}

bool roof::set_dark() { return set_roof_picture(img_, dark_texture_); }

bool roof::set_normal() { return set_roof_picture(img_, normal_texture_); }

void infinite_bridge_light::init() {
    ui_util::init_img_using_texture(this, outgame_texture(embed_image_outgame_name::infinite_bridge_light));
}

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
        engine::tween_to(this, in_duration).alpha(LIGHT_ALPHA);
    }
    return true;
}

void title::init() { ui_util::init_img_using_texture(this, outgame_texture(embed_image_outgame_name::title)); }

} // namespace packbound::stages::world
