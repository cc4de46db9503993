#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/image.h"
#include "game/logic/util/timeout_obj.h"
#include "game/ui/common/reward_obj/reward_obj_abstract.h"

namespace packbound {

namespace obj {
namespace hero {
class hero;
}
} // namespace obj

/// An armour on offer, shown on the player's hero. A touch opens its details. It covers about (0, -30) to (180, 130).
class reward_obj_armor : public reward_obj_abstract {
public:
    explicit reward_obj_armor(int in_equipment_index) : equipment_index_(in_equipment_index) {}

    /// False once the question mark is gone.
    bool set_question_pos(double in_x, double in_y);

private:
    void init() override;
    // Frees the figure, the question mark and the touch area, then drops the pending dressing and forgets the index.
    void on_dispose() override;
    void on_figure_loaded();
    void dress();

    int equipment_index_;
    engine::ref<obj::hero::hero> hero_;
    engine::ref<engine::image> img_question_;
    engine::ref<engine::button> btn_;
    timeout_obj dressing_;
};

} // namespace packbound
