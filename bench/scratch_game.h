#pragma once

#include "tools/drive/driver.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// A data folder that goes away with its owner.
struct scratch_folder {
    scratch_folder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a data folder");
    }
    ~scratch_folder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "packbound-bench-XXXXXX";
};

// A game that stands in the hub with one of the driver's profiles.
class scratch_game : private scratch_folder, public packbound::drive::driver {
public:
    explicit scratch_game(const std::string& in_profile) : driver({.data_dir = path, .profile = in_profile}) {
        if (!log_in()) throw std::runtime_error("the login did not end");
    }
};
