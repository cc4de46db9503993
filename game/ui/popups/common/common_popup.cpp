#include "game/ui/popups/common/common_popup.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/popup_queue.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {
namespace {

using btn_data = common_popup_btn_data;

/// Half the gap between the two buttons of a question.
constexpr double BUTTON_HALF_GAP = 5;

/// The button that a record's index shows: no, confirm, or yes for any other index.
unsigned button_of(unsigned in_kind) {
    return in_kind == common_popup::BTN_CANCEL || in_kind == common_popup::BTN_CONFIRM ? in_kind : common_popup::BTN_OK;
}

} // namespace

void common_popup::init_contents() {
    message_panel::init_contents();
    static constexpr std::array<std::pair<const char*, int>, 3> faces{
        {{"btn_ok", lang_enum::TXT_YES}, {"btn_no", lang_enum::TXT_NO}, {"btn_ok", lang_enum::TXT_CONFIRM}}};
    for (std::size_t at = 0; at < faces.size(); ++at) {
        buttons_[at] = add_button(faces[at].first, lang_text(faces[at].second),
                                  {this, [this, at] { on_press(buttons_[at].get()); }}, std::nullopt);
    }
    for (const auto& button : buttons_) button->hide();
    const double middle = img_bg_->width() / 2;
    const double width = buttons_[BTN_OK]->width();
    pos_x_ = {middle - width / 2, middle - width - BUTTON_HALF_GAP, middle + BUTTON_HALF_GAP};
    complete_init();
}

bool common_popup::show(popup_arg in_arg) {
    if (in_arg) {
        const common_popup_data* const given = in_arg.as<common_popup_data>();
        if (!given) return false;
        arg_ = *given;
    }
    if (!message_panel::show(in_arg)) return false;
    set_message(arg_.desc_data().desc());
    for (const auto& button : buttons_) button->hide();
    left_ = nullptr;
    left_callback_ = {};
    right_ = nullptr;
    right_callback_ = {};

    const auto count = std::ssize(arg_.btn_data_vec());
    if (count >= 2) remove_click_event();
    if (count == 0 || count > 2) return true;
    const auto show_at = [this](const btn_data& in_record, button_place in_place) {
        text_button* const button = buttons_[button_of(in_record.index())].get();
        button->set_x(pos_x_[static_cast<std::size_t>(in_place)]);
        button->show();
        return button;
    };
    if (count == 1) {
        left_ = show_at(arg_.btn_data_vec()[0], button_place::center);
        left_callback_ = arg_.btn_data_vec()[0].callback();
        return true;
    }
    left_ = show_at(arg_.btn_data_vec()[0], button_place::left);
    left_callback_ = arg_.btn_data_vec()[0].callback();
    right_ = show_at(arg_.btn_data_vec()[1], button_place::right);
    right_callback_ = arg_.btn_data_vec()[1].callback();
    return true;
}

// Only a press that has already answered this message is ignored: a press while the back key fades it out still
// takes its button's action.
void common_popup::on_press(const text_button* in_pressed) {
    if (!claim_click(*this)) return;
    const engine::callback<> action = in_pressed == left_ ? left_callback_ : right_callback_;
    play_click();
    hide();
    action();
}

void common_popup::touch_outside() {
    did_click_ = true;
    if (const btn_data* const only = arg_.get_btn_data(0)) only->callback()();
    // The guard is down again when the callback has put up the next message, which must stay.
    if (did_click_) hide();
}

bool common_popup::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_HIDE_COMMON_POPUP);
    return true;
}

void common_popup::onHide() {
    popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    ui::popup::popup_queue::getInstance().pop();
}

} // namespace packbound
