#include "game/ui/popups/level_select/level_select.h"

#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups::level_select {

namespace {

namespace stage_data_enum = logic::stage_data::stage_data_enum;
using namespace lang_enum;

// The panel is drawn low enough to stand clear of the currency bar on the shortest screen.
constexpr engine::rect HELP_BOX{40, 38, 640, 40};
constexpr engine::point FIRST_ROW{36, 80};

logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }

} // namespace

void level_select::init_contents() {
    // The help line, then the close button over it, then the rows.
    builds_close_later_ = true;
    init_panel({});
    txt_help_ = kit::add_text(group_, HELP_BOX, {}, theme::BODY_LIGHT);
    add_panel_close();
    tab_list_ = group_->add_child(engine::make<tab::tab_list>(atlas_));
    tab_list_->set_position(FIRST_ROW.x, FIRST_ROW.y);
    complete_init();
}

bool level_select::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    origin_level_ = progress().current_level();
    tab_list_->select_using_level(origin_level_);
    tab_list_->refresh();
    tab_list_->add_event_listener(tab::tab_list::EVENT_SELECT, this, [this](int in_level) {
        txt_help_->set_text(lang_text(LV_SELECT_OK, stage_data_enum::str_lv(in_level)));
        progress().current_level_set(in_level, true);
        notice_manager::getInstance().show_notice(txt_help_->text());
    });
    tab_list_->add_event_listener(tab::tab_list::EVENT_SELECT_FAIL, this, [this](int in_level) {
        // Only a level above normal has one below it to clear first.
        if (in_level < 1 || in_level >= logic::stage_data::LEVEL_COUNT) return;
        txt_help_->set_text(lang_text(LV_SELECT_LIMIT, stage_data_enum::str_lv(in_level - 1),
                                      stage_data_enum::STAGE_LV_FOR_NEXT_LEVEL));
    });
    return true;
}

bool level_select::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    if (progress().current_level() != origin_level_)
        game_manager::getInstance().dispatch_event(game_enum::EVENT_CURRENT_LEVEL_REFRESH);
    tab_list_->remove_event_listeners(this);
    return true;
}

void level_select::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::level_select
