/*
 * Writes lines to standard error and keeps a shared list of distinct problems.
 */
#include "engine/runtime/log.h"

#include "engine/runtime/singleton.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t MOST_PROBLEMS = 1000;

struct problem_list {
    std::vector<std::string> lines;
};

} // namespace

// The precision bounds the read, since a view need not end in a zero byte.
void log(std::string_view in_line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(in_line.size()), in_line.data()); }

void report_problem(const std::string& in_problem) {
    std::vector<std::string>& lines = instance<problem_list>().lines;
    // After 1000 distinct problems, new ones are neither listed nor logged until the list is
    // cleared.
    if (lines.size() >= MOST_PROBLEMS || std::find(lines.begin(), lines.end(), in_problem) != lines.end()) return;
    lines.push_back(in_problem);
    log("[problem] " + in_problem);
}

const std::vector<std::string>& problems() { return instance<problem_list>().lines; }

void clear_problems() { instance<problem_list>().lines.clear(); }

} // namespace engine
