#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// A full-screen scene. It loads its contents when it is first shown:
/// `show` returns at once while `check_loading` is true, `setup` starts the loads, and when they are in the stage
/// calls `complete_load` and `show` again. A `hide` that releases the contents calls `reset_load`.
class stage_abstract : public engine::sprite {
public:
    static constexpr unsigned NOT_LOADED = 0;
    static constexpr unsigned LOADING = 1;
    static constexpr unsigned COMPLETE_LOAD = 2;

protected:
    /// Starts loading the contents.
    virtual void setup() {}

public:
    virtual void show() {}
    virtual void hide() { set_visible(false); }

protected:
    /// Whether the stage must still wait; the first call starts `setup`.
    virtual bool check_loading();
    /// Also hides the loading circle.
    virtual void complete_load();
    virtual void reset_load() { loading_state_ = NOT_LOADED; }
    unsigned loading_state() const { return loading_state_; }

private:
    unsigned loading_state_ = NOT_LOADED;
};

} // namespace packbound
