/*
 * Holds back an entry until the server's counts are known. enter either runs the entry at once or
 * stores it, asks for the counts and starts a one-shot timer; check sets that timer again until
 * the counts arrive or waiting no longer makes sense. The stored callback is itself the sign of
 * waiting, so each way out must empty it as well as call stop.
 */
#include "game/ui/widgets/counts_wait.h"

#include "game/loading/loading_manager.h"

namespace packbound {
namespace {

constexpr double CHECK_MS = 50;

} // namespace

void counts_wait::enter(const logic::dungeon::dungeon_entry::server_counts& in_counts, engine::callback<> in_enter) {
    if (is_waiting()) return;
    if (!logic::dungeon::dungeon_entry::must_wait(in_counts)) return in_enter();
    counts_ = &in_counts;
    enter_ = std::move(in_enter);
    in_counts.ask();
    loading_manager::getInstance().show_circle();
    timer_ = engine::set_timeout({this, &counts_wait::check}, CHECK_MS);
}

void counts_wait::check() {
    timer_ = 0;
    if (counts_->is_known()) {
        // The entry is taken out and the wait closed before it runs, so it may start another wait.
        const engine::callback<> enter = enter_.take();
        stop();
        enter();
    } else if (!logic::dungeon::dungeon_entry::must_wait(*counts_)) {
        // Offline: the server will not tell, and the price the player saw is no longer the one due.
        enter_ = {};
        stop();
    } else {
        timer_ = engine::set_timeout({this, &counts_wait::check}, CHECK_MS);
    }
}

void counts_wait::stop() {
    engine::clear_timer(timer_);
    timer_ = 0;
    counts_ = nullptr;
    loading_manager::getInstance().hide_circle();
}

void counts_wait::on_dispose() {
    if (is_waiting()) {
        enter_ = {};
        stop();
    }
    engine::object::on_dispose();
}

} // namespace packbound
