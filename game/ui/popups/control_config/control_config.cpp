/*
 * Lists the control modes and marks the one that is saved. The entries write the player's choice
 * to the save data themselves; this popup only redraws them when the refresh event arrives. It
 * remembers the mode in force when it was shown and compares it on hiding, so that the skill check
 * event goes out only after a real change.
 */
#include "game/ui/popups/control_config/control_config.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/control_config/type/type.h"

namespace packbound::ui::popups::control_config {

namespace {

constexpr double BACKDROP_ALPHA = 0.1;
constexpr engine::point PANEL_PLACE{180, 150};
constexpr engine::point TITLE_PLACE{90, -34};
constexpr engine::point FIRST_ENTRY{28, 54};
constexpr double ENTRY_STEP = 107;
constexpr int MODE_COUNT = 3;

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

// The numbers are the ones that the entries report as their type and that the save data holds, so
// the order here must match both.
engine::ref<type::type_abstract> make_entry(const engine::texture_atlas* in_atlas, int in_type) {
    switch (in_type) {
    case 0: return engine::make<type::type_auto>(in_atlas);
    case 1: return engine::make<type::type_semi_auto>(in_atlas);
    default: return engine::make<type::type_manual>(in_atlas);
    }
}

} // namespace

control_config::control_config() : panel_popup(true, false, BACKDROP_ALPHA) {}

void control_config::init_contents() {
    init_panel({}, false);
    img_title_ = ui_util::init_img(group_, atlas_, "title", TITLE_PLACE.x, TITLE_PLACE.y);
    for (int type = 0; type < MODE_COUNT; ++type) {
        type::type_abstract* const entry = group_->add_child(make_entry(atlas_, type));
        // The entries start at y 54, 161 and 268.
        entry->set_position(FIRST_ENTRY.x, FIRST_ENTRY.y + ENTRY_STEP * type);
        type_vec_.emplace_back(entry);
    }
    complete_init();
}

bool control_config::refresh_pos(double /*in_offset_x*/, double /*in_offset_y*/) {
    // There is no group until the contents are built. Once there is one, it goes to a fixed place
    // and the offsets play no part.
    if (!group_) return false;
    group_->set_position(PANEL_PLACE.x, PANEL_PLACE.y);
    return true;
}

bool control_config::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this,
                                                   &control_config::refresh_entries);
    // The listener only hears of later changes, so the present mode is marked here.
    refresh_entries();
    origin_type_ = settings().control_type();
    game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
    return true;
}

void control_config::refresh_entries() {
    // The entry of the saved mode is the disabled one, which also shows it as chosen.
    for (type::type_abstract* const entry : type_vec_) entry->enabled(entry->type() != settings().control_type());
}

void control_config::onHide() {
    game_manager& game = game_manager::getInstance();
    popup_base::onHide();
    // Choosing another mode and then the first one again counts as no change.
    if (settings().control_type() != origin_type_) game.dispatch_event(game_enum::EVENT_CHECK_USE_SKILL_ALL);
    // Pairs with the listener added in show, so that a hidden popup is not called and the next
    // show does not start with an old one.
    game.remove_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this);
    popup_manager::getInstance().remove_item(id_of(*this));
    game.dispatch_event(game_enum::EVENT_RESUME);
}

void control_config::on_dispose() {
    img_title_ = kit::clear(img_title_);
    for (const engine::ref<type::type_abstract>& entry : type_vec_) entry->dispose();
    type_vec_.clear();
    // No mode has this number; show sets the real one.
    origin_type_ = -1;
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups::control_config
