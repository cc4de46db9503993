#pragma once

#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::rebirth_piece_use {
class rebirth_piece_use_info;
}

namespace packbound::obj {

namespace pet {
class pet;
}

/// A slot of the team or the reserve that went from one pet to another; -1 is no pet.
struct pet_slot_change {
    int slot_index = -1;
    int prev_index = -1;
    int new_index = -1;

    bool operator==(const pet_slot_change&) const = default;
};

/// The pets that may be drawn and are not owned, in table order.
std::vector<int> pick_enable_pet_indexes();

/// Gaining and improving pets, and the events about them.
class pet_manager : public engine::event_dispatcher, public engine::singleton<pet_manager> {
public:
    /// The pet that was taken or changed; -1 after a reset of all pets.
    static constexpr engine::event<int> EVENT_REFRESH{"event_refresh"};
    static constexpr engine::event<pet_slot_change> EVENT_REFRESH_SLOT{"event_refresh_slot"};
    static constexpr engine::event<pet_slot_change> EVENT_REFRESH_SUB_SLOT{"event_refresh_sub_slot"};
    static constexpr engine::event<pet::pet*> EVENT_TOUCH_SKILL{"event_touch_skill"};
    static constexpr engine::event<> EVENT_REFRESH_SUB_PET_POS{"event_refresh_sub_pet_pos"};

    /// Grants a pet; false when it is owned or unknown.
    bool take(int in_pet_index);
    /// Buys the experience missing to the pet's next level.
    bool level_up(int in_pet_index);

    bool rebirth_stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_need_refresh);
    bool rebirth_stat_reset(int in_pet_index, bool in_need_refresh);

    int pick_enable_count() const { return static_cast<int>(pick_enable_pet_indexes().size()); }
    std::string get_name(int in_pet_index) const;

    bool dispatch_refresh(int in_pet_index) {
        dispatch_event(EVENT_REFRESH, in_pet_index);
        return true;
    }
    bool dispatch_refresh_slot(int in_slot_index, int in_prev_index, int in_new_index) {
        dispatch_event(EVENT_REFRESH_SLOT, pet_slot_change{in_slot_index, in_prev_index, in_new_index});
        return true;
    }
    bool dispatch_refresh_sub_slot(int in_slot_index, int in_prev_index, int in_new_index) {
        dispatch_event(EVENT_REFRESH_SUB_SLOT, pet_slot_change{in_slot_index, in_prev_index, in_new_index});
        return true;
    }
    bool dispatch_refresh_sub_pet_pos() {
        dispatch_event(EVENT_REFRESH_SUB_PET_POS);
        return true;
    }
    bool dispatch_touch_skill(pet::pet* in_pet);
};

} // namespace packbound::obj
