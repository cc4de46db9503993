#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Why a statement failed.
class database_error : public std::runtime_error {
public:
    database_error(const std::string& in_message, bool in_is_corrupt)
        : std::runtime_error(in_message), is_corrupt_(in_is_corrupt) {}

    /// The file itself is damaged, as opposed to locked, full or out of reach.
    bool is_corrupt() const { return is_corrupt_; }

private:
    bool is_corrupt_;
};

/// One SQLite file in WAL mode. Values are always bound, never pasted into SQL. Every failure throws database_error.
class database {
public:
    using parameter = std::variant<std::int64_t, std::string_view>;
    /// A result row. Integers come as decimal text, and anything that is neither integer nor text as the empty text.
    using row = std::vector<std::string>;

    /// A positive wait lets a statement wait that long for another program's lock, rather than fail at once.
    explicit database(const std::string& in_path, int in_busy_wait_ms = 0);
    ~database();
    database(const database&) = delete;
    database& operator=(const database&) = delete;

    /// Runs one statement and gives its rows.
    std::vector<row> run(std::string_view in_sql, std::initializer_list<parameter> in_parameters = {});
    /// The first column of the first row, or the fallback when there is no row.
    std::int64_t integer(std::string_view in_sql, std::initializer_list<parameter> in_parameters,
                         std::int64_t in_fallback = 0);
    /// Keeps all the changes that the work makes, or none.
    void transaction(const std::function<void()>& in_work);
    /// Inside a transaction, keeps all the changes that the work makes, or none, and leaves the transaction running
    /// unless the failure ended it.
    void savepoint(const std::function<void()>& in_work);
    /// Runs the work on one view of the file, which the commits of other connections do not change meanwhile, and
    /// takes no lock that holds them up. For work that only reads.
    void snapshot(const std::function<void()>& in_work);
    /// Whether a transaction is running; a failure of the disk or of memory may have ended it.
    bool is_in_transaction() const;

private:
    /// Runs the work between the statement that begins a transaction and its commit, or rolls it back.
    void within(std::string_view in_begin, const std::function<void()>& in_work);
    void check(int in_result) const;
    void close();

    sqlite3* handle_ = nullptr;
    /// Each statement by its text, prepared on its first run: preparing one costs more than running most of them.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

} // namespace engine
