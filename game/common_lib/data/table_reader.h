#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound {

/// A shipped document decoded as strict JSON, as every reader takes it; nothing when it is missing or malformed.
std::optional<engine::json> decode_document(std::string_view in_name);

/// What the login's table queue needs of a reader, whatever its rows are.
class table_reader_base : public engine::event_dispatcher {
public:
    /// When a reader says that its table is read.
    enum class answer {
        /// At once, with {"data": the document}: the tables of the start-up.
        at_once,
        /// A millisecond later, with nothing: the tables that a mode reads when it needs them.
        later,
    };
    /// How long a reader that answers later waits before it says that its table is read.
    static constexpr double LATER_ANSWER_MS = 1;
    /// What a null row does.
    enum class null_row {
        /// It is left out.
        skip,
        /// It becomes a row of its own, whose record refuses it.
        keep,
        /// It ends the reading as a failure; the rows before it stay.
        fail,
    };
    /// How a row is found by its index.
    enum class lookup {
        /// Through a map made at each reading: the large tables that battles look into.
        indexed,
        /// By walking the rows in table order: the few rows of the progress tables.
        linear,
    };

    /// Reads the table at once and always answers true; the outcome goes out as EventIDManager::EVENT_LOADED_DATA or
    /// EVENT_LOAD_DATA_FAIL (with an empty object). The index is not used: every reader is asked the same way.
    virtual bool load_data(int in_index = -1);
    /// Reads the rows from a table's text, with the same outcome and answer as load_data. The second value is not
    /// used: our tables are stored plain.
    bool process_after_load(std::string_view in_text, bool in_force_decrypt);
    /// Replaces the rows by those of a document; false, and no change, unless it is an array; false too after a row
    /// that fails.
    bool load_document(const engine::json& in_document);

    std::string_view table_name() const { return table_name_; }
    bool is_loaded() const { return is_loaded_; }
    /// A reading has gone through whole.
    bool is_read() const { return is_read_; }
    virtual bool has_row(int in_index) const = 0;

protected:
    explicit table_reader_base(std::string_view in_table_name, answer in_answer = answer::at_once,
                               null_row in_null_row = null_row::skip, lookup in_lookup = lookup::indexed)
        : table_name_(in_table_name), answer_(in_answer), null_row_(in_null_row), lookup_(in_lookup) {}
    /// False when a row ended the reading.
    virtual bool read_rows(const std::vector<engine::json>& in_records) = 0;
    null_row null_rows() const { return null_row_; }
    bool is_linear() const { return lookup_ == lookup::linear; }
    /// In debug builds a failure is traced, and also shown as a debug message unless this is turned off.
    void set_shows_debug_message(bool in_shows) { shows_debug_message_ = in_shows; }
    /// What the trace of a failure begins with, where it is not the table's name followed by " local data".
    void set_trace_tag(std::string_view in_tag) { trace_tag_ = in_tag; }
    /// A reader whose failure goes by without a trace or a debug message.
    void set_traces_failure(bool in_traces) { traces_failure_ = in_traces; }

private:
    void report_failure(const std::string& in_reason);

    std::string_view table_name_;
    answer answer_;
    null_row null_row_;
    lookup lookup_;
    bool shows_debug_message_ = true;
    bool traces_failure_ = true;
    std::string_view trace_tag_;
    bool is_loaded_ = false;
    bool is_read_ = false;
};

/// The empty row that a record is loaded into. A row whose constructor takes its fields names its blank with a
/// specialisation beside its reader.
template <class Row> struct blank_row {
    static Row make() { return Row{}; }
};

