#include "game/tutorial/logic/tutorial_manager.h"

#include "game/common_lib/layer/layer_enum.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/ui/tutorial.h"
#include "game/tutorial/ui/vexel_mask.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::tutorial {

bool tutorial_manager::start(int in_type, tutorial_info in_info) {
    // A type without steps would leave the overlay with nothing to show; every type with steps has its step class.
    if (!find_script(in_type) || is_playing(tutorial_enum::TYPE_NONE) ||
        tutorial_data_manager::getInstance().is_exist(in_type))
        return false;
    delayed_step_.emplace();
    // The overlay joins its layer first, then the mask, which covers the whole screen until the first step is shown.
    view_ = engine::make<tutorial>();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_TUTORIAL, view_);
    view_->hide();
    mask_ = engine::make<packbound::tutorial::vexel_mask>();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_TUTORIAL_MASK, mask_);
    current_type_ = static_cast<unsigned>(in_type);
    view_->init_type(in_type, std::move(in_info));
    return true;
}

bool tutorial_manager::next_step(double in_delay_ms, std::optional<engine::rect> in_target) {
    if (!view_ || !view_->is_complete_load()) return false;
    const int step = static_cast<int>(++current_step_);
    if (!view_->is_playing(step)) return end();
    // A step that is still waiting would otherwise come after this later one.
    delayed_step_->clear();
    if (in_delay_ms <= 0)
        view_->show(step, in_target);
    else
        delayed_step_->set_timeout({this, [this, step, in_target] { view_->show(step, in_target); }}, in_delay_ms);
    return true;
}

bool tutorial_manager::show(int in_step, std::optional<engine::rect> in_target) {
    if (!view_ || !view_->is_complete_load()) return false;
    current_step_ = static_cast<unsigned>(in_step);
    view_->show(in_step, in_target);
    if (mask_) mask_->show();
    return true;
}

bool tutorial_manager::end() {
    if (!view_) return false;
    view_->end();
    current_step_ = 0;
    current_type_ = tutorial_enum::TYPE_NONE;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_END);
    delayed_step_->clear();
    view_.dispose_and_reset();
    mask_.dispose_and_reset();
    return true;
}

bool advance_tutorial(int in_type) {
    tutorial_manager& guide = tutorial_manager::getInstance();
    return guide.is_playing(in_type) && guide.next_step();
}

bool point_tutorial_at(const engine::display_object* in_control) {
    tutorial_manager& guide = tutorial_manager::getInstance();
    if (!in_control) return guide.end();
    position corner;
    ui_util::get_root_pos(in_control, corner);
    return guide.next_step(0, engine::rect{corner.x(), corner.y(), in_control->width(), in_control->height()});
}

} // namespace packbound::tutorial
