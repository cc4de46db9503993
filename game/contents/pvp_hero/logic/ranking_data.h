#pragma once

#include <string>
#include <utility>

namespace packbound::logic::pvp_hero {

/// One duel player's record. Whose record it is stays as it was made.
class ranking_data {
    std::string uid_;
    int db_idx_ = -1;

public:
    ranking_data(std::string in_uid, int in_db_idx) : uid_(std::move(in_uid)), db_idx_(in_db_idx) { reset(); }

    const std::string& uid() const { return uid_; }
    int db_idx() const { return db_idx_; }

    std::string name = DEFAULT_NAME;
    int win = 0;
    int lose = 0;
    int rank = 0;

    /// Forgets everything but whose record this is.
    bool reset() {
        name = DEFAULT_NAME;
        win = lose = rank = 0;
        return true;
    }

private:
    static constexpr const char* DEFAULT_NAME = "zu";
};

} // namespace packbound::logic::pvp_hero
