#pragma once

#include <memory>
#include <optional>

#include "engine/vexel/geometry.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/type/tutorial_script.h"

namespace packbound::tutorial {

class tutorial;

/// What a screen hands to the start of a tutorial for its step class; the machinery passes it on unread.
using tutorial_info = std::shared_ptr<const void>;

/// One tutorial's steps, carried out through the overlay. Its steps are 0 to `end_step` - 1.
class type_abstract {
public:
    virtual ~type_abstract() = default;

    /// Carries out the step; false for a step the tutorial does not have.
    bool set_step(unsigned in_step, const std::optional<engine::rect>& in_data);
    /// Records the tutorial as done; true.
    bool end();

protected:
    /// The same recording as `end`, for the steps that count the tutorial done from its start.
    bool push_data();

public:
    bool is_playing(unsigned in_step) const { return in_step < end_step_; }
    void set_info(tutorial_info in_info) { info_ = std::move(in_info); }
    /// Forgets the overlay and the info.
    void clear() {
        view_ = nullptr;
        info_.reset();
    }
    unsigned type() const { return type_; }

protected:
    // Only the step classes are made: the base has no steps of its own.
    type_abstract(tutorial* in_view, unsigned in_type, unsigned in_end_step);

    /// Covers the whole screen, all but clear, and waits for a screen to go on.
    bool set_mask_all_area();
    /// Cuts a hole at the reported rectangle; false, doing nothing, without one.
    bool set_mask_info_using_data(const std::optional<engine::rect>& in_data, double in_to_alpha = 0.6);
    /// Cuts a hole, darkens round it from all but clear over a second, and points both guides at it.
    bool set_mask_info(double in_x, double in_y, double in_width, double in_height, double in_to_alpha = 0.6);

private:
    unsigned type_;
    tutorial* view_ = nullptr;
    unsigned end_step_;
    tutorial_info info_;
};

// The step classes, one for each tutorial type, with the names of their steps.

class type_intro : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_TITLE_SHOW,
        STEP_CHARACTER_WALK,
        STEP_TITLE_HIDE,
        STEP_UI_SHOW,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_intro(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_INTRO, STEP_END) {}
};

class type_deck_take : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_DETAIL_BTN_FIND,
        STEP_DETAIL_BTN_SHOW,
        STEP_DECK_DETAIL_DESC,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_deck_take(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_DECK_TAKE, STEP_END) {}
};

class type_card_take : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_EQUIP_BTN_FIND,
        STEP_EQUIP_BTN_SHOW,
        STEP_DECK_DETAIL_DESC,
        STEP_REWARD_BTN_FIND,
        STEP_REWARD_BTN_SHOW,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_card_take(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_CARD_TAKE, STEP_END) {}
};

class type_pet_take : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_INVENTORY_BTN_FIND,
        STEP_INVNEOTRY_BTN_SHOW,
        STEP_INVENTORY_DESC,
        STEP_INVENTORY_ARROW_FIND,
        STEP_INVENTORY_ARROW_SHOW,
        STEP_PET_INVENTORY_SHOW,
        STEP_PET_INVENTORY_DESC,
        STEP_ACCESSORY_BTN_FIND,
        STEP_ACCESSORY_BTN_SHOW,
        STEP_ACCESSORY_FIND,
        STEP_ACCESSORY_SHOW,
        STEP_EQUIP_BTN_FIND,
        STEP_EQUIP_BTN_SHOW,
        STEP_PET_INVENTORY_DESC2,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_pet_take(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_PET_TAKE, STEP_END) {}
};

class type_equipment_take : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_INVENTORY_BTN_FIND,
        STEP_INVENTORY_BTN_SHOW,
        STEP_INVENTORY_DESC,
        STEP_EQUIPMENT_BTN_FIND,
        STEP_EQUIPMENT_BTN_SHOW,
        STEP_INVENTORY_DESC2,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_equipment_take(tutorial* in_view)
        : type_abstract(in_view, tutorial_enum::TYPE_EQUIPMENT_TAKE, STEP_END) {}
};

class type_map_select : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_DESC,
        STEP_WORLD_BTN_FIND,
        STEP_WORLD_BTN_SHOW,
        STEP_ENTER_WORLD,
        STEP_MAP_BTN_FIND,
        STEP_MAP_BTN_SHOW,
        STEP_DESC2,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_map_select(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_MAP_SELECT, STEP_END) {}
};

class type_level_select : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_DESC,
        STEP_WORLD_BTN_FIND,
        STEP_WORLD_BTN_SHOW,
        STEP_STORY,
        STEP_ENTER_WORLD,
        STEP_MAP_BTN_FIND,
        STEP_MAP_BTN_SHOW,
        STEP_MAP_ENTER,
        STEP_LEVEL_BTN_FIND,
        STEP_LEVEL_BTN_SHOW,
        STEP_DESC2,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_level_select(tutorial* in_view)
        : type_abstract(in_view, tutorial_enum::TYPE_LEVEL_SELECT, STEP_END) {}
};

class type_dungeon : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_DESC,
        STEP_WORLD_BTN_FIND,
        STEP_WORLD_BTN_SHOW,
        STEP_ENTER_WORLD,
        STEP_DUNGEON_BTN_FIND,
        STEP_DUNGEON_BTN_SHOW,
        STEP_DUNGEON_READY_ENTER,
        STEP_DESC2,
        STEP_DESC3,
        STEP_DUNGEON_ENTER_BTN_FIND,
        STEP_DUNGEON_ENTER_BTN_SHOW,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_dungeon(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_DUNGEON, STEP_END) {}
};

class type_pet_change : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_PET_FIND,
        STEP_PET_SHOW,
        STEP_CHANGE_ARROW_FIND,
        STEP_CHANGE_ARROW_SHOW,
        STEP_COMPLETE_DESC,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_pet_change(tutorial* in_view) : type_abstract(in_view, tutorial_enum::TYPE_PET_CHANGE, STEP_END) {}
};

class type_infinite_bridge : public type_abstract {
public:
    enum : unsigned {
        STEP_START,
        STEP_DESC,
        STEP_WORLD_BTN_FIND,
        STEP_WORLD_BTN_SHOW,
        STEP_ENTER_WORLD,
        STEP_DUNGEON_BTN_FIND,
        STEP_DUNGEON_BTN_SHOW,
        STEP_DUNGEON_READY_ENTER,
        STEP_DESC2,
        STEP_INFINITE_BRIDGE_TAB_FIND,
        STEP_INFINITE_BRIDGE_TAB_SHOW,
        STEP_DESC3,
        STEP_COMPLETE,
        STEP_END
    };
    explicit type_infinite_bridge(tutorial* in_view)
        : type_abstract(in_view, tutorial_enum::TYPE_INFINITE_BRIDGE, STEP_END) {}
};

/// The step class of a tutorial type over its overlay; null for a number that is no tutorial.
std::unique_ptr<type_abstract> make_type(unsigned in_type, tutorial* in_view);

} // namespace packbound::tutorial
