#pragma once

namespace packbound::obj {

/// One bullet of a fighter's attack and the point, relative to the fighter's origin, from which it leaves.
struct unit_bullet_info {
    int bullet_type = -1;
    double attack_pos_x = 0;
    double attack_pos_y = 0;

    bool operator==(const unit_bullet_info&) const = default;
};

} // namespace packbound::obj
