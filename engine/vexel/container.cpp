/*
 * Keeps an ordered list of owned children in step with their pointers back to the parent. Adding
 * and removing both pass through `follow_parent`, which carries the on-stage flag down the subtree
 * and sends the matching events, while reordering only moves entries within the list. Drawing
 * hands the list on bottom first; hit tests walk it from the top.
 */
#include "engine/vexel/container.h"

#include <algorithm>

#include "engine/vexel/render/batcher.h"

namespace engine {

container::~container() {
    // A child may outlive the container through another reference, and its parent pointer must not
    // dangle.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void container::on_dispose() {
    remove_children(true);
    display_object::on_dispose();
}

void container::add_child_at(display_object* in_child, int in_index) {
    if (!in_child) {
        return;
    }
    if (in_child->parent_ == this) {
        set_child_index(in_child, in_index);
        return;
    }
    // Refuses this container itself and its ancestors, which would close the tree into a ring.
    if (const container* branch = in_child->as_container(); branch && branch->contains(this)) {
        return;
    }
    in_child->remove_from_parent();
    // Judged after the child has left its former parent, just before the insertion that relies on
    // it. With 3 children, the indices 3, 7 and -1 all append.
    const bool on_top = in_index < 0 || in_index > num_children();
    children_.emplace(on_top ? children_.end() : children_.begin() + in_index, in_child);
    in_child->parent_ = this;
    follow_parent(in_child);
}

bool container::remove_child(display_object* in_child, bool in_dispose) {
    if (!in_child || in_child->parent_ != this) {
        return false;
    }
    children_.erase(children_.begin() + child_index(in_child));
    // Cleared before `follow_parent`, which reads the parent to decide whether the node is on
    // stage.
    in_child->parent_ = nullptr;
    follow_parent(in_child);
    if (in_dispose) {
        in_child->dispose();
    }
    return true;
}

void container::remove_children(bool in_dispose) {
    // Looks at the list afresh for each child, as the listeners that `remove_child` notifies may
    // change it.
    while (!children_.empty()) {
        remove_child(children_.back().get(), in_dispose);
    }
}

// Brings a subtree's place on or off the stage in line with its parent's. Listeners may rearrange the tree meanwhile,
// so every node is looked at afresh when its turn comes and hears of each change once.
void container::follow_parent(display_object* in_node) {
    const bool on_stage = in_node->parent_ && in_node->parent_->on_stage_;
    if (in_node->on_stage_ == on_stage) {
        return;
    }
    in_node->on_stage_ = on_stage;
    in_node->dispatch_event(on_stage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    if (const container* branch = in_node->as_container()) {
        // The copy keeps the walk valid, and the children alive, when a listener adds or removes
        // some.
        for (const auto& child : std::vector(branch->children_)) {
            follow_parent(child.get());
        }
    }
}

display_object* container::child_at(int in_index) const {
    return in_index >= 0 && in_index < num_children() ? children_[in_index].get() : nullptr;
}

int container::child_index(const display_object* in_child) const {
    int index = num_children() - 1;
    while (index >= 0 && children_[index].get() != in_child) {
        --index;
    }
    return index;
}

void container::set_child_index(display_object* in_child, int in_index) {
    const int from = child_index(in_child);
    if (from < 0) {
        return;
    }
    // `to` is the child's final place. In A B C D, moving A to 2 gives B C A D, and moving D to 1
    // gives A D B C.
    const int to = in_index < 0 || in_index >= num_children() ? num_children() - 1 : in_index;
    const auto first = children_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void container::swap_children(display_object* in_first, display_object* in_second) {
    const int first = child_index(in_first);
    const int second = child_index(in_second);
    if (first >= 0 && second >= 0) {
        std::swap(children_[first], children_[second]);
    }
}

// An insertion sort: depth orders change little from frame to frame, and it allocates nothing.
void container::sort_children(const std::function<bool(const display_object*, const display_object*)>& in_is_beneath) {
    for (int next = 1; next < num_children(); ++next) {
        // Stops at the first neighbour that the child does not belong beneath. The predicate must
        // be false for equals, or they would trade places.
        for (int at = next; at > 0 && in_is_beneath(children_[at].get(), children_[at - 1].get()); --at) {
            std::swap(children_[at], children_[at - 1]);
        }
    }
}

bool container::contains(const display_object* in_node) const {
    while (in_node && in_node != this) {
        in_node = in_node->parent_;
    }
    return in_node != nullptr;
}

std::optional<rect> container::content_bounds(const matrix& in_map) const {
    std::optional<rect> all;
    for (const auto& child : children_) {
        // A child without bounds adds nothing, so a container with no visible extent returns no
        // box rather than an empty one at the origin.
        if (const auto box = child->content_bounds(in_map * child->transform())) {
            all = all ? all->united(*box) : *box;
        }
    }
    return all;
}

display_object* container::hit_content(point in_point) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const matrix map = (*child)->transform();
        // A child scaled to 0 has no inverse transform to bring the point into its own
        // coordinates, so it cannot be hit.
        if (map.determinant() == 0) {
            continue;
        }
        if (display_object* hit = (*child)->hit_test(map.inverted().apply(in_point))) {
            return touch_group_ ? this : hit;
        }
    }
    return nullptr;
}

void container::draw(batcher& in_batcher, const draw_state& in_state) { in_batcher.add_children(children_, in_state); }

} // namespace engine
