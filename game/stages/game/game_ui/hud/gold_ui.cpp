#include "game/stages/game/game_ui/hud/gold_ui.h"

#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/widgets/gold_line.h"

namespace packbound::stages::game::game_ui::hud {

// The HUD's kit.
using namespace stages::game_ui;

void gold_ui::init() {
    gold_line_of::init();
    set_spinning(false);
}

// The total goes back to 0 after the line's parts and before the sprite itself.
void gold_ui::on_dispose() {
    free_line();
    gold_ = 0;
    ui_sprite::on_dispose();
}

bool gold_ui::add_gold(int in_gold) {
    gold_ += in_gold;
    count_to(gold_, false);
    return true;
}

bool gold_ui::reset() {
    gold_ = 0;
    gold_line_of::reset();
    return true;
}

bool gold_ui::show(double in_duration) {
    if (!ui_sprite::show(in_duration)) return false;
    set_spinning(true);
    return true;
}

bool gold_ui::hide(double in_delay, double in_duration) {
    if (!ui_sprite::hide(in_delay, in_duration)) return false;
    set_spinning(false);
    return true;
}

} // namespace packbound::stages::game::game_ui::hud
