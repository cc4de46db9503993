#pragma once

#include "engine/vexel/container.h"

#include <vector>

namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::stages::game_ui {

class type_abstract;

/// The life of the boss being fought: one large bar under its name, or a small row for each of several.
class boss_info : public engine::sprite {
public:
    /// False for null.
    bool refresh(obj::unit::unit* in_unit);
    /// False for an empty list.
    bool refresh_using_vec(const std::vector<obj::unit::unit*>& in_units);
    /// False unless that boss has a row.
    bool remove_multi_item(int in_id);
    bool set_gauge_ratio(int in_id, double in_ratio);
    void show();
    void hide() { engine::sprite::set_visible(false); }
    void reset() { hide(); }
    /// Follows the HUD's hiding; only `show` shows the panel again.
    void set_visible(bool in_is_visible) {
        if (!in_is_visible) hide();
    }

private:
    engine::ref<type_abstract> current_type_;
};

} // namespace packbound::stages::game_ui
