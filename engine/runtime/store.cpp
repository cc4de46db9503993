/*
 * Keeps the texts in memory, so that reads need the database only once, and gathers changed
 * addresses in two sets until a commit writes them in one transaction. An address in a set says
 * only that something changed: the commit looks in `values_` and writes the text found there, or
 * deletes the row when there is none. Reading and writing both run through `attempt`, which turns
 * database errors into false and replaces a corrupt file once. The end of a turn triggers the
 * commit, or holds it back for a while after a failure.
 */
#include "engine/runtime/store.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/database.h"
#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"

#include <cstdio>

namespace engine {
namespace {

constexpr double RETRY_MS = 1000;

} // namespace

store::store() = default;
store::~store() = default;

void store::init() { loop::getInstance().add_event_listener(loop::TURN_ENDED, this, &store::on_turn_ended); }

void store::on_dispose() {
    commit();
    event_dispatcher::on_dispose();
}

bool store::open() { return database_ || attempt(&store::read_all); }

// The pointer leads into `values_`: it stays good while other texts come and go, but not past the
// removal of this one or `drop_waiting`.
const std::string* store::get(const std::string& in_name, const std::string& in_key) {
    open();
    const auto found = values_.find({in_name, in_key});
    return found == values_.end() ? nullptr : &found->second;
}

bool store::put(const std::string& in_name, const std::string& in_key, std::string in_value) {
    const std::string* const old_value = get(in_name, in_key);
    if (!old_value || *old_value != in_value) {
        values_[{in_name, in_key}] = std::move(in_value);
        waiting_.insert({in_name, in_key});
    }
    return database_ && !is_failing_;
}

bool store::erase(const std::string& in_name, const std::string& in_key) {
    open();
    if (values_.erase({in_name, in_key}) > 0) waiting_.insert({in_name, in_key});
    return database_ && !is_failing_;
}

bool store::erase_later(const std::string& in_name, const std::string& in_key) {
    open();
    address place{in_name, in_key};
    // The text leaves memory first, whatever the second test says. An address already in
    // `waiting_` needs no other mark, since its commit will find no text and delete the row.
    if (values_.erase(place) > 0 && !waiting_.contains(place)) {
        // The wait runs from the first removal gathered, so further ones cannot put it off.
        if (later_.empty()) later_since_ms_ = get_timer();
        later_.insert(std::move(place));
    }
    return database_ && !is_failing_;
}

std::vector<std::string> store::keys(const std::string& in_name) {
    open();
    std::vector<std::string> found;
    for (auto at = values_.lower_bound({in_name, {}}); at != values_.end() && at->first.first == in_name; ++at)
        found.push_back(at->first.second);
    return found;
}

bool store::commit() {
    if (waiting_.empty() && later_.empty()) return true;
    // `attempt` runs before the exchange, so `was_failing` is the state before this try: of three
    // failures in a row only the first sends COMMIT_FAILED.
    const bool was_failing = std::exchange(is_failing_, !attempt(&store::write_waiting));
    if (!is_failing_) {
        dispatch_event(COMMITTED);
        return true;
    }
    next_try_ms_ = get_timer() + RETRY_MS;
    if (!was_failing) dispatch_event(COMMIT_FAILED);
    return false;
}

void store::drop_waiting() {
    waiting_.clear();
    later_.clear();
    is_failing_ = false;
    // What the file holds is read again at the next use.
    values_.clear();
    database_.reset();
}

void store::on_turn_ended() {
    if (is_failing_ && get_timer() < next_try_ms_) return;
    // Removals alone wait, so that a drain of many costs a few commits and not one a turn.
    const bool is_later_due =
        later_.size() >= LATER_LIMIT || (!later_.empty() && get_timer() - later_since_ms_ >= LATER_MS);
    if (!waiting_.empty() || is_later_due) commit();
}

// Runs a step, and once more on a fresh file when the old one proves corrupt.
bool store::attempt(void (store::*in_step)()) {
    // After `move_aside` the second round finds `database_` empty, so even `write_waiting` reads
    // the new file before it writes. A second corruption ends in false, not in another round.
    for (bool is_first_try = true;; is_first_try = false) {
        try {
            (this->*in_step)();
            last_error_.clear();
            return true;
        } catch (const database_error& error) {
            if (last_error_ != error.what()) log("cannot use " + path_ + ": " + error.what());
            last_error_ = error.what();
            if (!error.is_corrupt() || !is_first_try || !move_aside()) return false;
        }
    }
}

void store::read_all() {
    path_ = host::getInstance().data_dir.empty() ? ":memory:" : data_path("saves.db");
    // Kept apart until everything is read: an error on the way leaves `database_` null, so the
    // next call starts over.
    auto opened = std::make_unique<database>(path_);
    opened->run("CREATE TABLE IF NOT EXISTS store (name TEXT NOT NULL, key TEXT NOT NULL, value TEXT, "
                "PRIMARY KEY (name, key))");
    const std::string verdict = opened->run("PRAGMA quick_check(1)").at(0).at(0);
    if (verdict != "ok") throw database_error(verdict, true);
    // What was put or erased before the file could be read is newer, and stays.
    for (database::row& row : opened->run("SELECT name, key, value FROM store")) {
        address place{row[0], row[1]};
        if (!waiting_.contains(place) && !later_.contains(place))
            values_.try_emplace(std::move(place), std::move(row[2]));
    }
    database_ = std::move(opened);
}

void store::write_waiting() {
    if (!database_) read_all();
    // A commit that fails keeps them all waiting, as ordinary writes.
    waiting_.merge(later_);
    std::uint64_t bytes = 0;
    database_->transaction([&] {
        for (const address& place : waiting_) {
            const auto value = values_.find(place);
            if (value == values_.end()) {
                database_->run("DELETE FROM store WHERE name = ? AND key = ?", {place.first, place.second});
                continue;
            }
            database_->run("INSERT OR REPLACE INTO store VALUES (?, ?, ?)", {place.first, place.second, value->second});
            bytes += place.first.size() + place.second.size() + value->second.size();
        }
    });
    // An error thrown by the transaction skips these lines, so the count stays as it was and
    // `waiting_` keeps its addresses.
    bytes_written_ += bytes;
    waiting_.clear();
}

bool store::move_aside() {
    database_.reset();
    std::string aside;
    // With `.damaged-1` already there the name becomes `.damaged-2`, so no earlier copy is
    // overwritten.
    for (int number = 1; aside.empty() || file_exists(aside); ++number)
        aside = path_ + ".damaged-" + std::to_string(number);
    // The journal goes first, so that it can never be replayed into the new file.
    for (const char* suffix : {"-wal", "-shm"}) std::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
    if (std::rename(path_.c_str(), aside.c_str()) != 0) return false;
    log("moved the damaged saves to " + aside);
    // The new file starts empty, so every text still in memory has to be written again.
    for (const auto& [place, value] : values_) waiting_.insert(place);
    return true;
}

} // namespace engine
