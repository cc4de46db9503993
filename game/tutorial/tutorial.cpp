/*
 * Draws the overlay of a running tutorial: the guide's message, the arrow and circle round a
 * control, and the mask's hole. Loading runs in stages, from the atlas to the two guides, and only
 * when both guides have reported does the manager show step 0. Each later step first clears what
 * the previous one set up. Touches and timed steps do not change the step here but go through the
 * manager's next_step, which counts and calls back into show.
 */
#include "game/tutorial/tutorial.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/back_btn_manager/back_btn_manager.h"
#include "game/logic/log/log.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/vexel_mask.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::tutorial {
namespace {

// Negative values place the portrait's corner left of and above the message's own origin.
constexpr engine::point PORTRAIT_PLACE{-36, -4};
constexpr engine::rect TEXT_BOX{58, 0, 575, 111};
constexpr double TEXT_SIZE = 24;
constexpr double MSG_FADE_SEC = 0.5;
/// From the middle of the control's top edge, and from its centre.
constexpr engine::point ARROW_OFFSET{-30, -95};
constexpr engine::point CIRCLE_OFFSET{-60, -60};
constexpr double SKIP_MARGIN = 10;
// Any positive delay makes next_step use its timer, so the next step does not reset the mask while
// the mask is still dispatching its touch.
constexpr double TOUCH_DELAY_MS = 1;
// Round a hole the covers darken from all but clear.
constexpr double HOLE_CLEAR_ALPHA = 0.01;
constexpr double HOLE_DARK_ALPHA = 0.6;
constexpr double HOLE_DARKEN_SEC = 1;

} // namespace

/// The guide and what she says.
class msg : public engine::sprite {
public:
    // Starts hidden and takes no touches, so a touch on the words is not caught by the message
    // itself.
    explicit msg(const engine::texture_atlas* in_atlas) {
        set_visible(false);
        set_touchable(false);
        ui_util::init_img(this, in_atlas, "bg");
        ui_util::init_img(this, in_atlas, "noel", PORTRAIT_PLACE.x, PORTRAIT_PLACE.y);
        txt_ =
            ui_util::init_text(this, TEXT_BOX.x, TEXT_BOX.y, TEXT_BOX.width, TEXT_BOX.height, TEXT_SIZE, theme::WHITE,
                               font_finder::title_font_vexel(), text_align::center, text_align::center);
    }

    void set_info(std::string_view in_text) {
        txt_->set_text(in_text);
        // Words that follow other words are swapped without a new fade; only a hidden message
        // fades in from zero.
        if (visible()) return;
        set_visible(true);
        set_alpha(0);
        engine::tween_to(this, MSG_FADE_SEC).alpha(1).ease(engine::easing::linear);
    }

private:
    engine::ref<engine::text_field> txt_;
};

// The type must not be null, since it is used at once to get the script. It holds a plain pointer
// to this overlay until on_dispose clears it.
tutorial::tutorial(std::unique_ptr<type_abstract> in_type, vexel_mask* in_mask)
    : type_(std::move(in_type)), script_(type_->script()), mask_(in_mask) {
    type_->set_view(this);
}

// The loading circle shown here stays until both guides have reported or the overlay is disposed
// of, whichever comes first.
void tutorial::init() {
    set_visible(false);
    loading_manager::getInstance().show_circle();
    texture_atlas_loader::getInstance().load_required(atlas_paths::of("tutorial/tutorial"),
                                                      {this, &tutorial::init_contents});
}

void tutorial::on_dispose() {
    // After a complete load on_guide_loaded has already hidden the circle, so it is hidden here
    // only when loading was cut short.
    if (!is_complete_load_) loading_manager::getInstance().hide_circle();
    type_->clear();
    sprite::on_dispose();
}

void tutorial::init_contents(engine::texture_atlas* in_atlas) {
    // Each guide loads its skeleton a moment later, and says so even when the file could not be built.
    const auto add_guide = [this](decoration* in_guide) {
        // Success and failure share one handler, so a guide that cannot load still counts and the
        // tutorial does not wait for it forever.
        for (const auto& loaded : {decoration::EVENT_LOADED, decoration::EVENT_LOAD_FAIL})
            in_guide->add_event_listener(loaded, this, &tutorial::on_guide_loaded);
        engine::post({in_guide, &decoration::setup});
        add_child(in_guide);
    };
    // The order of adding is the drawing order: the arrow lies over the circle, and the message
    // over both.
    guide_circle_ = engine::make<guide_circle>();
    add_guide(guide_circle_);
    guide_arrow_ = engine::make<guide_arrow>();
    add_guide(guide_arrow_);
    msg_ = add_child(engine::make<msg>(in_atlas));
    msg_->set_position(MESSAGE_BOX.x, MESSAGE_BOX.y);

    // These devices have no back key with which to skip.
    if (!enums::is_ios() || script_.type == tutorial_enum::TYPE_INTRO) return;
    // The button opens the stop popup instead of ending the tutorial directly.
    engine::button* const skip = ui_util::init_btn(
        this, in_atlas, "skip", {&back_btn_manager::getInstance(), &back_btn_manager::show_tuto_stop_popup});
    if (skip) skip->set_position((enums::WIDTH - skip->width()) / 2, enums::HEIGHT() - skip->height() - SKIP_MARGIN);
}

