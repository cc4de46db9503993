#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/vexel/sprite.h"
#include "game/logic/util/position.h"

namespace packbound {
class decoration;
}

namespace packbound::obj {

/// Marks where the hero or a pet fell. At the end of its rebirth it hides and sends EVENT_REVIVAL_ANI_END game-wide.
class tomb : public engine::sprite {
public:
    tomb(int in_unit_type, int in_unit_index);
    ~tomb() override;

    bool ani_rebirth();
    void set_visible_touch_point(bool in_visible);
    void hide();
    /// While the picture plays "rebirth", or is to play it once it has loaded.
    bool is_playing_revival_ani() const;
    int unit_type() const { return unit_type_; }
    /// The pet's index; -1 for the hero.
    int unit_index() const { return unit_index_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    int unit_type_;
    int unit_index_;
    engine::ref<decoration> picture_;
    engine::ref<decoration> touch_point_;
    /// "rebirth" was asked for and has neither ended nor been hidden; before loading the picture holds it back.
    bool is_rebirth_asked_ = false;
};

/// The tombs on the field, at most one for each fighter, in the order of their falling.
class tomb_list : public engine::sprite {
public:
    bool add_tomb(int in_unit_type, int in_unit_index, double in_x, double in_y);
    /// The hero's tomb is found whatever the index.
    tomb* get_item(int in_unit_type, int in_unit_index) const;
    bool ani_rebirth(int in_unit_type, int in_unit_index);
    std::optional<position> get_tomb_pos(int in_unit_type, int in_unit_index) const;
    // The earliest and the latest tomb that is not rising yet, or null.
    tomb* get_first_item_for_rebirth() const;
    tomb* get_last_item_for_rebirth() const;
    /// Scrolls the tombs down with the ground.
    bool move(double in_distance);
    /// Removes the first tomb that has hidden itself.
    bool check_remove();
    void set_visible_touch_point(bool in_visible);
    bool is_playing_revival_ani() const;
    void reset() { remove_children(true); }
};

} // namespace packbound::obj
