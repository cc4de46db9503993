/*
 * Runs SQL on one SQLite connection and gives back rows as text. run prepares a statement on first
 * use, binds its values, steps it to the end and resets it, so none is left half read between
 * calls. transaction, savepoint and snapshot wrap a piece of work in such statements and undo it
 * when anything throws. check turns result codes into database_error, and must come before another
 * call on the handle replaces the message.
 */
#include "engine/runtime/database.h"

#include <cstdlib>
#include <memory>

#include <sqlite3.h>

namespace engine {
namespace {

// SQLITE_STATIC makes SQLite keep the caller's pointer, so the bytes must last until run clears
// the bindings.
int bind(sqlite3_stmt* in_statement, int in_position, const database::parameter& in_value) {
    if (const auto* text = std::get_if<std::string_view>(&in_value)) {
        // A null pointer would bind NULL in place of the empty text.
        return sqlite3_bind_text64(in_statement, in_position, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(in_statement, in_position, std::get<std::int64_t>(in_value));
}

std::string column(sqlite3_stmt* in_statement, int in_index) {
    const int type = sqlite3_column_type(in_statement, in_index);
    if (type != SQLITE_TEXT && type != SQLITE_INTEGER) {
        return {};
    }
    // Asking for the text turns an integer into digits, so the type is read before it and the byte
    // count after it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(in_statement, in_index));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(in_statement, in_index))};
}

} // namespace

database::database(const std::string& in_path, int in_busy_wait_ms) {
    try {
        check(sqlite3_open(in_path.c_str(), &handle_));
        // Before the switch to WAL, which is the first thing that can meet another program's lock.
        sqlite3_busy_timeout(handle_, in_busy_wait_ms);
        run("PRAGMA journal_mode = WAL");
        // A commit outlives the process at once and cannot be torn, yet no frame waits for the disk.
        run("PRAGMA synchronous = NORMAL");
    } catch (const database_error&) {
        // No destructor runs after a constructor throws, and sqlite3_open can leave a handle even
        // when it fails.
        close();
        throw;
    }
}

database::~database() { close(); }

void database::close() {
    // sqlite3_close refuses to close while prepared statements remain.
    for (const auto& [text, statement] : statements_) {
        sqlite3_finalize(statement);
    }
    statements_.clear();
    sqlite3_close(handle_);
}

std::vector<database::row> database::run(std::string_view in_sql, std::initializer_list<parameter> in_parameters) {
    const auto [kept, is_new] = statements_.try_emplace(std::string(in_sql), nullptr);
    if (is_new) {
        const int prepared =
            sqlite3_prepare_v2(handle_, in_sql.data(), static_cast<int>(in_sql.size()), &kept->second, nullptr);
        if (prepared != SQLITE_OK) {
            // A null statement left here would pass for a prepared one on the next run.
            statements_.erase(kept);
            check(prepared);
        }
    }
    sqlite3_stmt* const statement = kept->second;
    // However the run ends, the statement is left ready for the next, holding no lock and no value.
    const auto ready_again = [](sqlite3_stmt* in_statement) {
        sqlite3_reset(in_statement);
        sqlite3_clear_bindings(in_statement);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(ready_again)> resetter(statement, ready_again);

    int position = 0;
    for (const parameter& value : in_parameters) {
        check(bind(statement, ++position, value));
    }
    std::vector<row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        row& values = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            values.push_back(column(statement, i));
        }
    }
    check(result);
    return rows;
}

std::int64_t database::integer(std::string_view in_sql, std::initializer_list<parameter> in_parameters,
                               std::int64_t in_fallback) {
    const std::vector<row> rows = run(in_sql, in_parameters);
    // A NULL reads as 0, not as the fallback: MAX over an empty table still gives one row.
    return rows.empty() ? in_fallback : std::strtoll(rows[0][0].c_str(), nullptr, 10);
}

void database::within(std::string_view in_begin, const std::function<void()>& in_work) {
    // Outside the try, because a begin that fails, as it does inside a running transaction, has
    // started nothing to roll back.
    run(in_begin);
    try {
        in_work();
        run("COMMIT");
    } catch (...) {
        // The result is ignored: the failure may have ended the transaction already, and the first
        // exception is the one to pass on.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// IMMEDIATE takes the write lock up front, so a conflict shows before the work starts and not at
// its first write.
void database::transaction(const std::function<void()>& in_work) { within("BEGIN IMMEDIATE", in_work); }

void database::savepoint(const std::function<void()>& in_work) {
    run("SAVEPOINT step");
    try {
        in_work();
        run("RELEASE step");
    } catch (...) {
        if (is_in_transaction()) {
            // ROLLBACK TO undoes the changes but keeps the savepoint, which RELEASE then removes.
            // Savepoints may nest under this one name, as SQLite picks the latest.
            sqlite3_exec(handle_, "ROLLBACK TO step; RELEASE step", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

// A plain BEGIN fixes its view at the first read, not at the BEGIN itself.
void database::snapshot(const std::function<void()>& in_work) { within("BEGIN", in_work); }

bool database::is_in_transaction() const { return sqlite3_get_autocommit(handle_) == 0; }

void database::check(int in_result) const {
    if (in_result != SQLITE_OK && in_result != SQLITE_DONE) {
        throw database_error(sqlite3_errmsg(handle_), in_result == SQLITE_CORRUPT || in_result == SQLITE_NOTADB);
    }
}

} // namespace engine