/// The rows of one table. `Row` is a plain struct with `static Row from_json(const engine::json&)` or
/// a `load(const engine::json&)` member; one with a field or getter `index` can be looked up by it. Pointers to rows
/// stay good until the table is read again.
///
///     class local_data : public table_reader<card_data>, public engine::singleton<local_data> {
///     public:
///         local_data() : table_reader("card") {}
///     };
template <class Row> class table_reader : public table_reader_base {
public:
    /// The first row with that index, or null.
    const Row* get_data_using_index(int in_index) const {
        if constexpr (HAS_INDEX) {
            if (is_linear()) return find([in_index](const Row& in_row) { return index_of(in_row) == in_index; });
        }
        const auto found = by_index_.find(in_index);
        return found == by_index_.end() ? nullptr : found->second;
    }
    /// Every row, in table order.
    const std::vector<Row>& data() const { return rows_; }

    bool has_row(int in_index) const final { return get_data_using_index(in_index) != nullptr; }
    /// The rows by index, for a caller that walks every row; empty where rows are found by walking them.
    const std::unordered_map<int, const Row*>& dic() const { return by_index_; }

    /// The row at a position, or null.
    const Row* get_data_at(int in_position) const {
        return in_position >= 0 && in_position < std::ssize(rows_) ? &rows_[in_position] : nullptr;
    }

protected:
    explicit table_reader(std::string_view in_table_name, answer in_answer = answer::at_once,
                          null_row in_null_row = null_row::skip, lookup in_lookup = lookup::indexed)
        : table_reader_base(in_table_name, in_answer, in_null_row, in_lookup) {}

    /// The first row that passes the test, or null.
    template <class Test> const Row* find(Test in_test) const {
        for (const Row& row : rows_) {
            if (in_test(row)) return &row;
        }
        return nullptr;
    }

    /// Every row that passes the test, in table order.
    template <class Test> std::vector<const Row*> filter(Test in_test) const {
        std::vector<const Row*> passed;
        for (const Row& row : rows_) {
            if (in_test(row)) passed.push_back(&row);
        }
        return passed;
    }

    /// Runs as a reading starts, once the index map is emptied: a reader with lists of its own empties them here.
    virtual void start_rows() {}
    /// Runs after every reading, for a reader that drops, sorts or completes rows.
    virtual void prepare_rows(std::vector<Row>&) {}
    /// Runs once the kept rows stand in the index map, for a reader that files them in lists of its own.
    virtual void file_rows(const std::vector<Row>&) {}
    /// A reader that takes each record whole before the next one: loaded, then kept or dropped, then put in the map
    /// and filed. Such a reader has no `prepare_rows`; its `file_rows` still runs once all rows are in.
    virtual bool reads_row_by_row() const { return false; }
    /// Reading row by row: whether a row just loaded stays.
    virtual bool keeps_row(const Row&) const { return true; }
    /// Reading row by row: files a kept row once it stands in the index map.
    virtual void file_row(const Row&) {}

private:
    bool read_rows(const std::vector<engine::json>& in_records) final {
        by_index_.clear();
        rows_.clear();
        start_rows();
        rows_.reserve(in_records.size());
        bool is_whole = true;
        for (const engine::json& record : in_records) {
            if (record.is_null() && null_rows() == null_row::skip) continue;
            if (record.is_null() && null_rows() == null_row::fail) {
                is_whole = false;
                break;
            }
            if constexpr (requires { Row::from_json(record); }) {
                rows_.push_back(Row::from_json(record));
            } else {
                Row row = blank_row<Row>::make();
                row.load(record);
                rows_.push_back(std::move(row));
            }
            if (reads_row_by_row()) file_last_row();
        }
        if (!reads_row_by_row()) {
            prepare_rows(rows_);
            if constexpr (HAS_INDEX) {
                if (!is_linear())
                    for (const Row& row : rows_) by_index_.emplace(index_of(row), &row);
            }
        }
        file_rows(rows_);
        return is_whole;
    }

    /// The row just loaded, dropped or mapped and filed. The rows were reserved whole, so the map's pointers hold.
    void file_last_row() {
        const Row& row = rows_.back();
        if (!keeps_row(row)) {
            rows_.pop_back();
            return;
        }
        if constexpr (HAS_INDEX) {
            if (!is_linear()) by_index_.emplace(index_of(row), &row);
        }
        file_row(row);
    }

    static constexpr bool HAS_INDEX = requires(const Row& in_row) { in_row.index + 0; }
    || requires(const Row& in_row) { in_row.index() + 0; };

    static int index_of(const Row& in_row) {
        if constexpr (requires { in_row.index() + 0; }) {
            return static_cast<int>(in_row.index());
        } else {
            return static_cast<int>(in_row.index);
        }
    }

    std::vector<Row> rows_;
    std::unordered_map<int, const Row*> by_index_;
};

} // namespace packbound
