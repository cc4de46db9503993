#include "game/ui/popups/common/common_popup.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/popup_queue.h"

namespace packbound {
namespace {

using btn_data = common_popup_btn_data;

int caption_of(int in_kind) {
    if (in_kind == btn_data::BTN_CANCEL) return lang_enum::TXT_NO;
    return in_kind == btn_data::BTN_CONFIRM ? lang_enum::TXT_CONFIRM : lang_enum::TXT_YES;
}

} // namespace

common_popup_data common_popup::sample_arg() {
    return {lang_text(lang_enum::TXT_TUTO_SKIP), {{btn_data::BTN_CANCEL}, {btn_data::BTN_OK}}};
}

void common_popup::init_contents() {
    message_panel::init_contents();
    complete_init();
}

void common_popup::refresh() {
    set_message(arg_.desc);
    for (text_button* const former : std::exchange(buttons_, {})) former->dispose();

    const auto count = std::ssize(arg_.btn_data_vec);
    if (count >= 2) remove_click_event();
    if (count > 2) return;
    for (int at = 0; at < count; ++at) {
        const int kind = arg_.btn_data_vec[at].index;
        const button_place place = count == 1 ? button_place::center
                                   : at == 0  ? button_place::left
                                              : button_place::right;
        buttons_.emplace_back(add_button(kind == btn_data::BTN_CANCEL ? "btn_no" : "btn_ok",
                                         lang_text(caption_of(kind)), {this, [this, at] { on_press(at); }}, place));
    }
}

void common_popup::on_press(int in_position) {
    if (is_hiding() || !claim_click()) return;
    const engine::callback<> action = arg_.btn_data_vec[in_position].callback;
    play_click();
    hide();
    action();
}

void common_popup::touch_outside() {
    did_click_ = true;
    if (const btn_data* const only = arg_.get_btn_data(0)) only->callback();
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
    ui::popup::popup_queue::getInstance().pop();
}

} // namespace packbound
