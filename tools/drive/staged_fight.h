#pragma once

#include <vector>

namespace packbound::stages {
class stage_ingame_abstract;
}

namespace packbound::drive {

class driver;

// A fight that no stage table holds.
struct fight_plan {
    // The setting, from 0 to 3.
    int speed_type = 0;
    int level = 1;
    // Owned pets, for the team's first slots.
    std::vector<int> pets;
    // The duellist and the bridge's keeper come in the hero's own gear.
    std::vector<int> monsters;
    // How many of the monsters, from the first on, come as bosses.
    int bosses = 0;
};

// Starts a new visit to the campaign's field under automatic control, with the plan's wave in place of the first, and
// runs until that fight begins. False when it never does.
bool start_staged_fight(driver& in_game, const fight_plan& in_plan);

stages::stage_ingame_abstract& field_stage();

} // namespace packbound::drive
