/*
 * Drives a percent bar that creeps forward by itself while the login works. The time between
 * frames and finished pieces of work go into one millisecond total; a full interval raises the
 * count by one, up to the ceiling of the current level. Events from game_manager choose that
 * level, so the screen owning the bar need not know the steps. Nothing moves before start, and
 * complete, hide and clear end the listening.
 */
#include "game/stages/login/loading_gauge.h"

#include "engine/runtime/clock.h"
#include "engine/vexel/gauge.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/text_format.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/util.h"

#include <algorithm>

namespace packbound::stages::login {
namespace {

/// The highest percent of each level.
constexpr int MAX_GAUGE[] = {3, 60, 63, 65, 70, 75, 78, 83, 86, 90, 95, 98, 100};
/// What a finished piece of work counts for.
constexpr double WORK_MS = 20;

constexpr double BAR_INSET = 5;
constexpr double TEXT_HEIGHT = 26;
constexpr double TEXT_SIZE = 16;

} // namespace

loading_gauge::loading_gauge(const engine::texture_atlas* in_atlas) {
    for (const int max_gauge : MAX_GAUGE) levels_.emplace_back(max_gauge);
    frame_ = ui_util::init_img(this, in_atlas, "frame");
    if (engine::texture* const fill = in_atlas->get_texture("gauge")) {
        bar_ = engine::make<engine::gauge>(fill);
        bar_->set_position(BAR_INSET, BAR_INSET);
        add_child(bar_);
    }
    // The text sits just above the frame and ends at 293 - 5 = 288, five short of its right edge.
    txt_percent_ =
        ui_util::init_text(this, 0, -TEXT_HEIGHT, WIDTH - BAR_INSET, TEXT_HEIGHT, TEXT_SIZE, theme::WHITE,
                           font_finder::string_font_vexel(), text_align_enum::RIGHT, text_align_enum::CENTER);
}

bool loading_gauge::start() {
    if (!std::exchange(did_add_event_, true)) add_events();
    set_visible(true);
    set_level(LEVEL_NETWORK_STATE_CHECK);
    set_count(0);
    return true;
}

void loading_gauge::add_events() {
    add_event_listener(engine::ENTER_FRAME, this, &loading_gauge::on_enter_frame);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SET_LOADING_LEVEL, this, &loading_gauge::set_level);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH, this, &loading_gauge::on_work_done);
    file_loader::getInstance().add_event_listener(file_loader::EVENT_PROGRESS, this, &loading_gauge::on_work_done);
}

bool loading_gauge::complete() {
    remove_events();
    set_count(100);
    return true;
}

void loading_gauge::hide() {
    remove_events();
    set_visible(false);
}

void loading_gauge::clear() {
    // Listeners go first, so no frame or work event reaches the gauge while its pictures are let
    // go.
    remove_events();
    txt_percent_.dispose_and_reset();
    frame_.dispose_and_reset();
    bar_.dispose_and_reset();
    count_ = 0;
    levels_.clear();
    level_ = LEVEL_NETWORK_STATE_CHECK;
    level_data_ = nullptr;
    prev_frame_ms_ = 0;
    total_ms_ = 0;
}

void loading_gauge::remove_events() {
    if (!std::exchange(did_add_event_, false)) return;
    remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    file_loader::getInstance().remove_event_listeners(this);
}

void loading_gauge::set_level(int in_level) {
    // A level outside the table leaves the old ceiling in force. The pointer taken below stays
    // valid because levels_ grows only in the constructor, and clear resets both.
    if (in_level < 0 || in_level >= std::ssize(levels_)) return;
    level_ = in_level;
    level_data_ = &levels_[in_level];
}

void loading_gauge::on_enter_frame() {
    // prev_frame_ms_ starts at 0, so the first difference is the whole timer value; add_time still
    // makes at most one percent of it.
    add_time(engine::get_timer() - std::exchange(prev_frame_ms_, engine::get_timer()));
}

void loading_gauge::on_work_done() { add_time(WORK_MS); }

void loading_gauge::add_time(double in_ms) {
    // The count can still step from 95 to 96, then stands until complete, even where the level
    // allows 98 or 100.
    if (count_ > MAX_WAIT_COUNT || !level_data_) return;
    total_ms_ += in_ms;
    if (total_ms_ < COUNT_ADD_INTERVAL) return;
    // The excess is dropped, not carried: 390 + 20 gives one percent and a total of 0.
    total_ms_ = 0;
    set_count(std::min(count_ + 1, level_data_->max_gauge()));
}

void loading_gauge::set_count(int in_count) {
    count_ = in_count;
    if (txt_percent_) txt_percent_->set_text(fill_text("{0}%", count_));
    if (bar_) bar_->set_ratio(count_ * 0.01);
}

} // namespace packbound::stages::login
