#include "game/stages/dungeon/scene/dungeon_scenery.h"

#include "game/loading/loading_manager.h"
#include "game/logic/util/text_format.h"
#include "game/stages/game/scene/scene.h"

#include <cmath>

namespace packbound::stages::dungeon {
namespace {

using namespace scene_enum;

// The light hangs from the door to its left.
constexpr position LIGHT_PLACE{-100, 67};

void move_down(std::initializer_list<engine::display_object*> in_pieces, double in_move) {
    for (engine::display_object* const piece : in_pieces)
        if (piece) piece->set_y(piece->y() + in_move);
}

} // namespace

void intro_dungeon::arrange(const std::vector<engine::image*>& in_pictures) {
    double top = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_y(top);
        top += picture->height() - (picture == in_pictures.front() ? SEAM_OVERLAP : 0);
    }
}

void intro_list::init() {
    set_touchable(false);
    intro_dungeon_ = add_child(engine::make<dungeon::intro_dungeon>().get());
    intro_dungeon_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &intro_list::complete_load);
    intro_dungeon_->set_picture(path_);
}

bool intro_list::reset(double in_y) {
    intro_dungeon_->set_y(in_y);
    return true;
}

bool intro_list::move(double in_step) {
    if (!intro_dungeon_->is_loaded()) return false;
    intro_dungeon_->set_y(std::floor(intro_dungeon_->y() + in_step + 0.5));
    return true;
}

void bg_list::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<dungeon::bg>().get());
    bg_->set_touchable(false);
    // The ground is the last picture the stage waits for, so the loading circle goes with it.
    bg_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        loading_manager::getInstance().hide_circle();
        complete_load();
    });
    bg_->set_picture(path_);
}

bool bg_list::reset(double in_pos) {
    if (!bg_->is_loaded()) return false;
    set_y(0);
    return bg_->reset_pos(in_pos);
}

void bg_scene::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<dungeon::bg_list>(path_).get());
    bg_boss_stage_ = add_child(engine::make<stages::bg_boss_stage>().get());
    gateway_scene_ = add_child(engine::make<stages::gateway_scene>().get());
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
    bg_boss_stage_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
    gateway_scene_->add_event_listener(stages::gateway_scene::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
}

void bg_scene::report_load() {
    if (is_loaded()) dispatch_event(EVENT_COMPLETE_LOAD);
}

bool bg_scene::reset() {
    if (!bg_) return false;
    bg_->reset(0);
    gateway_scene_->hide();
    bg_boss_stage_->hide();
    return true;
}

void deco_btm_scene::init() { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>().get()); }

void deco_btm_scene::init_boss_gate(const engine::texture_atlas* in_atlas) {
    if (boss_gate_ || !in_atlas) return;
    boss_gate_ = add_child(engine::make<stages::boss_gate>(in_atlas).get());
    boss_gate_->set_visible(false);
}

bool deco_btm_scene::reset() {
    if (boss_gate_) boss_gate_->set_visible(false);
    return true;
}

void dungeon_door::init(const engine::texture_atlas* in_atlas) {
    door::init(in_atlas);
    ui_util::init_img(this, in_atlas, "light", LIGHT_PLACE.x, LIGHT_PLACE.y);
    ui_util::init_img(this, in_atlas, "door_title", 0, 0);
}

// The print stands in the middle of the way, whatever the screen's height; it and the door wait hidden.
void deco_scene::init() {
    door_ = add_child(engine::make<dungeon::dungeon_door>(atlas_).get());
    door_->hide();
    magic_print_ = add_child(engine::make<stages::magic_print>().get());
    magic_print_->set_x((enums::WIDTH() - stages::magic_print::WIDTH) / 2);
    magic_print_->hide();
    shadow_list_ = add_child(engine::make<stages::shadow_list>().get());
}

bool deco_scene::reset() { return shadow_list_->reset(); }

dungeon_scenery::dungeon_scenery(bg_scene* in_bg, deco_btm_scene* in_deco_btm, deco_scene* in_deco) : deco_(in_deco) {
    boss_room = in_bg->bg_boss_stage();
    gateway = in_bg->gateway_scene();
    gate = in_deco_btm->boss_gate();
    gateway_door = in_deco->door();
}

void dungeon_scenery::move_boss_pieces(double in_move) {
    if (!boss_room) return;
    boss_scenery::move_boss_pieces(in_move);
    move_down({deco_->magic_print()}, in_move);
}

} // namespace packbound::stages::dungeon
