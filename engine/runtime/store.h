#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class database;

// Texts that outlive the program, by object name and key, in "saves.db" of the data folder.
// The writes of one turn commit together at its end; a commit that fails keeps them and is tried again.
class store : public event_dispatcher, public singleton<store> {
public:
    // Sent when commits begin to fail, and not again until one has succeeded.
    static constexpr event<> COMMIT_FAILED{"commit_failed"};
    // Sent after each commit that wrote something: what was put before it is now on the disk.
    static constexpr event<> COMMITTED{"committed"};

    store();
    ~store() override;

    // Reads the file unless that is done. A corrupt file is moved aside for an empty one.
    // False while it is locked or out of reach: what it holds is then unknown, and a later call tries again.
    bool open();
    // The text, or null when there is none.
    const std::string* get(const std::string& in_name, const std::string& in_key);
    // False while the file refuses writes; the text is kept for the next try all the same.
    bool put(const std::string& in_name, const std::string& in_key, std::string in_value);
    // Removes a text in the next commit, as `put` writes one.
    bool erase(const std::string& in_name, const std::string& in_key);
    // Removes a text at once for readers, and from the file in a later commit: the next one that writes anything
    // else, or one of its own once `LATER_LIMIT` removals or `LATER_MS` have gathered. A program killed before then
    // finds the text again, so this is only for a removal that may safely be done twice.
    bool erase_later(const std::string& in_name, const std::string& in_key);
    static constexpr std::size_t LATER_LIMIT = 256;
    static constexpr double LATER_MS = 1000;
    // The keys that an object name holds, in order.
    std::vector<std::string> keys(const std::string& in_name);
    // Writes what is waiting, all or nothing.
    bool commit();
    // Forgets what is waiting, as a program ended at this moment would.
    void drop_waiting();
    // The bytes of the texts that commits have written, for measuring.
    std::uint64_t bytes_written() const { return bytes_written_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    using address = std::pair<std::string, std::string>;

    void on_turn_ended();
    bool attempt(void (store::*in_step)());
    void read_all();
    void write_waiting();
    bool move_aside();

    std::string path_;
    std::unique_ptr<database> database_;
    std::map<address, std::string> values_;
    std::set<address> waiting_;
    std::set<address> later_;
    double later_since_ms_ = 0;
    std::string last_error_;
    double next_try_ms_ = 0;
    std::uint64_t bytes_written_ = 0;
    bool is_failing_ = false;
};

} // namespace engine
