#pragma once

#include <deque>

#include "engine/runtime/singleton.h"

namespace packbound::ui::popup {

/// One popup that waits in the queue.
class popup_queue_data {
public:
    popup_queue_data(unsigned in_type, engine::object* in_obj) : type_(in_type), obj_(in_obj) {}
    unsigned type() const { return type_; }
    engine::object* obj() const { return obj_; }

private:
    unsigned type_;
    engine::ref<engine::object> obj_;
};

/// Popups that wait for the general message popup to close. This edition has no screen for any of their types.
class popup_queue : public engine::singleton<popup_queue> {
public:
    enum entry_type : unsigned {
        TYPE_LEVEL_UP,
        TYPE_COMMON_POPUP,
        TYPE_DRESS_COMPLETE_CHALLENGE,
        TYPE_OVERTAKE,
        TYPE_CHAPTER_CLEAR,
        TYPE_SURVIVAL_SET_LEAGUE,
    };

    bool push(unsigned in_type, engine::object* in_obj = nullptr) {
        entries_.emplace_back(in_type, in_obj);
        return true;
    }
    /// Takes the next entry; a completed costume challenge lets the others go first. False when there is none.
    bool pop() {
        if (entries_.empty()) return false;
        const bool head_waits = entries_.size() > 1 && entries_.front().type() == TYPE_DRESS_COMPLETE_CHALLENGE;
        entries_.erase(entries_.begin() + (head_waits ? 1 : 0));
        return true;
    }
    void reset() { entries_.clear(); }

private:
    std::deque<popup_queue_data> entries_;
};

} // namespace packbound::ui::popup
