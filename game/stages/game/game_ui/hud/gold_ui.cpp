#include "game/stages/game/game_ui/hud/gold_ui.h"

#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/widgets/gold_line.h"

namespace packbound::stages::game::game_ui::hud {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr double COUNT_SECONDS = 0.5;
constexpr double TEXT_WIDTH = 195;

} // namespace

void gold_ui::init() {
    line_ = add_child(engine::make<gold_line>(COUNT_SECONDS, TEXT_WIDTH));
    line_->set_spinning(false);
}

bool gold_ui::add_gold(int in_gold) {
    gold_ += in_gold;
    line_->count_to(gold_, false);
    return true;
}

bool gold_ui::reset() {
    gold_ = 0;
    line_->reset();
    return true;
}

bool gold_ui::show(double in_duration) {
    if (!ui_sprite::show(in_duration)) return false;
    line_->set_spinning(true);
    return true;
}

bool gold_ui::hide(double in_delay, double in_duration) {
    if (!ui_sprite::hide(in_delay, in_duration)) return false;
    line_->set_spinning(false);
    return true;
}

} // namespace packbound::stages::game::game_ui::hud
