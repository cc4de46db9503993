#pragma once

#include <string>

namespace engine {

// One program's sole use of a data folder, held until this is destroyed or the program dies.
class data_folder {
public:
    // Makes the folder if need be, and locks it.
    explicit data_folder(const std::string& in_path);
    data_folder(const data_folder&) = delete;
    data_folder& operator=(const data_folder&) = delete;
    ~data_folder();

    // Why the folder cannot be used, in words for the player; empty when it can.
    const std::string& error() const { return error_; }

    // The application's folder under the user's data home.
    static std::string default_path(const std::string& in_application);

private:
    std::string error_;
    int lock_ = -1;
};

} // namespace engine
