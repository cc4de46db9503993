#pragma once

#include <string>
#include <vector>

#include "engine/runtime/callback.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::pvp_hero {

/// The duel's requests. The game has no duel server: each does nothing and reports success, so nothing ever
/// answers. An opponent source would answer through the duel manager's events.
class pvp_hero_connect_manager : public engine::singleton<pvp_hero_connect_manager> {
public:
    bool enable(const engine::callback<>&) { return true; }
    bool record_set(bool) { return true; }
    bool record_get(const std::string&) { return true; }
    bool user_info_get(const std::string&, int) { return true; }
    bool hero_default_info_get(const std::string&, int) { return true; }
    bool equipment_get(const std::string&, int, int, int, int, int) { return true; }
    bool hero_equipment_set(int, int) { return true; }
    bool hero_skill_set(int, int) { return true; }
    bool match(int, int) { return true; }
    bool reset() { return true; }
    void ranking_packet_reset() {}
    bool ranking_get(int) { return true; }
    bool users_name_get(const std::vector<std::string>&) { return true; }
};

} // namespace packbound::logic::pvp_hero
