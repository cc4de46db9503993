#pragma once

#include <string>

namespace packbound::logic::pvp_hero {

/// One duel player's record.
struct ranking_data {
    static constexpr const char* DEFAULT_NAME = "zu";

    std::string uid;
    int db_idx = -1;
    std::string name = DEFAULT_NAME;
    int win = 0;
    int lose = 0;
    int rank = 0;

    /// Forgets everything but whose record this is.
    void reset() { *this = {uid, db_idx}; }
};

} // namespace packbound::logic::pvp_hero
