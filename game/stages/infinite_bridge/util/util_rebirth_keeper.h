#pragma once

namespace packbound::stages::infinite_bridge {

/// Dresses the keeper of the rebirth battle for a floor: its level, its skill and its gear grow with the floor.
class util_rebirth_keeper {
public:
    /// Fills the bridge record's keeper loadout; false below the rebirth floor, where the loadout stays empty.
    bool set_info(int in_floor) const;

private:
    static int calc_lv(int in_floor);
};

} // namespace packbound::stages::infinite_bridge
