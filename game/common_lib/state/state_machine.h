#pragma once

#include "engine/runtime/object.h"
#include "engine/runtime/singleton.h"

namespace packbound {

/// One state of an `Owner`. A state is a singleton that all owners share, so whatever differs per owner lives there.
template <class Owner> class state : public engine::object {
public:
    virtual void enter(Owner*) {}
    virtual void execute(Owner*, double /*in_elapsed_time*/) {}
    virtual void exit(Owner*) {}
};

/// Runs one state at a time for its owner, which keeps it as a member. Changes are immediate and may nest.
template <class Owner> class state_machine {
public:
    using state_type = state<Owner>;

    explicit state_machine(Owner* in_owner) : owner_(in_owner) {}

    void update(double in_elapsed_time) {
        if (current_state_) current_state_->execute(owner_, in_elapsed_time);
    }

    /// False for the current state and for no state.
    bool change_state(state_type* in_new_state) {
        if (in_new_state == current_state_) return false;
        if (!in_new_state) return false;
        if (current_state_) {
            prev_state_ = current_state_;
            current_state_->exit(owner_);
        }
        current_state_ = in_new_state;
        in_new_state->enter(owner_);
        return true;
    }

    bool revert_to_prev_state() { return change_state(prev_state_); }

    /// Exits the current state and forgets it and the previous one; always true.
    bool reset() {
        if (current_state_) current_state_->exit(owner_);
        current_state_ = nullptr;
        prev_state_ = nullptr;
        return true;
    }

    state_type* current_state() const { return current_state_; }
    state_type* prev_state() const { return prev_state_; }

private:
    Owner* owner_;
    state_type* current_state_ = nullptr;
    state_type* prev_state_ = nullptr;
};

} // namespace packbound
