#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line to standard error.
void log(std::string_view in_line);

// Notes something that the program passes over but a sound build never meets, such as a missing picture.
// Each is logged and listed once.
void report_problem(const std::string& in_problem);
const std::vector<std::string>& problems();
void clear_problems();

} // namespace engine
