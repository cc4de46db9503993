#pragma once

namespace packbound::obj {

/// One bullet of a fighter's attack and the point, relative to the fighter's origin, from which it leaves.
class unit_bullet_info {
public:
    unit_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y)
        : bullet_type(in_bullet_type), attack_pos_x_(in_attack_pos_x), attack_pos_y_(in_attack_pos_y) {}

    int bullet_type;

    double attack_pos_x() const { return attack_pos_x_; }
    double attack_pos_y() const { return attack_pos_y_; }

private:
    double attack_pos_x_;
    double attack_pos_y_;
};

} // namespace packbound::obj
