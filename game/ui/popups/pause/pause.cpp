#include "game/ui/popups/pause/pause.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"

namespace packbound::ui::popups {

namespace {

constexpr double PANEL_WIDTH = 640;
constexpr double PANEL_HEIGHT = 520;
constexpr engine::point ICON_PLACE{196, -26};
constexpr double TOGGLE_ROW_HEIGHT = 192;
constexpr double WARNING_HEIGHT = 96;

} // namespace

void pause::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT - (has_warning() ? 0 : WARNING_HEIGHT), title(), false);
    ui_util::init_img(group_, atlas_, "icon", ICON_PLACE.x, ICON_PLACE.y);

    const engine::rect toggles = kit::take_top(room, TOGGLE_ROW_HEIGHT);
    kit::add_surface(group_, kit::surface::well, toggles);
    btn_select_vec_ = make_toggles();
    const int count = static_cast<int>(btn_select_vec_.size());
    for (int at = 0; at < count; ++at) {
        const engine::rect place =
            kit::centered(kit::column(toggles, at, count), btn_select::WIDTH, btn_select::HEIGHT);
        group_->add_child(btn_select_vec_[at])->set_position(place.x, place.y);
    }

    const engine::rect buttons = kit::take_bottom(room, kit::BUTTON_HEIGHT);
    kit::add_button(group_, kit::column(buttons, 0, 2), kit::hue::red, lang_text(lang_enum::TXT_GO_TO_WORLD),
                    {this, [this] { choose(arg_.callback2); }});
    kit::add_button(group_, kit::column(buttons, 1, 2), kit::hue::green, lang_text(lang_enum::TXT_RESUME),
                    {this, [this] { choose(arg_.callback1); }});
    if (has_warning()) txt_warning_ = kit::add_text(group_, room, "", theme::BODY);
    complete_init();
}

std::vector<engine::ref<btn_select>> pause::make_toggles() const {
    return {engine::make<btn_select_bgm>(atlas_), engine::make<btn_select_sound>(atlas_),
            engine::make<btn_select_sync>(atlas_)};
}

bool pause::show() {
    if (!popup_with::show()) return false;
    if (stage_enum::is_ingame_stage(stage_manager::getInstance().current_stage_id())) return true;
    hide(false);
    return false;
}

void pause::refresh() {
    remove_click_event();
    for (btn_select* toggle : btn_select_vec_) toggle->refresh();
    if (!txt_warning_) return;
    // Once the clear has paid the run, leaving costs nothing, and the warning would say otherwise.
    txt_warning_->set_text(arg_.is_result_kept ? lang_text(lang_enum::TXT_GO_TO_WORLD_KEPT)
                                               : "- " + lang_text(lang_enum::TXT_GO_TO_WORLD_WARNING));
    txt_warning_->set_color(arg_.is_result_kept ? theme::TEXT : theme::TEXT_BAD);
}

void pause::choose(const engine::callback<>& in_callback) {
    if (!claim_click()) return;
    in_callback();
    hide();
}

} // namespace packbound::ui::popups
