#pragma once

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"
#include "game/logic/util/timeout_obj.h"

namespace packbound {

namespace obj {
class hero;
}

/// An armour on offer, shown on the player's hero. A touch opens its details. It covers about (0, -30) to (180, 130).
class reward_obj_armor : public engine::sprite {
public:
    explicit reward_obj_armor(int in_equipment_index) : equipment_index_(in_equipment_index) {}

    void set_question_pos(double in_x, double in_y) { img_question_->set_position(in_x, in_y); }

private:
    void init() override;
    void on_figure_loaded();
    void dress();

    int equipment_index_;
    engine::ref<obj::hero> hero_;
    engine::ref<engine::image> img_question_;
    timeout_obj dressing_;
};

} // namespace packbound
