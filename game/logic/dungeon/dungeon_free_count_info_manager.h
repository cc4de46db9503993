#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/network/reply.h"

namespace packbound::logic::dungeon {

/// The free entries as the server last told them.
class dungeon_free_count_info {
public:
    explicit dungeon_free_count_info(int in_type) : type_(in_type) {}

    bool load_from_server(int in_type, int in_count) {
        type_ = in_type;
        count_ = in_count;
        return true;
    }
    int type() const { return type_; }
    int count() const { return count_; }
    void count(int in_count) { count_ = in_count; }

private:
    int type_;
    int count_ = 0;
};

/// Mirrors the server's count of free entries, which the five-act dungeons share. It is never saved.
class dungeon_free_count_info_manager : public engine::singleton<dungeon_free_count_info_manager> {
public:
    /// Replaces the record by the one of an answer's type and count (fields 1 and 2), none when they are missing;
    /// false without an answer.
    bool load_info_from_server(const network::reply* in_reply);
    bool reset() {
        info_vec_.clear();
        return true;
    }
    /// The first record, which alone is read; null until the server has answered.
    const dungeon_free_count_info* get_info() const { return info_vec_.empty() ? nullptr : &info_vec_.front(); }
    int get_count() const { return info_vec_.empty() ? 0 : info_vec_.front().count(); }
    /// False until the server has answered.
    bool set_count(int in_count);
    /// Spends one at once and tells the server; false when none is left.
    bool use_free_count();

private:
    std::vector<dungeon_free_count_info> info_vec_;
};

} // namespace packbound::logic::dungeon
