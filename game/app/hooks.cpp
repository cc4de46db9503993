/*
 * Fills the shared registry with callbacks into the event and tutorial managers, each of which is
 * fetched when its callback runs, not at registration.
 */
#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/logic/event/event_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::app {

// One line a row, in any order.
void register_hooks() {
    registry& rows = registry::getInstance();
    // These rows are appended, so registering twice would run them twice; the tutorial rows are
    // simply overwritten.
    rows.after_activation.push_back([] { logic::event::event_manager::getInstance().check_like_complete(); });
    rows.after_activation.push_back([] { logic::event::event_manager::getInstance().check_cafe_complete(); });
    rows.is_tutorial_playing = [] {
        return tutorial::tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE);
    };
    rows.end_tutorial = [] { tutorial::tutorial_manager::getInstance().end(); };
}

} // namespace packbound::app
