/*
 * Animates and draws a figure made of bones that carry pictures. The rig in skeleton_data gives
 * the rest pose, the slots and the animations, while the armature keeps its own clock, the current
 * and former animation and the picture on each bone. play chooses an animation, advance_time moves
 * the clock, and drawing or measuring goes through for_each_picture, which asks pose_of for each
 * bone.
 */
#include "engine/kinemo/armature.h"

#include <numbers>

#include "engine/kinemo/rig.h"
#include "engine/runtime/log.h"
#include "engine/vexel/render/batcher.h"

namespace engine::kinemo {
namespace {

// Seconds over which a figure eases from one animation into another.
constexpr double BLEND_TIME = 0.08;
// Sums of frame times fall a hair short of the duration that they add up to.
constexpr double TIME_TOLERANCE = 1e-9;

// A named constant, because the getters return a reference or a view that must outlive the call.
const std::string NO_NAME;

} // namespace

bone::bone(const skeleton_data* in_data, int in_index) : data_(in_data), index_(in_index) {
    const rig& contents = data_->contents();
    const bone_data& rest = contents.bones[index_];
    // A bone starts with the picture of its first slot; a negative index means that it has no slot
    // and shows none.
    picture_ = rest.first_slot < 0 ? nullptr : contents.slots[rest.first_slot].shown;
    visible_ = rest.visible;
}

const std::string& bone::name() const { return data_->contents().bones[index_].name; }

std::string_view bone::picture_name() const { return picture_ ? picture_->name : NO_NAME; }

bool bone::set_picture(std::string_view in_name) {
    const picture* found = data_->contents().find_picture(in_name);
    if (!found) {
        report_problem("missing bone picture: " + std::string(in_name) + " in " + data_->name());
        return false;
    }
    // Reached only when the name was found, so a missing picture leaves the present one on show.
    picture_ = found;
    return true;
}

armature::armature(skeleton_data* in_data) : data_(in_data), placements_(in_data->contents().bones.size()) {
    // bones_, placements_ and the rig's bones share one index. get_bone hands out pointers into
    // bones_, so adding bones later could leave them dangling.
    bones_.reserve(placements_.size());
    for (int index = 0; index < std::ssize(placements_); ++index) {
        bones_.emplace_back(in_data, index);
    }
}

void armature::on_dispose() {
    playing_ = false;
    on_clock_ = false;
    display_object::on_dispose();
}

bone* armature::get_bone(std::string_view in_name) {
    const auto found = std::find_if(bones_.begin(), bones_.end(),
                                    [in_name](const bone& in_bone) { return in_bone.name() == in_name; });
    return found == bones_.end() ? nullptr : &*found;
}

const std::vector<std::string>& armature::animation_names() const { return data_->contents().animation_names; }

bool armature::has_animation(std::string_view in_name) const { return data_->contents().find_animation(in_name); }

const std::string& armature::last_animation_name() const { return current_ ? current_->name : NO_NAME; }

bool armature::play(std::string_view in_name) {
    const animation* next = data_->contents().find_animation(in_name);
    if (!next || disposed()) {
        return false;
    }
    // An animation that was cut short leaves the limbs anywhere; one that ended was drawn to lead into the next.
    const bool interrupts = current_ && current_ != next && time_ > 0 && time_ < current_->duration;
    // The old animation is kept with its time frozen, so the blend starts from the pose at which
    // it was cut off.
    former_ = current_;
    former_time_ = time_;
    // A blend is started only if there was a current animation, so former_ is never null while
    // blend_left_ is above 0. pose_of relies on that.
    blend_left_ = interrupts ? BLEND_TIME : 0;
    current_ = next;
    time_ = 0;
    playing_ = true;
    return true;
}

// Only the time moves here. Poses are worked out when the figure is drawn or measured.
void armature::advance_time(double in_seconds) {
    if (!playing_) {
        return;
    }
    // A negative time scale stops the figure instead of running it backwards.
    const double step = std::max(0.0, in_seconds * time_scale_);
    time_ += step;
    blend_left_ -= step;
    if (current_->loop) {
        // With a duration of 0.8, a time of 0.85 wraps to 0.05. A duration of 0 is handled apart,
        // because fmod by zero gives NaN.
        time_ = current_->duration > 0 ? std::fmod(time_, current_->duration) : 0;
    } else if (time_ + TIME_TOLERANCE >= current_->duration) {
        // Resting exactly on the duration holds the last pose and tells the next play that nothing
        // was cut short.
        time_ = current_->duration;
        blend_left_ = 0;
        playing_ = false;
        // Dispatched last, so a listener can call play from here without its new state being
        // overwritten.
        dispatch_event(COMPLETE, current_->name);
    }
}

bone_pose armature::pose_of(int in_bone) const {
    const bone_pose rest{.alpha = data_->contents().bones[in_bone].alpha};
    bone_pose pose = rest;
    if (current_) {
        current_->apply(in_bone, time_, pose);
    }
    // The weight of the old pose shrinks with the time left: with 0.06 of 0.08 seconds to go, it
    // still counts for three quarters.
    if (blend_left_ > 0) {
        bone_pose before = rest;
        former_->apply(in_bone, former_time_, before);
        // Takes the short way round: from 350 degrees to 10, the old angle becomes -10, a turn of
        // 20 degrees and not 340.
        before.rotation = pose.rotation + std::remainder(before.rotation - pose.rotation, 360);
        // Alpha is not in this list, so it follows the new animation at once.
        for (const auto property :
             {&bone_pose::x, &bone_pose::y, &bone_pose::rotation, &bone_pose::scale_x, &bone_pose::scale_y}) {
            pose.*property = std::lerp(pose.*property, before.*property, blend_left_ / BLEND_TIME);
        }
    }
    return pose;
}

// Poses the bones, then visits every picture on show, in drawing order, with its bone's placement.
template <class Visit> void armature::for_each_picture(Visit in_visit) const {
    const rig& contents = data_->contents();
    // A child reads its parent's placement from this same pass, so parents must come before their
    // children in the rig.
    for (int index = 0; index < std::ssize(bones_); ++index) {
        const bone_data& rest = contents.bones[index];
        const bone_pose pose = pose_of(index);
        const placement parent = rest.parent < 0 ? placement{} : placements_[rest.parent];
        const matrix own = matrix::compose({rest.position.x + pose.x, rest.position.y + pose.y},
                                           {pose.scale_x, pose.scale_y}, pose.rotation * std::numbers::pi / 180);
        // Opacity multiplies down the chain: a bone at 0.5 under a parent at 0.5 is drawn at 0.25.
        placements_[index] = {parent.map * own, parent.alpha * std::clamp(pose.alpha, 0.0, 1.0)};
    }
    // The first bone whose picture has a skin replaces the slot list of the whole figure.
    const auto skinned = std::find_if(bones_.begin(), bones_.end(), [](const bone& in_bone) {
        return in_bone.picture_ && !in_bone.picture_->skin.empty();
    });
    const bool has_skin = skinned != bones_.end();
    const std::vector<slot>& slots = has_skin ? skinned->picture_->skin : contents.slots;
    for (int index = 0; index < std::ssize(slots); ++index) {
        const slot& place = slots[index];
        const bone& owner = bones_[place.owner];
        // Only a bone's first slot follows set_picture. Its further slots, and those of a skin,
        // show their fixed pictures.
        const bool swappable = !has_skin && contents.bones[place.owner].first_slot == index;
        const picture* shown = swappable ? owner.picture_ : place.shown;
        // Unlike alpha, visibility is not inherited: hiding a bone hides its own pictures, not
        // those of its children.
        if (shown && owner.visible_) {
            in_visit(*shown, placements_[place.owner]);
        }
    }
}

node_description armature::describe() const { return {node_kind::skeleton, name(), ""}; }

// Faded-out pictures count only when there is nothing else, as in an effect that has yet to fade in.
std::optional<rect> armature::content_bounds(const matrix& in_map) const {
    std::optional<rect> seen;
    std::optional<rect> faded;
    for_each_picture([&](const picture& in_picture, const placement& in_place) {
        const rect box = (in_map * in_place.map).apply(in_picture.box);
        std::optional<rect>& all = in_place.alpha > 0 ? seen : faded;
        all = all ? all->united(box) : box;
    });
    // Empty when the figure shows no picture.
    return seen ? seen : faded;
}

void armature::draw(batcher& in_batcher, const draw_state& in_state) {
    pixel_sheet* sheet = data_->contents().sheet.get();
    for_each_picture([&](const picture& in_picture, const placement& in_place) {
        // Fully faded pictures add no quad to the batch.
        if (in_place.alpha > 0) {
            const draw_state state{in_state.map * in_place.map, in_state.alpha * in_place.alpha, in_state.shade};
            in_batcher.add_quad(sheet, in_picture.source, in_picture.box, state);
        }
    });
}

} // namespace engine::kinemo
