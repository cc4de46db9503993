#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// A full-screen scene. It loads its contents when it is first shown:
/// `show` returns at once while `check_loading` is true, `init` starts the loads, and when they are in the stage
/// calls `complete_load` and `show` again. A `hide` that releases the contents calls `reset_load`.
class stage_abstract : public engine::sprite {
public:
    static constexpr unsigned NOT_LOADED = 0;
    static constexpr unsigned LOADING = 1;
    static constexpr unsigned COMPLETE_LOAD = 2;

protected:
    // A stage loads at its first `check_loading`, not when it is made.
    void made() override {}
    /// Starts loading the contents.
    void init() override {}

public:
    virtual void show() {}
    virtual void hide() { set_visible(false); }

protected:
    /// Whether the stage must still wait; the first call starts `init`.
    virtual bool check_loading();
    /// Also hides the loading circle.
    virtual void complete_load();
    virtual void reset_load() { loading_state_ = NOT_LOADED; }
    virtual unsigned loading_state() const { return loading_state_; }

private:
    unsigned loading_state_ = NOT_LOADED;
};

} // namespace packbound
