/*
 * Puts up short words and a boss banner that take themselves away again. Each word comes up
 * through show, and the end of its fade in calls hide with a delay, which fades it out; result_win
 * does this only while is_auto_hide_ holds. The banner has no fade: it plays a decoration, and the
 * end of that animation hides it.
 */
#include "game/stages/game/game_ui/word/word.h"

#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::stages::game::game_ui::word {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr double HOLD_SECONDS = 1;
constexpr engine::rect START_BOX{0, 0, 243, 100};
constexpr double START_TEXT_SIZE = 48;
/// Beyond the right edge; the animation carries the banner across.
constexpr double BOSS_BANNER_X = 790;

} // namespace

// The size is read at the moment of the call, so the content must already be in the word. A lift
// of 50 makes y smaller by 50, which moves the word up.
void center_on_screen(engine::display_object* in_word, double in_lift) {
    in_word->set_position((enums::WIDTH() - in_word->width()) / 2, (enums::HEIGHT() - in_word->height()) / 2 - in_lift);
}

engine::image* add_centred_picture(engine::container* in_word, const engine::texture_atlas* in_atlas,
                                   const std::string& in_frame, double in_lift) {
    engine::image* const picture = in_atlas ? ui_util::init_img(in_word, in_atlas, in_frame) : nullptr;
    if (picture) center_on_screen(in_word, in_lift);
    return picture;
}

void result_win::init() {
    add_frame(this, frames::word_win);
    center_on_screen(this, 0);
}

void result_win::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void result_win::onCompleteShowTween() {
    // Read when the fade in ends, so switching it off during the fade still keeps the word up.
    if (!is_auto_hide_) return;
    // The argument is the delay: the word holds for 1 second, then fades for the default 0.3.
    hide(HOLD_SECONDS);
}

void result_win::on_dispose() {
    is_auto_hide_ = true;
    ui_sprite::on_dispose();
}

void result_clear::init() {
    add_frame(this, frames::word_clear);
    center_on_screen(this, 0);
    set_fleeting(true);
}

void result_clear::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void result_clear::onCompleteShowTween() { hide(HOLD_SECONDS); }

void game_start::init() {
    // The drawn word stays hidden: the floor number says it.
    add_frame(this, frames::word_start)->set_visible(false);
    txt_stage_ = add_bitmap_text(this, START_BOX, START_TEXT_SIZE, font_finder::floor_font());
    set_fleeting(true);
}

void game_start::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

bool game_start::show(double in_duration) {
    if (!ui_sprite::show(in_duration)) return false;
    // Read at each show that takes effect, not in init, so the text follows the current stage: 12
    // gives "12F".
    txt_stage_->set_text(fill_text("{0}F", logic::stage_data::stage_data_manager::getInstance().current_stage()));
    return true;
}

void game_start::onCompleteShowTween() { hide(HOLD_SECONDS); }

void boss_stage::init() {
    const auto on_loaded = [this](decoration* in_deco) {
        in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
        in_deco->hide();
        // The height depends on the loaded animation, so the placing waits for this event.
        set_position(BOSS_BANNER_X, (enums::HEIGHT() - height()) / 2);
    };
    deco_ = deco_util::init_deco(this, "kinemo/game_ui/boss_stage", "boss_stage", 0, 0, false, 1, 1, "", "",
                                 {this, on_loaded});
    deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &boss_stage::hide);
}

void boss_stage::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void boss_stage::show() {
    deco_->show();
    // Calls the base directly, because this class's own set_visible ignores true.
    sprite::set_visible(true);
}

void boss_stage::hide() {
    deco_->hide();
    sprite::set_visible(false);
}

// Its skeleton's data leaves the cache with it.
void boss_stage::on_dispose() {
    // The listeners go before the decoration is cleared, so no late event reaches a banner that is
    // being disposed.
    if (deco_) deco_->remove_event_listeners(this);
    deco_ = deco_util::clear_deco(deco_);
    sprite::on_dispose();
}

} // namespace packbound::stages::game::game_ui::word
