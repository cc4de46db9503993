/*
 * Plays the part of a game service with files in the data folder, or in memory without one. Calls
 * arrive by name; sign-in, saves and loads are answered by a STATUS notice, while scores and
 * achievements go silently into one JSON file of records. Everything stored passes through read
 * and write, which check the file name.
 */
#include "engine/device/game_service.h"

#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "engine/runtime/log.h"
#include "engine/runtime/timer.h"

namespace engine::device {
namespace {

const std::string RECORDS_FILE = "records";
const std::string SCORE_PREFIX = "score:";
const std::string ACHIEVEMENT_PREFIX = "achievement:";

// The name becomes part of a path in the cloud folder, so slashes, dots and capitals are refused:
// "save_1" passes, "../save" does not.
bool is_plain_name(const std::string& in_file) {
    return !in_file.empty() && in_file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

} // namespace

native_value game_service::call(std::string_view in_name, const native_arguments& in_arguments) {
    const std::string first = in_arguments.get<std::string>(0);
    if (in_name == "play_game_service") {
        // With the default player the level reads "ok|local-player|Player".
        notify("login_ans", "ok|" + player_id + "|" + player_name);
    } else if (in_name == "save") {
        // A turn later the local saves are committed, so the cloud is never ahead of them.
        post({this, [this, first, file = in_arguments.get<std::string>(1)] { save(first, file); }});
    } else if (in_name == "load") {
        post({this, [this, first] { load(first); }});
    } else if (in_name == "leaderboard_submit") {
        submit_score(first, in_arguments.get<double>(1));
    } else if (in_name == "achievement_submit" && !is_unlocked(first)) {
        // An achievement that is already unlocked fails the condition above and matches no later
        // branch, so repeating it writes nothing.
        set_record(ACHIEVEMENT_PREFIX + first, true);
    } else if (in_name == "leaderboard_show") {
        post({this, [this] { dispatch_event(SHOW_LEADERBOARDS); }});
    } else if (in_name == "achievement_show") {
        post({this, [this] { dispatch_event(SHOW_ACHIEVEMENTS); }});
    }
    return {};
}

std::optional<double> game_service::best_score(const std::string& in_board) {
    const json& score = records()[SCORE_PREFIX + in_board];
    // A board without a score holds no number and gives nullopt, which submit_score takes to mean
    // that whatever score comes first is the best.
    return score.is_number() ? std::optional(score.as_number()) : std::nullopt;
}

bool game_service::is_unlocked(const std::string& in_achievement) {
    return records()[ACHIEVEMENT_PREFIX + in_achievement].as_bool();
}

void game_service::save(const std::string& in_content, const std::string& in_file) {
    dispatch_event(STATUS, "save", write(in_file, in_content) ? "ok" : "fail");
}

void game_service::load(const std::string& in_file) {
    // A file never written reads as empty, like a new player's.
    dispatch_event(STATUS, "load", in_file + "|" + read(in_file).value_or(""));
}

void game_service::submit_score(const std::string& in_board, double in_score) {
    const auto best = best_score(in_board);
    // With a best of 120, another 120 is ignored and 121 replaces it.
    if (!best || in_score > *best) set_record(SCORE_PREFIX + in_board, in_score);
}

json& game_service::records() {
    // The file is parsed once, on first use. From then on the copy in memory is the one consulted,
    // and text that does not parse counts as no records.
    if (!records_) records_ = json::parse(read(RECORDS_FILE).value_or("")).value_or(json::object());
    return *records_;
}

void game_service::set_record(const std::string& in_key, json in_value) {
    // The whole object is written out again for each changed record.
    write(RECORDS_FILE, records().set(in_key, std::move(in_value)).dump());
}

std::optional<std::string> game_service::read(const std::string& in_file) {
    if (!is_plain_name(in_file)) return std::nullopt;
    // Looking up an unknown name creates an empty entry, which matches how a missing file reads
    // from the folder.
    if (host::getInstance().data_dir.empty()) return files_in_memory_[in_file];
    const std::string path = data_path("cloud/" + in_file);
    return file_exists(path) ? read_file(path) : std::string();
}

// Writing empty text to a file that does not exist counts as no change, because read gives an
// empty string for it, so no file is made.
bool game_service::write(const std::string& in_file, const std::string& in_content) {
    if (!is_plain_name(in_file)) return false;
    if (host::getInstance().data_dir.empty()) {
        files_in_memory_[in_file] = in_content;
        return true;
    }
    // Many syncs change nothing, and a read is far cheaper than waiting for the disk.
    if (read(in_file) == in_content || write_file(data_path("cloud/" + in_file), in_content)) return true;
    log("cannot write the cloud file " + in_file);
    return false;
}

} // namespace engine::device
