#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/object.h"
#include "game/update/util_unzip.h"

#include <memory>

namespace packbound {

/// Brings resource files up to date from ZIP archives, into the cache folder, and sends EVENT_COMPLETE_UPDATE_DATA.
/// This edition ships every resource and never starts it.
class data_update : public engine::object {
public:
    static constexpr const char* VERSION_FILENAME = "version/version.json";
    static constexpr const char* TEST_ALL_FILENAME = "resource.zip";

    data_update() : util_unzip_(std::make_unique<util_unzip>()) {}

    /// From the stored version; true.
    bool update();
    /// As if nothing were stored; true.
    bool update_all();
    /// Drops the archive reader; true.
    bool clear();
    /// Updates to a version that a server named, from the version that the update read, by part archives unless that
    /// one is far behind.
    void onServerVersionInfoAns(std::uint32_t in_version, const std::string& in_all_basename);

private:
    void update_from(std::uint32_t in_version);
    void load_all_files();
    void on_all_files(const std::string& in_path, const std::string* in_bytes);
    void load_next_part();
    void on_part(const std::string& in_path, const std::string* in_bytes);
    void finish();
    void write_version();
    // A fresh attempt would start its count here; nothing starts one.
    void reset_loaded_all_files_fail_count() { loaded_all_files_fail_count_ = 0; }

    std::uint32_t current_version_ = 0;
    std::uint32_t server_version_ = 0;
    std::string all_filename_;
    int loaded_all_files_fail_count_ = 0;
    std::unique_ptr<util_unzip> util_unzip_;
};

} // namespace packbound
