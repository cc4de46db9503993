#include "game/contents/shop/goods/list/btn_ad.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/timer.h"
#include "game/conf.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/util/util_time.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop::goods::list {
namespace {

constexpr double TICK_MS = 1000;
constexpr double READY_SIZE = 28;
constexpr double COUNT_SIZE = 24;
/// The count-down takes one line in the lower part of the button.
constexpr double COUNT_LINE_HEIGHT = 34;

/// Where the caption may stand: the button's face, clear of its sides.
engine::rect caption_room(const kit::button& in_button) {
    const ui::util::scale9_image& face = *in_button.upState();
    return engine::rect{0, 0, face.width(), face.height()}.grown(-theme::GRID);
}

/// While the advert rests: the button off and the time left as its caption, true; false once it may be watched.
bool check_cooltime(kit::button& in_button, engine::text_field& in_caption, int in_ad_type) {
    // The whole seconds left, a half rounding up; below 1 the advert may be watched.
    const double left = engine::round(logic::game::save_data::getInstance().ad_cooltime_end_sec(in_ad_type) -
                                      game_manager::getInstance().current_date_sec());
    if (left < 1) return false;
    in_button.set_enabled(false);
    in_caption.set_text(util_time::time_to_str_brief(left));
    return true;
}

/// The advert may be watched: the button on, the offer as its caption in the taller box.
void show_ready(kit::button& in_button, engine::text_field& in_caption) {
    in_button.set_enabled(true);
    in_caption.set_text(lang_text(lang_enum::AD_SHOW));
    const engine::rect room = caption_room(in_button);
    in_caption.set_position(room.x, room.y);
    in_caption.set_height(room.height);
    in_caption.set_font_size(READY_SIZE);
}

} // namespace

btn_ad::btn_ad(engine::texture* in_texture, bool in_need_online) : need_online_(in_need_online) {
    const engine::rect face{0, 0, in_texture ? in_texture->width() : OFFER_WIDTH,
                            in_texture ? in_texture->height() : OFFER_HEIGHT};
    // Only phones play adverts; a debug build on the desktop takes the advert as watched, other desktop builds
    // ignore it.
    btn_ = kit::add_button(this, face, ui::common::buy_btn::face_of(in_texture), "",
                           {this, [this] {
                                if (ad_type_ < 0) return;
                                logic::ad::ad_manager& adverts = logic::ad::ad_manager::getInstance();
                                if (conf::is_mobile()) {
                                    btn_->set_enabled(false);
                                    adverts.dispatch_show_ad(ad_type_, logic::ad::ad_enum::AD_SHOW_TYPE_SHOP);
                                } else if (conf::is_debug()) {
                                    btn_->set_enabled(false);
                                    adverts.show_ad_complete(ad_type_, logic::ad::ad_enum::AD_SHOW_TYPE_SHOP);
                                }
                            }});
    btn_->is_gray_when_disabled = false;
    btn_->mAlphaWhenDisabled = 1;
    txt_ = kit::add_text(btn_->contents(), face.grown(-theme::GRID), "", theme::BUTTON.sized(READY_SIZE));
}

void btn_ad::show(int in_ad_type) {
    ad_type_ = in_ad_type;
    if (!std::exchange(is_listening_, true))
        game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_AD_COOLTIME, this, &btn_ad::refresh);
    refresh();
    set_visible(true);
}

void btn_ad::hide() {
    if (std::exchange(is_listening_, false)) game_manager::getInstance().remove_event_listeners(this);
    set_visible(false);
}

bool btn_ad::reset() {
    engine::clear_timer(std::exchange(timer_, 0));
    if (std::exchange(is_listening_, false)) game_manager::getInstance().remove_event_listeners(this);
    return true;
}

void btn_ad::enabled(bool in_enabled) { btn_->set_enabled(in_enabled); }

bool btn_ad::refresh() {
    if (!check_cooltime(*btn_, *txt_, ad_type_)) {
        // The rest is over: the count goes with it.
        engine::clear_timer(std::exchange(timer_, 0));
        show_ready(*btn_, *txt_);
        return true;
    }
    // Each refresh starts the second's count afresh; while the advert rests only the caption changes, and once it
    // may be watched the count goes.
    engine::clear_timer(timer_);
    timer_ = engine::set_interval({this,
                                   [this] {
                                       if (check_cooltime(*btn_, *txt_, ad_type_)) return;
                                       engine::clear_timer(std::exchange(timer_, 0));
                                       show_ready(*btn_, *txt_);
                                   }},
                                  TICK_MS);
    // The count-down's layout: one line lower on the button, at the count's size.
    const engine::rect room = caption_room(*btn_);
    txt_->set_position(room.x, room.bottom() - COUNT_LINE_HEIGHT);
    txt_->set_height(COUNT_LINE_HEIGHT);
    txt_->set_font_size(COUNT_SIZE);
    return true;
}

void btn_ad::on_dispose() {
    if (std::exchange(is_listening_, false)) game_manager::getInstance().remove_event_listeners(this);
    btn_ = kit::clear(btn_);
    txt_ = kit::clear(txt_);
    engine::clear_timer(std::exchange(timer_, 0));
    ad_type_ = -1;
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::shop::goods::list
