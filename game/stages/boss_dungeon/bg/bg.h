#pragma once

#include "game/stages/game/bg/picture_stack.h"

#include <string>

namespace packbound::stages::boss_dungeon {

namespace bg {

class bridge_list;

/// The bridge of the ten-act modes, which each mode's own bridge is: three pictures in a closed loop that scrolls down
/// under the team. Each time the first picture's top edge comes down across the top of the screen, a walk over the
/// bridge has ended, and game_enum::EVENT_MOVE_BRIDGE_END goes out game-wide inside that `move`.
class bridge_strip : public picture_stack_of<picture_fields::pictures_then_paths_loaded> {
public:
    using stack = picture_stack_of<picture_fields::pictures_then_paths_loaded>;

    /// Loads "1.jpg" to "3.jpg" of a folder below "images/" and tells its owner list once they are in. A picture
    /// that does not come is left out.
    bridge_strip(bridge_list* in_owner, std::string in_folder);

    /// Stacks the pictures upward, the first one's bottom edge `in_start_y` below the screen. False without pictures.
    bool reset_pos(double in_start_y);
    /// Scrolls down; a picture far below the screen comes round to the top. False while no picture is in. Once the
    /// load has ended without any picture the walk still ends, after a screen's height, so that a missing picture
    /// cannot hold the run.
    bool move(double in_step);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// Placed as the last picture arrives; the owner hears of it on a short timer, after its maker has returned.
    bool reports_at_once() const override { return true; }
    void report_loaded() override;
    /// Its paths are listed last first, so the first picture is asked for first.
    bool takes_paths_from_end() const override { return true; }

private:
    // The bridge's owner list tells of its load; the strip keeps the flag to itself.
    using stack::is_loaded;

    engine::weak<bridge_list> owner_;
    /// A picture whose top edge passes below it comes round to the top; it keeps the screen's height at making.
    double bottom_line_;
    double bare_distance_ = 0;
};

/// Holds the bridge, which it puts back in place and moves; it tells when the bridge's pictures are in. It takes no
/// touches. Each mode's own list is one.
class bridge_list : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// The list and its bridge back at y 0, then the bridge stacked from `in_start_y` below the screen. False without
    /// the bridge's pictures.
    bool reset(double in_start_y);
    bool move(double in_distance);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Tells that the bridge's pictures are in; its bridge calls it.
    void complete_load() { dispatch_event(EVENT_COMPLETE_LOAD); }

protected:
    void init() override;
    /// The mode's bridge, owned by the list.
    virtual engine::ref<bridge_strip> make_bg() = 0;

private:
    engine::ref<bridge_strip> bg_;
};

/// The boss dungeon's bridge.
class bg : public bridge_strip {
public:
    using bridge_strip::bridge_strip;
};

/// The boss dungeon's bridge list.
class bg_list : public bridge_list {
protected:
    engine::ref<bridge_strip> make_bg() override { return engine::make<bg>(this, "full_img/boss_dungeon/"); }
};

} // namespace bg

} // namespace packbound::stages::boss_dungeon
