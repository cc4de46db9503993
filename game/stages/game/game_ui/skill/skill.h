#pragma once

#include "game/stages/game/game_ui/skill/skill_abstract.h"

namespace packbound::stages::game_ui {

/// A button of the hero. When the hero fights on its own, the button casts its skill as soon as it can.
class skill_item : public skill_item_abstract {
public:
    using skill_item_abstract::skill_item_abstract;

    bool start_cooltime(bool in_is_half) override;
    bool reset(bool in_is_skill_enable_state) override;
    bool refresh(bool in_is_skill_enable_state) override;

protected:
    void onClick() override;
};

/// The skills that the hero can cast in this battle.
class skill : public skill_abstract {
protected:
    void init_item_vec() override;
};

} // namespace packbound::stages::game_ui
