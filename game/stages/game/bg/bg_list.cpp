/*
 * Shows the scrolling ground of the ordinary field, with shadows along its edges and a light at
 * the corridor's end. `bg_list` creates its `bg` at the first valid stage and passes later stages
 * on to it. A change of region loads a new picture behind the loading circle; once that is laid
 * out, `bg` reports to its owner, which sends the completion event. A change within a region loads
 * nothing and answers true at once.
 */
#include "game/stages/game/bg/bg_list.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/stages/game/bg/blood/bg_list.h"

#include "engine/runtime/timer.h"
#include "engine/tween/tween.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/stages/game/deco/side_pieces.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::stages {
namespace {

constexpr int REGION_COUNT = 10;
constexpr double SIDE_SHADOW_ALPHA = 0.4;
constexpr double SIDE_SHADOW_YS[] = {0, -1024, -2048};
constexpr double LIGHT_FADE_SECONDS = 0.6;
constexpr double COMPLETE_DELAY_MS = 0.2;
constexpr int NO_STAGE = -1;
constexpr int MAX_STAGE_IN_FLOOR = logic::stage_data::stage_data_enum::MAX_STAGE_IN_FLOOR;

/// Rounded down, so that stage 0 and below are a type of their own, which shows the first picture.
int picture_type(int in_stage_level) {
    // With ten stages to a region, stage 10 gives 0 and stage 11 gives 1. Stage 0 gives -0.1,
    // which rounds down to -1, where a plain cast would give 0.
    return static_cast<int>(std::floor((in_stage_level - 1.0) / MAX_STAGE_IN_FLOOR));
}

/// The field's picture of a stage: one region for every ten stages, the first for any stage outside them.
std::string picture_path(int in_stage_level) {
    const int type = picture_type(in_stage_level);
    // File names count from 1: type 0 is picture 1, type 9 is picture 10, and type 10 falls back
    // to picture 1.
    return "full_img/game/" + std::to_string(type >= 0 && type < REGION_COUNT ? type + 1 : 1) + ".jpg";
}

} // namespace

void bg_list_abstract::made() {
    set_touchable(false);
    ui_util::set_origin_scale3(this);
}

bg::bg(bg_list* in_owner, int in_stage_level) {
    owner_ = in_owner;
    stage_level_ = in_stage_level;
}

// At its making and at each reload: the circle shows, the old copies and shadows go, and the region's picture loads.
void bg::init() {
    scrolling_strip_of::init();
    loading_manager::getInstance().show_circle();
    img_shadow_vec_.clear();
    set_picture(picture_path(stage_level_));
}

bool bg::set_bg(int in_stage_level) {
    if (in_stage_level == stage_level_) return true;
    const int old_type = picture_type(stage_level_);
    // Stored even when the region stays the same, so the next comparison starts from the latest
    // stage. Going from 13 to 17 ends at the next check; going from 17 to 21 loads.
    stage_level_ = in_stage_level;
    if (picture_type(in_stage_level) == old_type) return true;
    loading_manager::getInstance().show_circle();
    // The old shadows go now because `arrange` adds a fresh set when the new picture arrives.
    img_shadow_vec_.clear();
    set_picture(picture_path(stage_level_));
    return false;
}

void bg::arrange() {
    scrolling_strip_of::arrange();
    // Two edges with three shadows each, stacked upwards in steps of 1024; one that could not be
    // made is left out.
    for (const bool is_left : {false, true})
        for (const double top : SIDE_SHADOW_YS)
            if (engine::image* const shadow =
                    add_side_shadow(this, embed_image_ingame_name::shadow_type1, is_left, SIDE_SHADOW_ALPHA)) {
                shadow->set_y(top);
                img_shadow_vec_.emplace_back(shadow);
            }
}

void bg::report_loaded() {
    loading_manager::getInstance().hide_circle();
    // The owner is told from a timer instead of within the layout, so a caller that has just
    // received false from `set_bg` can finish first.
    engine::set_timeout({this,
                         [this] {
                             // The owner is held weakly and may be gone by the time the timer
                             // runs.
                             if (bg_list* const owner = owner_.get()) owner->complete_load();
                         }},
                        COMPLETE_DELAY_MS);
}

void bg_list::init() {
    bg_list_abstract::init();
    img_light_ = ui_util::init_img(this, ingame_atlas(), embed_image_ingame_name::light_end);
    if (img_light_) img_light_->set_x((enums::WIDTH() - img_light_->width()) / 2);
}

bool bg_list::set_bg(int in_stage_level) {
    // No ground is made for the missing stage, and no load starts.
    if (in_stage_level == NO_STAGE) return false;
    if (!current_bg_) {
        current_bg_ = engine::make<bg>(this, in_stage_level);
        // Index 0 puts the ground beneath the light, which `init` has already added.
        add_child_at(current_bg_, 0);
        return false;
    }
    return current_bg_->set_bg(in_stage_level);
}

bool bg_list::reset(double in_intro_pos_y) {
    if (!current_bg_) return false;
    set_y(0);
    current_bg_->reset_pos(in_intro_pos_y);
    // A new run starts with the light already there; only a stage change on the way fades it.
    if (img_light_) {
        // A fade still running would go on changing the alpha, and a fade-out would hide the light
        // again at its end.
        engine::kill_tweens_of(img_light_);
        img_light_->set_alpha(1);
        img_light_->set_visible(true);
    }
    return true;
}

bool bg_list::move(double in_move_elapsed) { return current_bg_ && current_bg_->move(in_move_elapsed); }

bool bg_list::set_visible_light(bool in_is_visible) {
    if (!img_light_) return false;
    // Nothing to do if the light has already settled. A light halfway through a fade is visible
    // with an alpha below 1, so it passes on and fades from where it stands.
    if (in_is_visible ? img_light_->visible() && img_light_->alpha() == 1 : !img_light_->visible()) return true;
    // Made visible before either fade, since a light hidden by an earlier fade-out could not be
    // seen coming back.
    img_light_->set_visible(true);
    engine::kill_tweens_of(img_light_);
    engine::image* const light = img_light_.get();
    if (in_is_visible)
        engine::tween_to(light, LIGHT_FADE_SECONDS).alpha(1);
    else
        engine::tween_to(light, LIGHT_FADE_SECONDS).alpha(0).on_complete({light, [light] {
                                                                              // Hidden only after the fade has ended; this is also
                                                                              // the state that the check above takes as already
                                                                              // out.
                                                                              light->set_visible(false);
                                                                          }});
    return true;
}

void bg_list::on_dispose() {
    current_bg_ = ui_util::clear_sprite(current_bg_);
    // The fade works on the bare image pointer, so it has to stop before the image is cleared.
    if (img_light_) engine::kill_tweens_of(img_light_);
    img_light_ = ui_util::clear_img(img_light_);
    bg_list_abstract::on_dispose();
}

engine::ref<bg_list_abstract> make_bg_list(bool in_is_blood) {
    if (in_is_blood) return engine::make<blood::bg_list>();
    return engine::make<bg_list>();
}

} // namespace packbound::stages
