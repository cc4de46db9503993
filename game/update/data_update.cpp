/*
 * Brings the game data up to a target version and then announces it. The stored version decides
 * the path: finish at once, load the whole archive, or load numbered parts one by one, each
 * unpacked before the next is requested. Each step starts the next from its callback, with
 * current_version_ and server_version_ as the shared state. The returned true does not tell the
 * outcome; the event sent by finish marks completion.
 */
#include "game/update/data_update.h"

#include "engine/runtime/files.h"
#include "engine/runtime/json.h"
#include "engine/runtime/timer.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/update/util_unzip.h"

namespace packbound {
namespace {

constexpr const char* KEY_VERSION = "version";
constexpr std::uint32_t SHIPPED_VERSION = 1;
constexpr std::int64_t MAX_PART_COUNT = 10;
constexpr int MAX_RETRY_COUNT = 3;
constexpr double PAUSE_MS = 100;

/// The version that a version file's text names; 0 for none.
std::uint32_t version_in(const std::string* in_text) {
    const int version = in_text ? engine::json::parse(*in_text).value_or(engine::json())[KEY_VERSION].as_int() : 0;
    // A negative number must not reach the cast: -1 would become 4294967295 and pass for newer
    // than any update.
    return version > 0 ? static_cast<std::uint32_t>(version) : 0;
}

} // namespace

bool data_update::update() {
    // The stored version comes through the loader like any file; one that cannot be read counts as none.
    file_loader::getInstance().load_json(
        engine::storage_url(VERSION_FILENAME),
        {this, [this](const std::string&, const std::string* in_text) { update_from(version_in(in_text)); }},
        {this, [this](const std::string&) { update_from(0); }});
    return true;
}

bool data_update::update_all() {
    update_from(0);
    return true;
}

bool data_update::clear() {
    if (util_unzip_) util_unzip_->clear();
    util_unzip_.reset();
    return true;
}

void data_update::update_from(std::uint32_t in_version) {
    current_version_ = in_version;
    server_version_ = SHIPPED_VERSION;
    all_filename_ = TEST_ALL_FILENAME;
    current_version_ >= server_version_ ? finish() : load_all_files();
}

void data_update::onServerVersionInfoAns(std::uint32_t in_version, const std::string& in_all_basename) {
    server_version_ = in_version;
    all_filename_ = in_all_basename + ".zip";
    const std::int64_t behind = std::int64_t{server_version_} - std::int64_t{current_version_};
    // The difference is signed and 64 bits wide, so a stored 5 against a server's 3 gives -2 and
    // goes to load_next_part, which finishes at once; unsigned it would wrap to a huge gap. From 1
    // to 11 is 10 behind and loads 2.zip to 11.zip; from 1 to 12 is 11 and takes the whole
    // archive.
    current_version_ == 0 || behind > MAX_PART_COUNT ? load_all_files() : load_next_part();
}

void data_update::load_all_files() {
    file_loader::getInstance().load_obj(all_filename_, {this, &data_update::on_all_files},
                                        {this, [this](const std::string& in_url) { on_all_files(in_url, nullptr); }});
}

void data_update::on_all_files(const std::string&, const std::string* in_bytes) {
    if (in_bytes) {
        if (util_unzip_) util_unzip_->uncompress(in_bytes, {this, &data_update::finish});
    } else if (++loaded_all_files_fail_count_ <= MAX_RETRY_COUNT) {
        // The first three failures each lead to another try after the pause, which makes up to
        // four requests in a row.
        engine::set_timeout({this, &data_update::load_all_files}, PAUSE_MS);
    }
}

void data_update::load_next_part() {
    if (current_version_ >= server_version_) return finish();
    file_loader::getInstance().load_obj(std::to_string(++current_version_) + ".zip", {this, &data_update::on_part},
                                        {this, [this](const std::string& in_url) { on_part(in_url, nullptr); }});
}

void data_update::on_part(const std::string&, const std::string* in_bytes) {
    // Parts build on one another, so a missing one is not skipped: the whole archive replaces the
    // rest of the chain.
    if (!in_bytes) return load_all_files();
    if (util_unzip_) util_unzip_->uncompress(in_bytes, {this, &data_update::load_next_part});
}

void data_update::finish() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_COMPLETE_UPDATE_DATA);
    // The version is written only after unpacking is done, so an update that is cut short leaves
    // the old number and starts again next time.
    engine::set_timeout({this, &data_update::write_version}, PAUSE_MS);
}

void data_update::write_version() {
    const std::string text = engine::json::object({{KEY_VERSION, server_version_}}).dump();
    if (!engine::write_file(engine::data_path(VERSION_FILENAME), text))
        logic::log::log::getInstance().print_trace("data_update", "cannot write the data version");
}

} // namespace packbound
