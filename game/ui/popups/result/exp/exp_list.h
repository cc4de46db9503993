#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/game/game_event_data.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::ui::popups {

/// A level and an experience gauge beside the hero and each pet on the field. Making it also asks for the level-up
/// effect on those who have just gained a level. The atlas holds "exp_gauge_bg" and "exp_gauge".
class exp_list : public engine::sprite {
public:
    static constexpr double POS_X = 430;
    /// Beside the pets' column behind a result, where the team lines up.
    static constexpr double PET_START_Y = 730;

    explicit exp_list(engine::texture_atlas* in_atlas, double in_pet_start_y = PET_START_Y)
        : atlas_(in_atlas), pet_start_y_(in_pet_start_y) {}

protected:
    void init() override;

private:
    void add_hero();
    void add_pet(int in_pet_index);
    void add_gauge(unit_id in_unit, const obj::unit_base_stat& in_curve, double in_prev_exp, double in_exp,
                   double in_y);

    engine::ref<engine::texture_atlas> atlas_;
    double pet_start_y_;
};

} // namespace packbound::ui::popups