// Runs once for each guide, and all but the last report return early. The counter therefore has to
// start at the number of guides added in init_contents, which is two.
void tutorial::on_guide_loaded() {
    if (--guides_loading_ > 0) return;
    // Has to be set before show(0), because the manager refuses to show a step until the load is
    // complete.
    is_complete_load_ = true;
    loading_manager::getInstance().hide_circle();
    tutorial_manager::getInstance().show(0);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_START);
}

// Leaves the message alone, since a step with KEEP_MESSAGE relies on the words of the step before.
void tutorial::reset() {
    mask_->reset();
    awaited_touch_.reset();
    mask_->remove_event_listeners(this);
    guide_circle_->hide();
    guide_arrow_->hide();
}

void tutorial::show(int in_step, const std::optional<engine::rect>& in_target) {
    // Must come before the step: a screen may answer inside it and show the next one, whose hole a
    // later reset would wipe out.
    reset();
    type_->set_step(in_step, in_target);
}

// The mask and message are set before the request goes out, because an answer may show the next
// step inside it and these would then overwrite that step.
void tutorial::play_step(const tutorial_step& in_data, int in_step, const std::optional<engine::rect>& in_target) {
    const tutorial_step& step = in_data;
    set_visible(true);
    report_progress(in_step);
    set_mask(step.mask, in_target);
    if (step.message == tutorial_step::HIDE_MESSAGE) msg_->set_visible(false);
    if (step.message >= 0) msg_->set_info(lang_text(step.message));

    // A screen answers inside the request, so later steps may have been shown by the time it returns.
    tutorial_manager& manager = tutorial_manager::getInstance();
    if (step.request != 0) manager.dispatch_state_change_event(step.request);
    // The request may have ended the tutorial and disposed of this overlay, in which case there is
    // nothing left to advance.
    if (step.advance_ms != tutorial_step::WAIT && !disposed()) manager.next_step(step.advance_ms);
}

// The last step is the one whose successor is out of range: with 5 steps that is step 4. The first
// step reports only the start.
void tutorial::report_progress(int in_step) {
    logic::log::log& analytics = logic::log::log::getInstance();
    if (in_step == 0) {
        analytics.track_event("tuto", script_.log_action, "start");
        if (script_.is_recorded_at_start) tutorial_data_manager::getInstance().push_data(script_.type);
    } else if (!is_playing(in_step + 1)) {
        analytics.track_event("tuto", script_.log_action, "complete");
    }
}

// An open step changes nothing, so the mask stays as reset left it. A hole step without a
// rectangle does the same and shows no guides.
void tutorial::set_mask(step_mask in_form, const std::optional<engine::rect>& in_target) {
    if (in_form == step_mask::cover || in_form == step_mask::touch) mask_->set_info();
    if (in_form == step_mask::touch) {
        mask_->add_event_listener(vexel_mask::EVENT_TOUCH, this, &tutorial::on_mask_touch);
        // For a touch step the awaited area is the whole screen, for a hole only the control;
        // other steps leave it empty.
        awaited_touch_ = engine::rect{0, 0, enums::WIDTH, enums::HEIGHT()};
    }
    if ((in_form != step_mask::hole && in_form != step_mask::hole_arrow) || !in_target) return;

    mask_->set_info(in_target->x, in_target->y, in_target->width, in_target->height, HOLE_DARK_ALPHA, HOLE_CLEAR_ALPHA,
                    HOLE_DARKEN_SEC);
    awaited_touch_ = in_target;
    const engine::point center = in_target->center();
    // For a control at (100, 200) sized 80 by 40 the centre is (140, 220), which puts the arrow at
    // (110, 105) and the circle at (80, 160).
    guide_arrow_->set_position(center.x + ARROW_OFFSET.x, in_target->y + ARROW_OFFSET.y);
    guide_arrow_->show();
    guide_circle_->set_position(center.x + CIRCLE_OFFSET.x, center.y + CIRCLE_OFFSET.y);
    guide_circle_->set_visible(in_form == step_mask::hole);
}

void tutorial::on_mask_touch() {
    // The next step is counted at once but shown a moment later, so without this a second touch in
    // between would skip a step.
    mask_->remove_event_listeners(this);
    tutorial_manager::getInstance().next_step(TOUCH_DELAY_MS);
}

} // namespace packbound::tutorial
