/*
 * Mirrors the baked asset folder as real directories full of symbolic links, then makes the mirror
 * the host's asset folder. Files are changed by replacing links, so the originals stay as they
 * were.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/files.h"
#include "engine/runtime/host.h"

// Points the game at a private view of the baked files, in which a test can spoil one and mend it again.
class own_assets {
public:
    // The path is made absolute because a relative link target would be resolved from the link's
    // own directory.
    explicit own_assets(const std::string& in_data_dir)
        : baked_(std::filesystem::absolute(engine::host::getInstance().asset_dir)), own_(in_data_dir + "/assets") {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(baked_)) {
            const std::filesystem::path link = own_ / entry.path().lexically_relative(baked_);
            std::filesystem::create_directories(link.parent_path());
            if (!entry.is_directory()) std::filesystem::create_symlink(entry.path(), link);
        }
        engine::host::getInstance().asset_dir = own_;
    }

    void remove(const std::string& in_name) const { std::filesystem::remove(own_ / in_name); }
    void write(const std::string& in_name, std::string_view in_bytes) const {
        // Without this, the write would follow the link and change the baked file.
        remove(in_name);
        engine::write_file(own_ / in_name, in_bytes);
    }
    // Leaves a copy of the baked bytes, not a link.
    void restore(const std::string& in_name) const { write(in_name, engine::read_file(baked_ / in_name).value()); }

private:
    std::filesystem::path baked_;
    std::filesystem::path own_;
};
