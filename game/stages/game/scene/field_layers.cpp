/*
 * Builds, resets and takes down the corridor's three layers, from the ground up to the door and
 * walls. Each layer puts off its children until it first joins the screen, so until then the
 * getters give null and the resets must cope with that. The ground layer gathers the load reports
 * of its result strip and gateway into one event, and passes the boss room's report straight to
 * the field stage. The boss's room and gate come and go with the stages, while the other pieces
 * stay until the layer is disposed.
 */
#include "game/stages/game/scene/field_layers.h"

#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/game/stage_field.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

namespace {
/// The boss's room lies over the ground and the result strip, under the gateway.
constexpr int BOSS_ROOM_CHILD_INDEX = 2;
} // namespace

namespace {
/// Read when a layer builds: the field builds its layers anew at each visit.
bool is_blood() {
    return logic::stage_data::stage_data_manager::getInstance().current_level() ==
           logic::stage_data::stage_data_enum::LEVEL_BLOOD;
}
} // namespace

bg_scene::bg_scene(stage_field* in_stage_field) : stage_field_(in_stage_field) {}

// Its pieces come when it first joins the screen; until then it holds nothing.
void bg_scene::init() {
    kit::on_first_joining(
        this, {this, [this] {
                   // The order of these calls is the stacking order: the ground at index 0, the
                   // result strip at 1, the gateway at 2. BOSS_ROOM_CHILD_INDEX counts on it.
                   bg_ = add_child(make_bg_list(is_blood()).get());
                   result_scene_ = add_child(engine::make<stages::result_scene>(true).get());
                   gateway_scene_ = add_child(engine::make<stages::gateway_scene>().get());
                   // Each report sets its flag; the layer reports once, after the later of the two.
                   const auto on_loaded = [this](bool& io_flag) {
                       // Taken before the flag changes, so that a repeated report stays silent. If
                       // the strip reports first, one flag is set and nothing is sent; the
                       // gateway's report then completes the pair and sends the event; a third
                       // report finds was_loaded true and sends nothing.
                       const bool was_loaded = is_loaded_result_scene_ && is_loaded_gateway_scene_;
                       io_flag = true;
                       if (!was_loaded && is_loaded_result_scene_ && is_loaded_gateway_scene_)
                           dispatch_event(EVENT_COMPLETE_LOAD);
                   };
                   // The listener keeps its own copy of on_loaded, which is local to this build
                   // and gone by the time a later report comes. The flag it passes is a member, so
                   // the reference stays good.
                   result_scene_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this,
                                                     [this, on_loaded] { on_loaded(is_loaded_result_scene_); });
                   gateway_scene_->add_event_listener(gateway_scene::EVENT_COMPLETE_LOAD, this,
                                                      [this, on_loaded] { on_loaded(is_loaded_gateway_scene_); });
               }});
}

void bg_scene::init_bg_boss_stage() {
    // A second call must neither stack another room nor listen twice.
    if (bg_boss_stage_) return;
    bg_boss_stage_ = engine::make<stages::bg_boss_stage>();
    // Takes index 2 from the gateway, which moves up to 3 and so still covers the room. This holds
    // only after the build has added its three children.
    add_child_at(bg_boss_stage_, BOSS_ROOM_CHILD_INDEX);
    bg_boss_stage_->add_event_listener(stages::bg_boss_stage::EVENT_COMPLETE_LOAD, this, [this] {
        // The field is held weakly, so it may be gone when the room's report arrives; the report
        // is then dropped.
        if (stage_field* const field = stage_field_.get()) field->complete_load_bg_boss_stage();
    });
}

bool bg_scene::reset() {
    // The ground stands for the whole build: the strip and the gateway are made in the same
    // callback, so they need no test of their own below.
    if (!bg_) return false;
    bg_->reset(0);
    result_scene_->hide();
    gateway_scene_->hide();
    if (bg_boss_stage_) {
        const auto& progress = logic::stage_data::stage_data_manager::getInstance();
        // The stage is read at the moment of the reset, so the progress must already stand at the
        // stage about to be played; otherwise the room is kept or dropped for the wrong one.
        if (logic::stage_data::stage_data_manager::is_boss_stage(progress.current_stage()))
            bg_boss_stage_->hide();
        else
            clear_bg_boss_stage();
    }
    return true;
}

bool bg_scene::clear_bg_boss_stage() {
    if (!bg_boss_stage_) return false;
    bg_boss_stage_.dispose_and_reset();
    return true;
}

void bg_scene::on_dispose() {
    result_scene_.dispose_and_reset();
    bg_.dispose_and_reset();
    bg_boss_stage_.dispose_and_reset();
    gateway_scene_.dispose_and_reset();
    stage_field_.reset();
    // The flags go back with the pieces they speak for. Left set, they would make was_loaded true
    // and silence any later report.
    is_loaded_result_scene_ = false;
    is_loaded_gateway_scene_ = false;
    sprite::on_dispose();
}

// Its pieces come when it first joins the screen; until then it holds nothing.
void deco_btm_scene::init() {
    kit::on_first_joining(
        this, {this, [this] { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>().get()); }});
}

void deco_btm_scene::init_boss_gate(const engine::texture_atlas* in_atlas) {
    if (!in_atlas) return;
    boss_gate_ = add_child(engine::make<stages::boss_gate>(in_atlas).get());
    boss_gate_->hide();
}

bool deco_btm_scene::reset() {
    // The gate is null outside a boss stage, which is no failure here.
    if (boss_gate_) boss_gate_->hide();
    return true;
}

bool deco_btm_scene::clear_boss_gate() {
    if (!boss_gate_) return false;
    boss_gate_.dispose_and_reset();
    return true;
}

void deco_btm_scene::on_dispose() {
    boss_gate_.dispose_and_reset();
    skill_bg_effect_.dispose_and_reset();
    sprite::on_dispose();
}

// Its pieces come when it first joins the screen; until then it holds nothing.
void deco_scene::init() {
    kit::on_first_joining(this, {this, [this] {
                                     door_ = add_child(engine::make<stages::door>(nullptr).get());
                                     door_->hide();
                                     // On the blood difficulty both lists stay null for the life
                                     // of the layer, so whoever asks for them must test them. The
                                     // door, added first, lies beneath the walls and shadows.
                                     if (is_blood()) return;
                                     wall_list_ = add_child(engine::make<stages::wall_list>().get());
                                     shadow_list_ = add_child(engine::make<stages::shadow_list>().get());
                                 }});
}

bool deco_scene::reset() {
    if (shadow_list_) shadow_list_->reset();
    if (wall_list_) wall_list_->reset();
    return true;
}

void deco_scene::on_dispose() {
    door_.dispose_and_reset();
    shadow_list_.dispose_and_reset();
    wall_list_.dispose_and_reset();
    sprite::on_dispose();
}

} // namespace packbound::stages::game::scene
