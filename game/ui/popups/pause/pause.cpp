#include "game/ui/popups/pause/pause.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/sound/sound_manager.h"

namespace packbound::ui::popups {

namespace {

// The title is a plain line at the panel's top, its icon just before it; the pair stands about the centre.
constexpr double TITLE_HEIGHT = 56;
constexpr double ICON_SIZE = 44;
constexpr double ICON_GAP = 12;
constexpr double TITLE_LEAD = 110;
constexpr double TOGGLE_ROW_HEIGHT = 192;
/// The box of one toggle: its face and the caption under it.
constexpr double TOGGLE_WIDTH = 120;
constexpr double TOGGLE_HEIGHT = 160;

} // namespace

void pause_abstract::init_contents() {
    engine::rect room = init_panel("", false);
    const engine::rect heading = kit::take_top(room, TITLE_HEIGHT);
    const double icon_x = heading.x + heading.width / 2 - TITLE_LEAD;
    img_icon_ = ui_util::init_img(group_, atlas_, icon(), icon_x, heading.y + (heading.height - ICON_SIZE) / 2);
    const double text_x = icon_x + ICON_SIZE + ICON_GAP;
    // Dark, as it stands on the light panel.
    txt_title_ = kit::add_text(group_, {text_x, heading.y, heading.x + heading.width - text_x, heading.height}, title(),
                               theme::TITLE.colored(theme::TEXT), text_align_enum::LEFT);

    const engine::rect toggles = kit::take_top(room, TOGGLE_ROW_HEIGHT);
    const engine::rect buttons = kit::take_bottom(room, kit::BUTTON_HEIGHT);
    // The warning takes what is left between the toggles and the buttons; it is built with the title, before them.
    if (has_warning())
        txt_warning_ = kit::add_text(group_, room, "- " + lang_text(lang_enum::TXT_GO_TO_WORLD_WARNING),
                                     theme::BODY.colored(theme::TEXT_BAD));

    engine::texture* const face = atlas_->get_texture("btn_type2");
    const engine::rect leave = kit::column(buttons, 0, 2);
    const engine::rect resume = kit::column(buttons, 1, 2);
    const auto make_leave = [&] {
        btn_leave_ = kit::init_text_btn(group_, face, {this, [this] { choose(leave_action()); }},
                                        lang_text(lang_enum::TXT_GO_TO_WORLD), leave.x, leave.y);
    };
    const auto make_resume = [&] {
        btn_resume_ = kit::init_text_btn(group_, face, {this, [this] { choose(resume_action()); }},
                                         lang_text(lang_enum::TXT_RESUME), resume.x, resume.y);
    };
    if (builds_resume_first()) {
        make_resume();
        make_leave();
    } else {
        make_leave();
        make_resume();
    }

    btn_select_vec_ = make_toggles();
    const int count = static_cast<int>(btn_select_vec_.size());
    for (int at = 0; at < count; ++at) {
        const engine::rect place = kit::centered(kit::column(toggles, at, count), TOGGLE_WIDTH, TOGGLE_HEIGHT);
        group_->add_child(btn_select_vec_[at])->set_position(place.x, place.y);
    }
    complete_init();
}

std::vector<engine::ref<btn_select>> pause_abstract::make_toggles() const {
    return {engine::make<btn_select_bgm>(atlas_), engine::make<btn_select_sound>(atlas_),
            engine::make<btn_select_sync>(atlas_)};
}

void pause::set_arg(const pause_arg& in_arg) {
    callback1_ = in_arg.callback1;
    callback2_ = in_arg.callback2;
}

bool pause::stays_open() const { return stage_enum::is_ingame_stage(stage_manager::getInstance().current_stage_id()); }

void pause::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

bool pause_abstract::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    if (!stays_open()) {
        hide(false);
        return false;
    }
    remove_click_event();
    for (btn_select* toggle : btn_select_vec_) toggle->refresh();
    return true;
}

void pause_abstract::choose(engine::callback<> in_callback) {
    if (!claim_click(*this)) return;
    if (hides_before_choice()) {
        play_click();
        hide();
        in_callback();
        return;
    }
    in_callback();
    play_click();
    hide();
}

void pause_abstract::on_dispose() {
    // Each part is freed here, in this order: the panel's picture and the icon, the texts, the buttons, then the
    // toggles along their row. Left to the panel, they would go in the reverse of their building.
    img_bg_ = kit::clear(img_bg_.get());
    img_icon_ = kit::clear(img_icon_);
    txt_title_ = kit::clear(txt_title_);
    txt_warning_ = kit::clear(txt_warning_);
    btn_resume_ = kit::clear(btn_resume_.get());
    btn_leave_ = kit::clear(btn_leave_.get());
    for (btn_select* toggle : btn_select_vec_) kit::clear(toggle);
    btn_select_vec_.clear();
    panel_popup::on_dispose();
}

void pause::on_dispose() {
    // The callbacks go after the pictures, texts, buttons and toggles.
    popup_taking::on_dispose();
    callback1_ = {};
    callback2_ = {};
}

} // namespace packbound::ui::popups
