/*
 * Builds one band of scenery and slides it vertically. set_type shows the loading circle and adds
 * the band, whose init places its pictures and reports to complete_load. That takes the circle
 * away and, after a delay, clears is_loading_ and tells the owner. show, move and reset then act
 * on the band in current_intro_, and do nothing without one.
 */
#include "game/stages/game/intro/intro_list.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/stages/game/stage_field.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::intro {
namespace {

constexpr int NO_WORLD = -1;
// The field hears of a band this long after it has built itself.
constexpr double REPORT_DELAY_MS = 200;

} // namespace

bool intro_abstract::make_deco(std::string in_filename, std::string in_armature_name, double in_x, double in_y,
                               std::string in_bone_name, std::string in_texture_name, double in_scale_x) {
    decoration* const made =
        deco_util::init_deco(this, std::move(in_filename), std::move(in_armature_name), in_x, in_y, false, in_scale_x,
                             1, std::move(in_bone_name), std::move(in_texture_name));
    // A decoration that wasn't made is not stored, so show and hide can use the list without null
    // checks.
    if (!made) return false;
    deco_vec_.emplace_back(made);
    return true;
}

void intro_abstract::show() {
    // The qualified call reaches sprite's own version, whatever decoration may define.
    for (const auto& deco : deco_vec_) deco->sprite::set_visible(true);
    set_visible(true);
}

void intro_abstract::hide() {
    for (const auto& deco : deco_vec_) deco->sprite::set_visible(false);
    set_visible(false);
}

bool intro_abstract::move(double in_dy) {
    if (!is_stop()) set_y(y() + in_dy);
    return false;
}

// The band is done once its top reaches the bottom of the screen. It can overshoot by part of a
// step, then stays there until reset moves it back.
bool intro_abstract::is_stop() const { return y() >= enums::HEIGHT(); }

bool intro_abstract::reset(double in_y) {
    set_y(in_y);
    return true;
}

void intro_abstract::made() {
    // init waits for a parent, so the list already holds the band in current_intro_ when init
    // reports back.
    kit::on_first_joining(this, {this, [this] { init(); }});
}

void intro_abstract::on_dispose() {
    img_vec_.clear();
    deco_vec_.clear();
    world_level_ = NO_WORLD;
    sprite::on_dispose();
}

void intro_world1::init() {
    constexpr engine::point TOMBS[] = {{150, 320}, {660, 40}, {610, 500}};
    for (const engine::point place : TOMBS) {
        if (engine::image* const tomb =
                ui_util::init_img(this, ingame_atlas(), embed_image_ingame_name::tomb, place.x, place.y))
            img_vec_.emplace_back(tomb);
    }
    // Reported even if no tomb could be drawn, because the list waits for this call to end its
    // loading.
    if (owner_) owner_->complete_load();
}

bool intro_list::set_type(int in_world_level) {
    if (in_world_level == NO_WORLD || is_loading_) return false;
    // A band already built is kept whatever level is asked for, and true says so. After false, a
    // load that has begun is answered later through complete_load_intro.
    if (current_intro_) {
        hide();
        return true;
    }
    clear_intro();
    // The flag and the circle come before add_child, since joining can run init and complete_load
    // inside that call, and a circle shown afterwards would stay.
    is_loading_ = true;
    loading_manager::getInstance().show_circle();
    current_intro_ = engine::make<intro_world1>(in_world_level, this);
    add_child(current_intro_);
    return false;
}

bool intro_list::complete_load() {
    loading_manager::getInstance().hide_circle();
    hide();
    engine::set_timeout({this,
                         [this] {
                             // Until this runs, set_type refuses another request.
                             is_loading_ = false;
                             if (owner_) owner_->complete_load_intro();
                         }},
                        REPORT_DELAY_MS);
    return true;
}

bool intro_list::move(double in_dy) {
    if (!current_intro_) return false;
    return current_intro_->move(in_dy);
}

bool intro_list::reset(double in_y) {
    if (!current_intro_) return false;
    return current_intro_->reset(in_y);
}

void intro_list::show() {
    if (!current_intro_) return;
    current_intro_->show();
    set_visible(true);
}

bool intro_list::clear_intro() {
    if (!current_intro_) return false;
    current_intro_.dispose_and_reset();
    // A band cleared in the middle of loading must release the flag too, or set_type could stay
    // blocked.
    is_loading_ = false;
    return true;
}

void intro_list::on_dispose() {
    clear_intro();
    owner_ = nullptr;
    sprite::on_dispose();
}

} // namespace packbound::stages::game::intro
