#pragma once

#include "game/logic/game/game_event_data.h"
#include "game/ui/screen.h"

namespace packbound::stages::test::controller {

/// Every button of the sandbox: a caption on the common atlas's ring. The sandbox's buttons make no sound.
text_button* add_circle_button(engine::container* in_parent, std::string_view in_caption, engine::callback<> in_action,
                               engine::point in_place);

/// A unit that can be put on the test field.
struct unit_choice {
    character_id id;
    std::string name;
};

/// A list of units to put on the field, beside four buttons that ask for single animations. A button only tells the
/// panel; the stage plays the animation on the units that the panel stands for.
class controller_abstract : public engine::sprite {
public:
    /// The kinds of unit in "event_character_select".
    static constexpr int TYPE_HERO = 0;
    static constexpr int TYPE_PET = 1;
    static constexpr int TYPE_MONSTER = 2;

    static constexpr engine::event<> EVENT_IDLE{"idle"};
    static constexpr engine::event<> EVENT_ATTACK{"attack"};
    static constexpr engine::event<> EVENT_SKILL{"skill"};
    static constexpr engine::event<> EVENT_HURT{"hurt"};

protected:
    /// The four buttons, right of the panel's list.
    void init() override;

private:
    engine::ref<text_button> btn_idle_;
    engine::ref<text_button> btn_attack_;
    engine::ref<text_button> btn_skill_;
    engine::ref<text_button> btn_hurt_;
};

/// The monsters, each at the level typed in.
class monster_controller : public controller_abstract {
protected:
    void init() override;

private:
    engine::ref<engine::display_object> list_;
};

/// The costume sets for the hero, then the pets, 400 units above the foot of the screen.
class character_controller : public controller_abstract {
public:
    /// It stands at its place before its list is built, so that the list's scrolling is measured where it lies.
    character_controller();

protected:
    void init() override;

private:
    engine::ref<engine::display_object> list_;
};

} // namespace packbound::stages::test::controller
