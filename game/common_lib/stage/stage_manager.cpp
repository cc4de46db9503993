/*
 * Creates the registered stages hidden and keeps them all, so a switch only hides one and shows
 * another. The stages are made when the manager first joins the display; until then get_stage
 * finds nothing and change_stage answers false.
 */
#include "game/common_lib/stage/stage_manager.h"

#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

void stage_manager::init() {
    kit::on_first_joining(this, {this, [this] {
                                     for (const auto& [id, make_stage] : registry::getInstance().stages) {
                                         stage_abstract* const made = stages_[id] = make_stage();
                                         made->set_visible(false);
                                         add_child(made);
                                     }
                                 }});
}

bool stage_manager::change_stage(stage_enum::stage_id in_stage_id) {
    stage_abstract* const next = get_stage(in_stage_id);
    if (!next || next == current_stage()) return false;

    // The leaving stage is hidden while it is still the current one, so its hide sees the old ids.
    if (stage_abstract* const leaving = current_stage()) leaving->hide();
    prev_stage_id_ = current_stage_id_;
    current_stage_id_ = in_stage_id;
    current_stage_ = next;
    // Last, so that code run by show already finds the new stage current. Going from none to 9 and
    // then to 8 leaves 9 as the previous id.
    next->show();
    return true;
}

stage_abstract* stage_manager::get_stage(stage_enum::stage_id in_stage_id) const {
    // Looks up with find, because indexing the map would add an empty entry for an unknown id.
    const auto found = stages_.find(in_stage_id);
    return found == stages_.end() ? nullptr : found->second.get();
}

bool stage_manager::show_current_stage() {
    if (!current_stage()) return false;
    current_stage()->set_visible(true);
    return true;
}

bool stage_manager::hide_current_stage() {
    if (!current_stage()) return false;
    current_stage()->set_visible(false);
    return true;
}

} // namespace packbound
