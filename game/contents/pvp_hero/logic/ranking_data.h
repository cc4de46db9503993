#pragma once

#include <string>
#include <utility>

namespace packbound::logic::pvp_hero {

/// What a duel player is called until its own name comes.
inline constexpr const char* DEFAULT_PLAYER_NAME = "zu";

/// One duel player's record. Whose record it is stays as it was made.
class ranking_data {
    std::string uid_;
    int db_idx_ = -1;

public:
    ranking_data(std::string in_uid, int in_db_idx) : uid_(std::move(in_uid)), db_idx_(in_db_idx) { reset(); }

    const std::string& uid() const { return uid_; }
    int db_idx() const { return db_idx_; }

    std::string name = DEFAULT_PLAYER_NAME;
    int win = 0;
    int lose = 0;
    int rank = 0;

    /// Forgets everything but whose record this is.
    bool reset() {
        name = DEFAULT_PLAYER_NAME;
        win = lose = rank = 0;
        return true;
    }
};

} // namespace packbound::logic::pvp_hero
