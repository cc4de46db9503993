#include "game/ui/popups/pause/btn_select.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"

namespace packbound::ui::popups {

namespace {

constexpr theme::text_style CAPTION_STYLE{theme::SIZE_BODY, theme::BLACK};

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

} // namespace

btn_select::btn_select(int in_type, const engine::texture_atlas* in_atlas, const parts& in_parts, int in_caption_id)
    : type_(in_type) {
    engine::button* const btn =
        ui_util::init_btn(this, in_atlas, in_parts.face, "", {this, [this] { onClick(); }}, 0, 0, true);
    engine::container* const face = btn ? btn->contents() : this;
    if (in_parts.icon) ui_util::init_img(face, in_atlas, in_parts.icon, in_parts.icon_at.x, in_parts.icon_at.y);
    if (in_parts.off_mark)
        img_x_ = ui_util::init_img(face, in_atlas, in_parts.off_mark, in_parts.off_at.x, in_parts.off_at.y);
    if (img_x_) img_x_->set_visible(false);
    kit::add_text(this, in_parts.caption, lang_text(in_caption_id), CAPTION_STYLE);
}

bool btn_select::set_visible_x(bool in_visible) {
    if (!img_x_) return false;
    img_x_->set_visible(in_visible);
    return true;
}

btn_select_bgm::btn_select_bgm(const engine::texture_atlas* in_atlas, const btn_select_look& in_look)
    : btn_select(
          btn_select_enum::TYPE_BGM, in_atlas,
          {in_look.face, in_look.caption, in_look.music_icon, in_look.music_at, in_look.off_mark, in_look.off_at},
          lang_enum::BGM) {}

void btn_select_bgm::onClick() {
    settings().set_use_bgm(!settings().use_bgm());
    set_visible_x(!settings().use_bgm());
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
}

bool btn_select_bgm::refresh() {
    set_visible_x(!settings().use_bgm());
    return true;
}

btn_select_sound::btn_select_sound(const engine::texture_atlas* in_atlas, const btn_select_look& in_look)
    : btn_select(btn_select_enum::TYPE_EFFECT, in_atlas,
                 {in_look.face, in_look.caption, "effect", in_look.effect_at, in_look.off_mark, in_look.off_at},
                 lang_enum::EFFECT) {}

// The click follows the change, so that only turning the effects on is heard.
void btn_select_sound::onClick() {
    settings().set_use_effect(!settings().use_effect());
    set_visible_x(!settings().use_effect());
    play_click();
}

bool btn_select_sound::refresh() {
    set_visible_x(!settings().use_effect());
    return true;
}

btn_select_sync::btn_select_sync(const engine::texture_atlas* in_atlas, const btn_select_look& in_look)
    : btn_select(btn_select_enum::TYPE_SYNC, in_atlas, {in_look.face, in_look.caption, "save", in_look.save_at},
                 lang_enum::SAVE) {}

void btn_select_sync::onClick() {
    play_click();
    game_etc_manager::getInstance().sync_manual();
}

btn_select_infinite_bridge_reset::btn_select_infinite_bridge_reset(const engine::texture_atlas* in_atlas)
    : btn_select(btn_select_enum::TYPE_INFINITE_BRIDGE_RESET, in_atlas,
                 {PAUSE_LOOK.face, PAUSE_LOOK.caption, "infinite_bridge_reset"}, lang_enum::IB_PAUSE) {}

void btn_select_infinite_bridge_reset::onClick() {
    play_click();
    popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    logic::infinite_bridge::infinite_bridge_manager::getInstance().is_reserved_show_reset_ui = true;
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

} // namespace packbound::ui::popups
