/*
 * Each call looks up an id's row and runs its function, once has_class accepts the id; otherwise
 * the caller gets null, an empty argument or false.
 */
#include "game/ui/popup/vexel/popup_factory.h"

#include "engine/runtime/log.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popup::vexel {

popup* popup_factory::make_popup(unsigned in_id) const {
    if (!has_class(in_id)) return nullptr;
    popup* const screen = rows_.at(in_id).make();
    screen->id_ = in_id;
    return screen;
}

popup_arg popup_factory::as_screen_arg(unsigned in_id, popup_arg in_arg) const {
    if (!in_arg || !has_class(in_id)) return {};
    // A row may lack this converter; a non-empty argument is then reported and dropped.
    if (const auto retype = rows_.at(in_id).as_screen_arg) return retype(in_arg);
    engine::report_problem("popup " + std::to_string(in_id) + " takes no argument");
    return {};
}

bool popup_factory::open_sample(unsigned in_id) const {
    if (!has_class(in_id)) return false;
    rows_.at(in_id).open_sample(in_id);
    return true;
}

} // namespace packbound::ui::popup::vexel
