#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/kinemo/skeleton_data.h"
#include "engine/vexel/display_object.h"

namespace engine::kinemo {

struct animation;
struct bone_pose;
struct picture;

// One bone of one armature; it lives as long as the armature.
class bone {
public:
    bone(const skeleton_data* in_data, int in_index);

    const std::string& name() const;
    // Hides or shows the bone's own picture; the bones hanging from it are not affected.
    bool visible() const { return visible_; }
    void set_visible(bool in_visible) { visible_ = in_visible; }
    // The name of the picture it carries; empty for none.
    std::string_view picture_name() const;
    // Swaps in another picture of the skeleton, such as "parts/head/h0". False, and a reported problem, without it.
    bool set_picture(std::string_view in_name);

private:
    friend class armature;

    const skeleton_data* data_;
    int index_;
    const picture* picture_;
    bool visible_;
};

// An animated figure: a display node, its bones and its player in one. It starts stopped, in its rest pose, and
// moves only when advanced, directly or by the world clock. Disposing it takes it off that clock.
class armature : public display_object {
public:
    // Sent with the animation's name when one that does not loop has ended; by then nothing is playing.
    static constexpr event<const std::string&> COMPLETE{"complete"};

    explicit armature(skeleton_data* in_data);

    // The skeleton's name.
    const std::string& name() const { return data_->name(); }
    // The bone of that name, or null.
    bone* get_bone(std::string_view in_name);

    // The animations, in the file's order.
    const std::vector<std::string>& animation_names() const;
    bool has_animation(std::string_view in_name) const;
    // Plays an animation from its beginning; false, and no change, when there is none of that name.
    bool play(std::string_view in_name);
    // Holds the current pose.
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    // The animation started last, playing or not; empty before the first.
    const std::string& last_animation_name() const;
    // 1 is the file's own speed.
    double time_scale() const { return time_scale_; }
    void set_time_scale(double in_time_scale) { time_scale_ = in_time_scale; }
    // Moves the playing animation on.
    void advance_time(double in_seconds);

    node_description describe() const override;

protected:
    void on_dispose() override;
    std::optional<rect> content_bounds(const matrix& in_map) const override;
    void draw(batcher& in_batcher, const draw_state& in_state) override;

private:
    friend class world_clock;

    // Where a bone stands in the armature's units, and how opaque it is.
    struct placement {
        matrix map;
        double alpha = 1;
    };

    bone_pose pose_of(int in_bone) const;
    template <class Visit> void for_each_picture(Visit in_visit) const;

    ref<skeleton_data> data_;
    std::vector<bone> bones_;
    const animation* current_ = nullptr;
    double time_ = 0;
    double time_scale_ = 1;
    bool playing_ = false;
    // The animation that is being eased out of, where it stood, and for how much longer.
    const animation* former_ = nullptr;
    double former_time_ = 0;
    double blend_left_ = 0;
    // Whether the world clock should advance it, and whether the clock's list still holds it.
    bool on_clock_ = false;
    bool listed_ = false;
    mutable std::vector<placement> placements_;
};

} // namespace engine::kinemo
