#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// A full-screen scene. It loads its contents when it is first shown:
/// `show` returns at once while `check_loading` is true, `setup` starts the loads, and when they are in the stage
/// calls `complete_load` and `show` again. A `hide` that releases the contents calls `reset_load`.
class stage_abstract : public engine::sprite {
public:
    enum load_state { NOT_LOADED, LOADING, COMPLETE_LOAD };

    virtual void show() {}
    virtual void hide() { set_visible(false); }

protected:
    /// Starts loading the contents.
    virtual void setup() {}
    /// Whether the stage must still wait; the first call starts `setup`.
    virtual bool check_loading();
    /// Also hides the loading circle.
    virtual void complete_load();
    virtual void reset_load() { loading_state_ = NOT_LOADED; }
    load_state loading_state() const { return loading_state_; }

private:
    load_state loading_state_ = NOT_LOADED;
};

} // namespace packbound
