/*
 * Takes a figure's drawing apart into bones and slots, and puts them together again at a moment of
 * an animation. The constructor walks the drawing with gather, which fills both lists, then drops
 * needless empty slots and fits the animations to the bones through adapted. pose moves each bone
 * by its tracks and hangs the slots' pictures on the results. Bones are stored after their
 * parents, and pose relies on that order.
 */
#include "tools/bake/art/rig.h"

namespace bake {
namespace {

// A shape's children are not searched, so a bone inside a shape counts as part of that shape's
// picture.
bool holds_bones(const node& in_node) {
    return in_node.bone ||
           (!in_node.form && std::any_of(in_node.children.begin(), in_node.children.end(), holds_bones));
}

} // namespace

rig::rig(const figure& in_figure) : bones{{{"root", {}, false}, -1, {}, 1}}, slots(1) {
    gather(in_figure.drawing, {}, 1, 0);
    // A bone keeps its empty slot only when that is the one place where a picture could be swapped in.
    std::set<int> drawn;
    for (const slot& each : slots) {
        if (!each.drawing.children.empty()) drawn.insert(each.bone_index);
    }
    std::erase_if(slots,
                  [&](const slot& each) { return each.drawing.children.empty() && drawn.contains(each.bone_index); });
    for (const animation& each : in_figure.animations) animations.push_back(adapted(each));
}

int rig::find_bone(const std::string& in_name) const {
    const auto found = std::find_if(bones.begin(), bones.end(), [&](const bone& b) { return b.base.name == in_name; });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void rig::gather(const node& in_node, const matrix& in_outer, double in_opacity, int in_bone) {
    const matrix transform = in_outer * in_node.transform;
    if (!holds_bones(in_node)) {
        // Slots keep the drawing order: a body picture, an arm bone and more body give the slots
        // body, arm, body, so one bone may own several.
        if (slots.back().bone_index != in_bone) slots.push_back({in_bone, {}});
        if (bounds_of(in_node).empty()) return;
        node& placed = slots.back().drawing.children.emplace_back(in_node);
        placed.transform = transform;
        placed.opacity *= in_opacity;
        return;
    }
    if (!in_node.bone) {
        in_opacity *= in_node.opacity;
    } else if (const int known = find_bone(in_node.bone->name); known >= 0) {
        // A bone named again goes on with the first one's pivot and placement.
        in_bone = known;
    } else {
        const joint base{in_node.bone->name, transform * in_node.bone->pivot, in_node.bone->hidden};
        bones.push_back({base, in_bone, transform, in_node.opacity});
        in_bone = static_cast<int>(bones.size()) - 1;
        slots.push_back({in_bone, {}});
    }
    for (const node& child : in_node.children) gather(child, transform, in_opacity, in_bone);
}

animation rig::adapted(animation in_animation) const {
    std::erase_if(in_animation.tracks, [&](const track& each) { return find_bone(each.bone) < 0; });
    for (track& each : in_animation.tracks) {
        const matrix& placement = bones[find_bone(each.bone)].placement;
        // Offsets are written in the units of the bone's block: with a placement twice as large, x
        // = 5 becomes 10, and -10 if it is mirrored as well.
        double factor = each.property == "x" || each.property == "y" ? placement.magnification() : 1;
        if (placement.mirrors() && (each.property == "x" || each.property == "rotation")) factor = -factor;
        for (point& key : each.keys) key.y *= factor;
    }
    return in_animation;
}

node rig::pose(const std::string& in_animation, double in_fraction) const {
    const auto played = std::find_if(animations.begin(), animations.end(),
                                     [&](const animation& each) { return each.name == in_animation; });
    if (played == animations.end()) fail("the figure has no animation '" + in_animation + "'");
    std::vector<node> posed;
    for (const bone& each : bones) {
        const auto value = [&](std::string_view property, double rest) {
            for (const track& t : played->tracks) {
                if (t.bone == each.base.name && t.property == property) return t.value_at(in_fraction);
            }
            return rest;
        };
        // A copy, since emplace_back below may move the elements of posed.
        const node parent = each.parent < 0 ? node{} : posed[each.parent];
        const matrix turn =
            matrix::turn(value("rotation", 0)) * matrix::scale(value("scale_x", 1), value("scale_y", 1));
        node& state = posed.emplace_back();
        // Read from the right: scale and turn about the pivot, then the offset, then the parent's
        // motion.
        state.transform = parent.transform * matrix::move({value("x", 0), value("y", 0)}) * turn.about(each.base.pivot);
        state.opacity = parent.opacity * value("alpha", each.opacity);
    }
    node result;
    for (const slot& each : slots) {
        // Pictures on bones below a hidden one still appear, as just the slot's own bone is
        // tested.
        if (bones[each.bone_index].base.hidden) continue;
        result.children.emplace_back(posed[each.bone_index]).children = each.drawing.children;
    }
    return result;
}

} // namespace bake
