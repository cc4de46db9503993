#include "game/stages/dungeon/scene/dungeon_scenery.h"

#include "game/logic/util/text_format.h"
#include "game/stages/game/scene/scene.h"

#include <cmath>

namespace packbound::stages::dungeon {
namespace {

using namespace scene_enum;

// Shadows drift more slowly than the ground, as if they fell from high above.
constexpr double SHADOW_PACE = 0.7;

void move_down(std::initializer_list<engine::display_object*> in_pieces, double in_move) {
    for (engine::display_object* const piece : in_pieces)
        if (piece) piece->set_y(piece->y() + in_move);
}

} // namespace

void intro_picture::arrange(const std::vector<engine::image*>& in_pictures) {
    double top = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_y(top);
        top += picture->height() - (picture == in_pictures.front() ? SEAM_OVERLAP : 0);
    }
}

void dungeon_scenery::init() {
    const std::string picture = fill_text("full_img/dungeon/{0}.jpg", dungeon_index_);
    intro = scene_->make_in<intro_picture>(SCENE_BG);
    intro->set_picture(picture);
    bg = scene_->make_in<scrolling_strip>(SCENE_BG, true);
    bg->set_touchable(false);
    bg->set_picture(picture);
    boss_room = scene_->make_in<bg_boss_stage>(SCENE_BG);
    gateway = scene_->make_in<gateway_scene>(SCENE_BG);
    ground_effects = scene_->make_in<skill_bg_effect>(SCENE_DECORATION_BTM);
    gateway_door = scene_->make_in<door>(SCENE_DECORATION);
    gateway_door->add_plate(atlas_);
    gateway_door->hide();
    print = scene_->make_in<stages::dungeon::magic_print>(SCENE_DECORATION);
    print->set_x((enums::WIDTH - magic_print::WIDTH) / 2);
    shadows_ = scene_->make_in<shadow_list>(SCENE_DECORATION);
    for (picture_stack* const piece : std::initializer_list<picture_stack*>{intro, bg, boss_room, gateway})
        piece->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &dungeon_scenery::report_load);
}

void dungeon_scenery::init_boss_gate(const engine::texture_atlas* in_atlas) {
    if (gate || !in_atlas) return;
    gate = scene_->make_in<boss_gate>(SCENE_DECORATION_BTM, in_atlas);
    gate->set_visible(false);
}

void dungeon_scenery::reset() {
    bg->reset_pos();
    gateway->hide();
    gateway_door->hide();
    boss_room->hide();
    print->hide();
    if (gate) gate->set_visible(false);
    shadows_->reset();
}

void dungeon_scenery::line_up_ground() {
    const double period = bg->img_height() - SEAM_OVERLAP;
    if (period <= 0) return;
    // The lowest copy's bottom edge, moved up to where the entrance's pictures would have the next copy end.
    const double bottom = bg->y() + bg->img_height();
    const double entrance_top = intro->y();
    bg->set_y(bg->y() - std::fmod(std::fmod(bottom - entrance_top - SEAM_OVERLAP, period) + period, period));
}

void dungeon_scenery::update_bg(double in_move, bool in_need_make_new_item) {
    if (in_move == 0) return;
    bg->move(in_move);
    shadows_->update(in_move * SHADOW_PACE, in_need_make_new_item);
}

void dungeon_scenery::move_result(double in_move) { move_down({gateway, gateway_door, print}, in_move); }

void dungeon_scenery::move_boss_pieces(double in_move) {
    boss_scenery::move_boss_pieces(in_move);
    move_down({print}, in_move);
}

} // namespace packbound::stages::dungeon
