#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"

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

} // namespace

void btn_abstract::init() { init_btn(); }

void btn_abstract::make_btn(engine::texture* in_face) {
    const auto press = [this] {
        play_click();
        onClick();
    };
    btn_ = ui_util::init_btn_using_texture(this, in_face, nullptr, {this, press}, 0, 0, true);
}

void btn_abstract::make_btn(const char* in_face) { make_btn(ingame_texture(in_face)); }

void btn_abstract::on_dispose() {
    btn_ = kit::clear(btn_);
    sprite::on_dispose();
}

bool btn_abstract::set_face(std::span<const char* const> in_faces, int in_setting) {
    if (!btn_ || in_setting < 0 || in_setting >= std::ssize(in_faces)) return false;
    engine::texture* const face = ingame_texture(in_faces[in_setting]);
    if (!face) return false;
    btn_->set_texture(face);
    return true;
}

void btn_pause::init_btn() { make_btn(frames::hud_btn_pause); }

void btn_pause::onClick() { game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN); }

void btn_speed::init_btn() { make_btn(frames::hud_btn_speedx1); }

bool btn_speed::refresh() {
    if (settings().game_speed_type() == game_enum::GAME_SPEED_TYPE_5X &&
        !game_etc_manager::getInstance().is_speed_5x_enable()) {
        settings().game_speed_type(game_enum::GAME_SPEED_TYPE_3X);
        settings().save();
    }
    return set_face(SPEED_FACES, settings().game_speed_type());
}

void btn_speed::onClick() {
    settings().toggle_game_speed();
    refresh();
}

void btn_control::init_btn() { make_btn(frames::control_semi_auto); }

bool btn_control::refresh() { return set_face(CONTROL_FACES, settings().control_type()); }

void btn_control::onClick() {
    popup_manager::getInstance().show(popup_enums::POPUP_CONTROL_CONFIG);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
    game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
}

void btn_stage_repeat::init_btn() { make_btn(frames::repeat_off); }

bool btn_stage_repeat::refresh() { return set_face(REPEAT_FACES, settings().stage_repeat_use()); }

void btn_stage_repeat::onClick() {
    settings().toggle_stage_repeat();
    refresh();
    const int state = settings().stage_repeat_use() ? lang_enum::TXT_STAGE_REPEAT_ON : lang_enum::TXT_STAGE_REPEAT_OFF;
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_STAGE_REPEAT, lang_text(state)));
}

} // namespace packbound::stages::game::game_ui::hud::btn
