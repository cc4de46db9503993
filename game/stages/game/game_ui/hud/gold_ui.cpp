#include "game/stages/game/game_ui/hud/gold_ui.h"

#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/widgets/gold_line.h"

namespace packbound::stages::game::game_ui::hud {

// The HUD's kit.
using namespace stages::game_ui;

// The battle's counter counts for half a second.
void gold_ui::init() {
    build_gold_line(*this, 0.5);
    spin_gold_line(*this, false);
}

// The total goes back to 0 after the line's parts and before the sprite itself.
void gold_ui::on_dispose() {
    free_gold_line(*this);
    gold_ = 0;
    ui_sprite::on_dispose();
}

bool gold_ui::add_gold(int in_gold) {
    gold_ += in_gold;
    count_gold_line(*this, gold_, false);
    return true;
}

bool gold_ui::reset() {
    gold_ = 0;
    reset_gold_line(*this);
    return true;
}

bool gold_ui::show(double in_duration) {
    if (!ui_sprite::show(in_duration)) return false;
    spin_gold_line(*this, true);
    return true;
}

bool gold_ui::hide(double in_delay, double in_duration) {
    if (!ui_sprite::hide(in_delay, in_duration)) return false;
    spin_gold_line(*this, false);
    return true;
}

} // namespace packbound::stages::game::game_ui::hud
