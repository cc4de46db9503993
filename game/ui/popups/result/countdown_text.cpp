#include "game/ui/popups/result/auto_start_timer.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::ui::popups {

namespace {

constexpr engine::rect BOX{0, 0, 80, 60};
constexpr theme::text_style STYLE{34, theme::LIGHT_GOLD};
constexpr double TICK_MS = 1000;

} // namespace

void auto_start_timer::init() {
    txt_seconds_ = kit::add_text(this, BOX, {}, STYLE.colored(color_), text_align_enum::LEFT, text_align_enum::TOP);
}

void auto_start_timer::start(int in_seconds, engine::callback<> in_on_end) {
    if (!need_auto_timer_) return;
    engine::clear_timer(timer_);
    timer_ = engine::set_interval({this, &auto_start_timer::tick}, TICK_MS);
    on_end_ = std::move(in_on_end);
    remain_sec_ = in_seconds;
    txt_seconds_->set_text(to_text(remain_sec_));
}

void auto_start_timer::stop() {
    engine::clear_timer(timer_);
    need_auto_timer_ = false;
    set_visible(false);
}

void auto_start_timer::tick() {
    if (--remain_sec_ > 0) return txt_seconds_->set_text(to_text(remain_sec_));
    stop();
    on_end_();
}

} // namespace packbound::ui::popups
