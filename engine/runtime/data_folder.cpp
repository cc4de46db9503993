/*
 * Claims a folder through an exclusive flock on a file named lock inside it, and holds the claim
 * for as long as the descriptor stays open. A folder that cannot be used leaves its reason in
 * error_ instead of throwing, so callers must look there.
 */
#include "engine/runtime/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

data_folder::data_folder(const std::string& in_path) {
    std::error_code ignored; // opening the lock reports the cause
    std::filesystem::create_directories(in_path, ignored);
    // The lock belongs to the open file, so without O_CLOEXEC a child program could inherit it and
    // keep it held.
    lock_ = open((in_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0 || access(in_path.c_str(), W_OK) != 0)
        error_ = "Cannot write to the data folder " + in_path + ": " + std::strerror(errno);
    else if (flock(lock_, LOCK_EX | LOCK_NB) != 0)
        error_ = "Another copy of the game is using the data folder " + in_path;
}

data_folder::~data_folder() {
    if (lock_ >= 0) close(lock_);
}

std::string data_folder::default_path(const std::string& in_application) {
    const char* const data_home = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (data_home && *data_home) return data_home + ("/" + in_application);
    const char* const home = std::getenv("HOME");
    return (home ? home : ".") + ("/.local/share/" + in_application);
}

} // namespace engine
