#pragma once

#include <deque>

#include "engine/runtime/singleton.h"

namespace packbound::ui::popup {

/// Popups that wait for the general message popup to close. This edition has no screen for any of their types.
class popup_queue : public engine::singleton<popup_queue> {
public:
    enum entry_type {
        TYPE_LEVEL_UP,
        TYPE_COMMON_POPUP,
        TYPE_DRESS_COMPLETE_CHALLENGE,
        TYPE_OVERTAKE,
        TYPE_CHAPTER_CLEAR,
        TYPE_SURVIVAL_SET_LEAGUE,
    };

    struct entry {
        entry_type type;
        engine::ref<engine::object> obj;
    };

    void push(entry_type in_type, engine::object* in_obj = nullptr) { entries_.push_back({in_type, in_obj}); }
    void reset() { entries_.clear(); }

    /// Takes the next entry; a completed costume challenge lets the others go first. False when there is none.
    bool pop() {
        if (entries_.empty()) return false;
        const bool head_waits = entries_.size() > 1 && entries_.front().type == TYPE_DRESS_COMPLETE_CHALLENGE;
        entries_.erase(entries_.begin() + (head_waits ? 1 : 0));
        return true;
    }

private:
    std::deque<entry> entries_;
};

} // namespace packbound::ui::popup
