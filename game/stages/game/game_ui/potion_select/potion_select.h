#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/game/game_event_data.h"

#include <optional>
#include <vector>

namespace packbound {
class user_pic;
}

namespace packbound::stages::game_ui {

/// One portrait of the picker: a touch that ends on its frame names who drinks.
class potion_select_item : public engine::sprite {
public:
    potion_select_item(int in_unit_type, int in_unit_index) : unit_type_(in_unit_type), unit_index_(in_unit_index) {}

protected:
    void init() override;
    void on_dispose() override;

private:
    /// 0 the hero, 1 a pet; -1 once disposed.
    int unit_type_;
    /// The hero's index or the pet's; -1 once disposed.
    int unit_index_;
    engine::ref<user_pic> pic_;
    /// The frame over the portrait; a touch that ends on it names the unit.
    engine::ref<engine::image> img_shape_;
    bool did_add_event_ = false;
};

/// Asks who drinks a potion: a portrait of each living member of the team, over a backdrop that cancels.
class potion_select : public engine::sprite {
public:
    /// Opens it with the portraits of the moment; false once it is disposed.
    bool refresh();
    /// Stops hearing the backdrop; true.
    bool hide();
    /// Follows the HUD out of sight; only `refresh` shows it.
    void set_visible(bool in_is_visible) {
        if (!in_is_visible) hide();
    }

protected:
    void init() override;
    void on_dispose() override;

private:
    /// Over the whole field, all but clear: a touch that ends on it cancels.
    engine::ref<engine::image> img_dark_;
    /// Absent once disposed.
    std::optional<std::vector<engine::ref<potion_select_item>>> item_vec_{std::in_place};
    bool did_add_event_ = false;
};

} // namespace packbound::stages::game_ui
