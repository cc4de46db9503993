/*
 * Plays "normal" whatever name is asked for, and hides the sigil once its "hide" animation
 * completes.
 */
#include "game/stages/game/deco/magic_print.h"

namespace packbound::stages {

void magic_print::show(std::string_view /*in_name*/, bool in_force) { decoration::show("normal", in_force); }

void magic_print::onCompleteAni(const std::string& in_name) {
    if (in_name == "hide") hide();
}

} // namespace packbound::stages
