#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/gauge.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/game/game_event_data.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include <vector>

namespace packbound::ui::popups {

/// An experience bar over its background.
class exp_gauge : public engine::sprite {
public:
    /// The background, and over it the bar, empty.
    exp_gauge(engine::texture* in_background, engine::texture* in_bar);
    /// Shows the ratio, held within 0 and 1; false without a bar.
    bool set_info(double in_ratio);

private:
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::gauge> gauge_;
};

/// One fighter's level and experience bar.
class exp : public engine::sprite {
public:
    /// The gauge from the atlas's "exp_gauge_bg" and "exp_gauge", and the level over its left end.
    explicit exp(const engine::texture_atlas* in_atlas);
    /// Shows the level and ratio after the battle; those before it are not drawn.
    bool set_info(int in_prev_lv, double in_prev_ratio, int in_lv, double in_ratio);

private:
    engine::ref<exp_gauge> gauge_;
    engine::ref<engine::text_field> txt_level_;
};

/// A level and an experience gauge beside the hero and each pet on the field. Making it also asks for the level-up
/// effect on those who have just gained a level. The atlas holds "exp_gauge_bg" and "exp_gauge".
class exp_list : public engine::sprite {
public:
    static constexpr double POS_X = 430;

    /// Builds and fills every gauge at once; they are not refreshed later.
    exp_list(const engine::texture_atlas* in_atlas, double in_pet_start_y);

protected:
    /// Frees the gauges in the order they were made.
    void on_dispose() override;

private:
    std::vector<engine::ref<exp>> exp_vec_;
};

} // namespace packbound::ui::popups
