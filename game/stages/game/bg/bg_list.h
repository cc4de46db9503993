#pragma once

#include "game/stages/game/bg/scrolling_strip.h"

namespace engine {
class image;
}

namespace packbound::stages {

/// The ground of a scrolling field.
class bg_list_abstract : public engine::sprite {
public:
    /// Makes the list's own parts. The field stage calls it once, when it has loaded and shown itself.
    void init() override {}

    // Each answers false where the ground has no such part, or has not got it yet.

    /// Back to the start: the ground's bottom on the screen's bottom, or that far above it.
    virtual bool reset(double /*in_intro_pos_y*/) { return false; }
    /// Chooses the picture of a stage; false while that is still loading.
    virtual bool set_bg(int /*in_stage_level*/) { return false; }
    virtual bool move(double /*in_move_elapsed*/) { return false; }
    /// Lets whatever flows beneath the ground flow for that many real seconds.
    virtual bool move_btm(double /*in_time_elapsed*/) { return false; }
    /// Fades the light at the end of the corridor in or out.
    virtual bool set_visible_light(bool /*in_is_visible*/) { return false; }
    /// Tells that the pictures are in place.
    virtual bool complete_load() {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return true;
    }
    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }
    /// Follows every `set_bg` that answered false.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

protected:
    /// Not touchable; its scale goes through the toolkit's origin scale, which leaves it as it is.
    void made() override;
};

class bg_list;

/// What the field's picture column keeps, in its order.
namespace strip_fields {
struct field_column {
    /// The three copies, in stacking order.
    std::vector<engine::ref<engine::image>> img_vec_;
    /// The six shadows along both edges, above the copies; they go with the copies at a reload.
    std::vector<engine::ref<engine::image>> img_shadow_vec_;
    engine::weak<bg_list> owner_;
    int stage_level_ = -1;
    double img_height_ = 0;
};
} // namespace strip_fields

/// The field's picture column: three copies of a region's picture, darkened along both edges.
class bg : public scrolling_strip_of<strip_fields::field_column> {
public:
    /// Starts loading the picture of that stage at once.
    bg(bg_list* in_owner, int in_stage_level);

    /// True where the picture already shown is that stage's; else it loads the region's picture and answers false.
    bool set_bg(int in_stage_level);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override;
    void arrange() override;
    void report_loaded() override;
    /// Laid out as its picture arrives; the owner hears of it a moment later.
    bool reports_at_once() const override { return true; }
    bool rounds_steps() const override { return true; }
};

/// A region for every ten stages, and the light at the end of the corridor.
class bg_list : public bg_list_abstract {
public:
    /// The end light.
    void init() override;
    bool reset(double in_intro_pos_y) override;
    bool set_bg(int in_stage_level) override;
    bool move(double in_move_elapsed) override;
    bool set_visible_light(bool in_is_visible) override;

protected:
    void on_dispose() override;

private:
    engine::ref<bg> current_bg_;
    engine::ref<engine::image> img_light_;
};

/// The blood difficulty's list, or the field's.
engine::ref<bg_list_abstract> make_bg_list(bool in_is_blood);

} // namespace packbound::stages
