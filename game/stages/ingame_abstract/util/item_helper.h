#pragma once

#include "engine/runtime/object.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound::stages {

/// Uses the potions of the HUD's row.
class item_helper : public engine::object {
public:
    explicit item_helper(stage_ingame_abstract* in_stage) : stage_(in_stage) {}

    /// The mp potion works at once; the others open the target picker.
    bool touch_item(int in_item_index);
    /// Uses the selected item on the hero or a pet. True when that ends the selection, even if nothing was spent.
    bool use_item(obj::unit::unit* in_target);
    /// Forgets the stage; every use is refused afterwards.
    bool clear() {
        stage_ = nullptr;
        return true;
    }

private:
    stage_ingame_abstract* stage_;
};

} // namespace packbound::stages
