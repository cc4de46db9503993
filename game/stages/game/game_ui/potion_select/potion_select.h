#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::stages::game_ui {

/// One portrait of the picker: a touch that ends on its frame names who drinks.
class potion_select_item : public engine::sprite {
public:
    potion_select_item(int in_unit_type, int in_unit_index) : unit_type_(in_unit_type), unit_index_(in_unit_index) {}

    /// 0 the hero, 1 a pet; -1 once disposed.
    int unit_type() const { return unit_type_; }
    /// The hero's index or the pet's; -1 once disposed.
    int unit_index() const { return unit_index_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    int unit_type_;
    int unit_index_;
};

/// Asks who drinks a potion: a portrait of each living member of the team, over a backdrop that cancels.
class potion_select : public engine::sprite {
public:
    /// Opens it with the portraits of the moment; true.
    bool refresh();
    /// True.
    bool hide() {
        engine::sprite::set_visible(false);
        return true;
    }
    /// Follows the HUD out of sight; only `refresh` shows it.
    void set_visible(bool in_is_visible) {
        if (!in_is_visible) hide();
    }

protected:
    void init() override;

private:
    void add_item(unit_id in_unit);

    engine::ref<engine::sprite> items_;
};

} // namespace packbound::stages::game_ui
