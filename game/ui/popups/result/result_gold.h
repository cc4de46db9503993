#pragma once

#include "game/ui/widgets/gold_line.h"

namespace packbound::ui::popups {

/// The gold of a finished run, which counts up once. Its coin is in the result screens' own atlas, so that it shows
/// outside a battle too.
class result_gold : public gold_line {
public:
    static constexpr double COUNT_SECONDS = 2;
    static constexpr double TEXT_WIDTH = 195;

    explicit result_gold(const engine::texture_atlas* in_atlas) : gold_line(in_atlas, COUNT_SECONDS, TEXT_WIDTH) {}

    void set_info(int in_gold) { in_gold == 0 ? reset() : count_to(in_gold); }
};

} // namespace packbound::ui::popups
