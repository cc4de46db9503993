#pragma once

#include "tools/drive/driver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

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

// The process's resident memory, for benchmarks that watch it stay level.
inline double resident_megabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}
