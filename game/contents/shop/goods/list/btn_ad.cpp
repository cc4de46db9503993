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

} // namespace

btn_ad::btn_ad(engine::texture* in_texture, bool in_need_online)
    : need_online_(in_need_online), face_{0, 0, in_texture ? in_texture->width() : OFFER_WIDTH,
                                          in_texture ? in_texture->height() : OFFER_HEIGHT} {
    btn_ = kit::add_button(this, face_, ui::common::buy_btn::face_of(in_texture), "", {this, &btn_ad::on_touch});
    btn_->is_gray_when_disabled = false;
    btn_->mAlphaWhenDisabled = 1;
    txt_ = kit::add_text(btn_->contents(), face_.grown(-theme::GRID), "", theme::BUTTON.sized(READY_SIZE));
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
    stop_timer();
    if (std::exchange(is_listening_, false)) game_manager::getInstance().remove_event_listeners(this);
    return true;
}

void btn_ad::enabled(bool in_enabled) { btn_->set_enabled(in_enabled); }

bool btn_ad::refresh() {
    if (!check_cooltime()) {
        // The rest is over: the count goes with it.
        stop_timer();
        show_ready();
        return true;
    }
    // Each refresh starts the second's count afresh, on the count's layout.
    engine::clear_timer(timer_);
    timer_ = engine::set_interval({this, &btn_ad::tick}, TICK_MS);
    count_layout();
    return true;
}

// While the advert rests only the caption changes; once it may be watched the count goes.
void btn_ad::tick() {
    if (check_cooltime()) return;
    stop_timer();
    show_ready();
}

bool btn_ad::check_cooltime() {
    // The whole seconds left, a half rounding up; below 1 the advert may be watched.
    const double left = engine::round(logic::game::save_data::getInstance().ad_cooltime_end_sec(ad_type_) -
                                      game_manager::getInstance().current_date_sec());
    if (left < 1) return false;
    btn_->set_enabled(false);
    txt_->set_text(util_time::time_to_str_brief(left));
    return true;
}

void btn_ad::show_ready() {
    btn_->set_enabled(true);
    txt_->set_text(lang_text(lang_enum::AD_SHOW));
    const engine::rect room = face_.grown(-theme::GRID);
    txt_->set_position(room.x, room.y);
    txt_->set_height(room.height);
    txt_->set_font_size(READY_SIZE);
}

void btn_ad::count_layout() {
    const engine::rect room = face_.grown(-theme::GRID);
    txt_->set_position(room.x, room.bottom() - COUNT_LINE_HEIGHT);
    txt_->set_height(COUNT_LINE_HEIGHT);
    txt_->set_font_size(COUNT_SIZE);
}

// Only phones play adverts; a debug build on the desktop takes the advert as watched, other desktop builds ignore it.
void btn_ad::on_touch() {
    if (ad_type_ < 0) return;
    logic::ad::ad_manager& adverts = logic::ad::ad_manager::getInstance();
    if (conf::is_mobile()) {
        btn_->set_enabled(false);
        adverts.dispatch_show_ad(ad_type_, logic::ad::ad_enum::AD_SHOW_TYPE_SHOP);
    } else if (conf::is_debug()) {
        btn_->set_enabled(false);
        adverts.show_ad_complete(ad_type_, logic::ad::ad_enum::AD_SHOW_TYPE_SHOP);
    }
}

void btn_ad::stop_timer() { engine::clear_timer(std::exchange(timer_, 0)); }

void btn_ad::on_dispose() {
    if (std::exchange(is_listening_, false)) game_manager::getInstance().remove_event_listeners(this);
    btn_ = kit::clear(btn_);
    txt_ = kit::clear(txt_);
    stop_timer();
    ad_type_ = -1;
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::shop::goods::list
