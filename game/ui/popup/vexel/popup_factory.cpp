#include "game/ui/popup/vexel/popup_factory.h"

#include "engine/runtime/log.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popup::vexel {

popup* popup_factory::make_popup(int in_id) const {
    if (!has_class(in_id)) return nullptr;
    popup* const screen = rows_.at(in_id).make();
    screen->id_ = in_id;
    return screen;
}

void popup_factory::hand_over(popup* in_screen, const void* in_arg) const {
    if (const auto give = rows_.at(in_screen->id()).hand_over) {
        give(in_screen, in_arg);
    } else {
        engine::report_problem("popup " + std::to_string(in_screen->id()) + " takes no argument");
    }
}

bool popup_factory::open_sample(int in_id) const {
    if (!has_class(in_id)) return false;
    rows_.at(in_id).open_sample(in_id);
    return true;
}

} // namespace packbound::ui::popup::vexel
