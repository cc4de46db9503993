#pragma once

#include "game/stages/game/bg/picture_stack.h"

#include <string>

namespace packbound::stages::boss_dungeon {

namespace bg {

class bridge_list;

/// What a bridge holds, in the order in which each mode's bridge keeps it. Besides its pictures, its paths, its owner
/// and its bottom line, a bridge knows whether its load has ended and how far it has moved without any picture.
namespace bridge_fields {

/// The pictures made so far, the paths still to come and whether all are in; then the owner and the bottom line.
struct pictures_then_owner {
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
    bool is_loaded_ = false;
    engine::weak<bridge_list> owner_;
    double bottom_line_ = 0;
    double bare_distance_ = 0;
};

/// The owner first, then the pictures made so far, the paths still to come and the bottom line. Its disposal lets go
/// of the loader and the pictures alone.
struct owner_then_pictures {
    static constexpr bool KEEPS_PATHS_AT_DISPOSE = true;
    engine::weak<bridge_list> owner_;
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<std::string> path_vec_;
    double bottom_line_ = 0;
    bool is_loaded_ = false;
    double bare_distance_ = 0;
};

} // namespace bridge_fields

/// The bridge of the ten-act modes, which each mode's own bridge is: three pictures in a closed loop that scrolls down
/// under the team. Each time the first picture's top edge comes down across the top of the screen, a walk over the
/// bridge has ended, and game_enum::EVENT_MOVE_BRIDGE_END goes out game-wide inside that `move`. Each mode keeps the
/// bridge's fields in its own order, through `Fields`.
template <class Fields> class bridge_strip_of : public picture_stack_of<Fields> {
public:
    using stack = picture_stack_of<Fields>;

    /// Loads "1.jpg" to "3.jpg" of a folder below "images/" and tells its owner list once they are in. A picture
    /// that does not come is left out.
    bridge_strip_of(bridge_list* in_owner, const std::string& in_folder);

    /// Stacks the pictures upward, the first one's bottom edge `in_start_y` below the screen. False without pictures.
    bool reset_pos(double in_start_y);
    /// Scrolls down; a picture far below the screen comes round to the top. False while no picture is in. Once the
    /// load has ended without any picture the walk still ends, after a screen's height, so that a missing picture
    /// cannot hold the run.
    bool move(double in_step);
    void show() { this->set_visible(true); }
    void hide() { this->set_visible(false); }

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
};

extern template class bridge_strip_of<bridge_fields::pictures_then_owner>;
extern template class bridge_strip_of<bridge_fields::owner_then_pictures>;

/// Holds the bridge, which it puts back in place and moves; it tells when the bridge's pictures are in. It takes no
/// touches. Each mode's own list is one.
class bridge_list : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// The list and its bridge back at y 0, then the bridge stacked from `in_start_y` below the screen. False without
    /// the bridge's pictures.
    virtual bool reset(double in_start_y) = 0;
    virtual bool move(double in_distance) = 0;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Tells that the bridge's pictures are in; its bridge calls it.
    void complete_load() { dispatch_event(EVENT_COMPLETE_LOAD); }
};

/// The list of a mode's own bridge `Strip`, which it owns.
template <class Strip> class bridge_list_of : public bridge_list {
public:
    bool reset(double in_start_y) override {
        set_y(0);
        if (!bg_) return false;
        bg_->set_y(0);
        return bg_->reset_pos(in_start_y);
    }
    bool move(double in_distance) override { return bg_ && bg_->move(in_distance); }

protected:
    void init() override {
        set_touchable(false);
        bg_ = add_child(make_bg());
    }
    /// The mode's bridge.
    virtual engine::ref<Strip> make_bg() = 0;

private:
    engine::ref<Strip> bg_;
};

/// The boss dungeon's bridge.
class bg : public bridge_strip_of<bridge_fields::pictures_then_owner> {
public:
    using bridge_strip_of::bridge_strip_of;
};

/// The boss dungeon's bridge list.
class bg_list : public bridge_list_of<bg> {
protected:
    engine::ref<bg> make_bg() override { return engine::make<bg>(this, "full_img/boss_dungeon/"); }
};

} // namespace bg

} // namespace packbound::stages::boss_dungeon
