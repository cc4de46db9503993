#include "game/tutorial/logic/type/type_abstract.h"

#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/ui/tutorial.h"
#include "game/tutorial/ui/vexel_mask.h"

namespace packbound::tutorial {
namespace {

constexpr double HOLE_FROM_ALPHA = 0.01;
constexpr double HOLE_DARKEN_SEC = 1;

} // namespace

type_abstract::type_abstract(tutorial* in_view, unsigned in_type, unsigned in_end_step)
    : type_(in_type), view_(in_view), end_step_(in_end_step) {}

bool type_abstract::set_step(unsigned in_step, const std::optional<engine::rect>& in_data) {
    // The step tables are the game's own, looked up by type, so the class keeps nothing of them.
    const tutorial_script* script = find_script(type_);
    if (!is_playing(in_step) || !view_ || !script || in_step >= script->steps.size()) return false;
    const tutorial_step& step = script->steps[in_step];
    // The first step tells analytics of the start, the last one of the completion.
    logic::log::log& analytics = logic::log::log::getInstance();
    if (in_step == 0) {
        analytics.track_event(logic::log::log_enum::CATEGORY_TUTO, script->log_action, "start");
        if (script->is_recorded_at_start) push_data();
    } else if (!is_playing(in_step + 1)) {
        analytics.track_event(logic::log::log_enum::CATEGORY_TUTO, script->log_action, "complete");
    }

    if (step.mask == step_mask::cover || step.mask == step_mask::touch) set_mask_all_area();
    // A step that points with the arrow alone hides the circle again at once.
    if ((step.mask == step_mask::hole || step.mask == step_mask::hole_arrow) && set_mask_info_using_data(in_data) &&
        step.mask == step_mask::hole_arrow)
        view_->hide_guide_circle();

    if (step.message == tutorial_step::HIDE_MESSAGE) view_->msg()->hide();
    if (step.message >= 0) view_->msg()->set_info(lang_text(step.message));
    // A message step listens for the touch that goes on once its words show.
    if (step.mask == step_mask::touch) view_->add_mask_touch_event();

    // A screen answers inside the request, so later steps may have been shown, or the tutorial ended, by the time it
    // returns.
    tutorial_manager& manager = view_->tuto_mgr();
    if (step.request != 0) manager.dispatch_state_change_event(step.request);
    if (step.advance_ms != tutorial_step::WAIT && view_) manager.next_step(step.advance_ms);
    return true;
}

bool type_abstract::end() {
    push_data();
    return true;
}

bool type_abstract::set_mask_all_area() {
    if (!view_) return false;
    view_->tuto_mgr().vexel_mask()->set_info();
    return true;
}

bool type_abstract::set_mask_info_using_data(const std::optional<engine::rect>& in_data, double in_to_alpha) {
    return in_data && set_mask_info(in_data->x, in_data->y, in_data->width, in_data->height, in_to_alpha);
}

bool type_abstract::set_mask_info(double in_x, double in_y, double in_width, double in_height, double in_to_alpha) {
    if (!view_) return false;
    view_->tuto_mgr().vexel_mask()->set_info(in_x, in_y, in_width, in_height, in_to_alpha, HOLE_FROM_ALPHA,
                                             HOLE_DARKEN_SEC);
    view_->show_guide(in_x, in_y, in_width, in_height);
    return true;
}

bool type_abstract::push_data() { return tutorial_data_manager::getInstance().push_data(type_, true, true); }

std::unique_ptr<type_abstract> make_type(unsigned in_type, tutorial* in_view) {
    switch (in_type) {
    case tutorial_enum::TYPE_INTRO: return std::make_unique<type_intro>(in_view);
    case tutorial_enum::TYPE_DECK_TAKE: return std::make_unique<type_deck_take>(in_view);
    case tutorial_enum::TYPE_CARD_TAKE: return std::make_unique<type_card_take>(in_view);
    case tutorial_enum::TYPE_PET_TAKE: return std::make_unique<type_pet_take>(in_view);
    case tutorial_enum::TYPE_EQUIPMENT_TAKE: return std::make_unique<type_equipment_take>(in_view);
    case tutorial_enum::TYPE_MAP_SELECT: return std::make_unique<type_map_select>(in_view);
    case tutorial_enum::TYPE_LEVEL_SELECT: return std::make_unique<type_level_select>(in_view);
    case tutorial_enum::TYPE_DUNGEON: return std::make_unique<type_dungeon>(in_view);
    case tutorial_enum::TYPE_PET_CHANGE: return std::make_unique<type_pet_change>(in_view);
    case tutorial_enum::TYPE_INFINITE_BRIDGE: return std::make_unique<type_infinite_bridge>(in_view);
    default: return nullptr;
    }
}

} // namespace packbound::tutorial
