/*
 * Gives each HUD button its face and its press action. On init the base calls the subclass's
 * init_btn, which makes the button with a fixed starting face; refresh then puts on the face that
 * the saved settings ask for. Since the settings hold the state and the buttons keep none, a
 * setting changed elsewhere shows only after a refresh.
 */
#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"

#include <span>

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game::game_ui::hud::btn {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

// Each by the value of its setting.
constexpr const char* SPEED_FACES[] = {frames::hud_btn_speedx1, frames::hud_btn_speedx2, frames::hud_btn_speedx3,
                                       frames::hud_btn_speedx5};
constexpr const char* CONTROL_FACES[] = {frames::control_auto, frames::control_semi_auto, frames::control_manual};
constexpr const char* REPEAT_FACES[] = {frames::repeat_off, frames::repeat_on};

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

/// The face up, darkened while pressed; no button without the face.
engine::button* face_button(engine::container* in_parent, const char* in_face, engine::callback<> in_press) {
    return ui_util::init_btn_using_texture(in_parent, ingame_texture(in_face), nullptr, std::move(in_press), 0, 0,
                                           true);
}

/// The face at a setting's place; false without the button, for a setting outside the faces or a missing face.
bool set_face(engine::button* in_btn, std::span<const char* const> in_faces, int in_setting) {
    // The setting is used as an index, so the order of a face list must follow the setting's
    // values. With the three control faces, 0 to 2 are accepted and 3 is refused. On any refusal
    // the button keeps the face it had.
    if (!in_btn || in_setting < 0 || in_setting >= std::ssize(in_faces)) return false;
    engine::texture* const face = ingame_texture(in_faces[in_setting]);
    if (!face) return false;
    in_btn->set_texture(face);
    return true;
}

} // namespace

void btn_abstract::init() { init_btn(); }

// The button is cleared while the sprite that holds it is still whole, so the base's own disposal
// has to come last.
void btn_abstract::on_dispose() {
    btn_ = kit::clear(btn_);
    sprite::on_dispose();
}

void btn_pause::init_btn() { btn_ = face_button(this, frames::hud_btn_pause, {this, &btn_pause::onClick}); }

// Only sends the event; what pausing means is left to whoever listens.
void btn_pause::onClick() {
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
}

void btn_speed::init_btn() { btn_ = face_button(this, frames::hud_btn_speedx1, {this, &btn_speed::onClick}); }

bool btn_speed::refresh() {
    // A stored 5x can outlast the right to use it. It is lowered to 3x and saved before the face
    // is chosen, so the face and the setting agree.
    if (settings().game_speed_type() == game_enum::GAME_SPEED_TYPE_5X &&
        !game_etc_manager::getInstance().is_speed_5x_enable()) {
        settings().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
        settings().save();
    }
    return set_face(btn_, SPEED_FACES, settings().game_speed_type());
}

void btn_speed::onClick() {
    play_click();
    settings().toggle_game_speed();
    // Besides the face, this applies the 5x check to the speed just chosen.
    refresh();
}

void btn_control::init_btn() { btn_ = face_button(this, frames::control_semi_auto, {this, &btn_control::onClick}); }

bool btn_control::refresh() { return set_face(btn_, CONTROL_FACES, settings().control_type()); }

// The press changes no setting itself, so the face is not redrawn here; that is left to a later
// refresh.
void btn_control::onClick() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CONTROL_CONFIG);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
    game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
}

void btn_stage_repeat::init_btn() { btn_ = face_button(this, frames::repeat_off, {this, &btn_stage_repeat::onClick}); }

bool btn_stage_repeat::refresh() { return set_face(btn_, REPEAT_FACES, settings().stage_repeat_use()); }

void btn_stage_repeat::onClick() {
    play_click();
    settings().toggle_stage_repeat();
    refresh();
    // Read after the toggle, so the notice names the new state.
    const int state = settings().stage_repeat_use() ? lang_enum::TXT_STAGE_REPEAT_ON : lang_enum::TXT_STAGE_REPEAT_OFF;
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_STAGE_REPEAT, lang_text(state)));
}

} // namespace packbound::stages::game::game_ui::hud::btn
