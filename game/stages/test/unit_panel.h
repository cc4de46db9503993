#pragma once

#include "game/logic/game/game_event_data.h"
#include "game/obj/unit/unit.h"
#include "game/ui/screen.h"

namespace packbound::stages::test {

/// Every button of the sandbox: a caption on the common atlas's ring.
inline constexpr double CIRCLE_HEIGHT = 64;
text_button* add_circle_button(engine::container* in_parent, std::string_view in_caption, engine::callback<> in_action,
                               engine::point in_place);

/// A unit that can be put on the test field; the type is one of unit_enum::UNIT_TYPE_*.
struct unit_choice {
    character_id id;
    std::string name;
};

/// A list of units to put on the field, beside buttons that play single animations.
class unit_panel : public engine::sprite {
public:
    using action = void (*)(obj::unit&);

    /// The callback applies a button's action to the units that the panel stands for.
    unit_panel(std::vector<unit_choice> in_choices, const engine::callback<action>& in_on_action);
};

} // namespace packbound::stages::test
