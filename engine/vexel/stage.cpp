/*
 * Runs the display tree from its root. On each frame of the loop `advance` gathers the nodes that
 * listen for frames, audits those waiting for it and then sends the event in tree order. For the
 * finger, `aim` records in `touch_path_` the node that was hit and its parents, deepest first, and
 * `send_touch` delivers to such a list. The path is frozen during a press, so a drag stays with
 * the nodes it began on. `shown_nodes` is a separate walk that describes what is visible.
 */
#include "engine/vexel/stage.h"

#include <algorithm>

#include "engine/runtime/loop.h"
#include "engine/vexel/text_input.h"

namespace engine {

stage::stage(double in_width, double in_height) : size_{in_width, in_height} { on_stage_ = true; }

stage::~stage() = default;

void stage::init() { loop::getInstance().add_event_listener(loop::FRAME, this, &stage::advance); }

// Drops the touch path without telling its nodes, unlike `stop`, which cancels the touch first.
void stage::on_dispose() {
    started_ = false;
    touch_path_.clear();
    container::on_dispose();
}

void stage::stop() {
    // Comes first, so handlers of the cancelled touch still find the stage started.
    cancel_touch();
    started_ = false;
}

void stage::advance(double in_seconds) {
    if (!started_) {
        return;
    }
    collect_frame_listeners();
    audit_shown();
    for (display_object* node : frame_listeners_) {
        // An earlier handler in this loop may have taken the node off the stage.
        if (node->on_stage_) {
            node->dispatch_event(ENTER_FRAME, in_seconds);
        }
    }
}

namespace {

// The child indexes from the root down to a node, which sort it among others in the tree's order, root first. Empty
// when the node hangs under another root.
bool path_from(const display_object* in_root, const display_object* in_node, std::vector<int>& out_path) {
    // The root itself gives true and an empty path; the first child of its third child gives {2,
    // 0}. After false only the return value counts, as part of the climb may be left in the path.
    out_path.clear();
    for (; in_node != in_root; in_node = in_node->parent()) {
        const container* parent = in_node->parent();
        if (parent == nullptr) return false;
        const auto& children = parent->children();
        const auto at = std::find_if(children.begin(), children.end(),
                                     [&](const ref<display_object>& in_child) { return in_child.get() == in_node; });
        out_path.push_back(static_cast<int>(at - children.begin()));
    }
    std::reverse(out_path.begin(), out_path.end());
    return true;
}

// A node is shown only if it and each parent up to and including the root are visible.
bool is_shown_under(const display_object* in_root, const display_object* in_node) {
    for (; in_node != nullptr; in_node = in_node->parent()) {
        if (!in_node->visible()) return false;
        if (in_node == in_root) return true;
    }
    return false;
}

} // namespace

void stage::collect_frame_listeners() {
    // Few nodes listen to frames while thousands are shown, so the listeners are found from their own list.
    std::vector<std::pair<std::vector<int>, display_object*>> found;
    std::vector<int> path;
    for (display_object* node : frame_nodes()) {
        if (node->on_stage_ && node->has_event_listener(ENTER_FRAME) && path_from(this, node, path))
            found.emplace_back(path, node);
    }
    // Paths compare index by index and a shorter one comes before its extensions, so {1}, {1, 0},
    // {2} puts a parent before its children.
    std::sort(found.begin(), found.end());
    frame_listeners_.clear();
    for (const auto& [where, node] : found) frame_listeners_.push_back(node);
}

void stage::audit_shown() {
    std::vector<display_object*> waiting = take_audits();
    for (display_object* node : waiting) {
        if (is_shown_under(this, node))
            node->audit();
        else
            node->ask_audit();
    }
}

void stage::press(point in_position) {
    if (pressed_) {
        cancel_touch();
    }
    if (!started_) {
        return;
    }
    // Set before aiming, so the nodes left behind get an event without a jump from the old
    // position.
    finger_ = in_position;
    aim(in_position);
    pressed_ = true;
    // Must follow `aim`, as the focus goes to the front of the new path.
    move_focus();
    send_touch(touch_path_, touch_phase::began, in_position);
}

void stage::move(point in_position) {
    if (!started_) {
        return;
    }
    if (!pressed_) {
        aim(in_position);
    }
    send_touch(touch_path_, pressed_ ? touch_phase::moved : touch_phase::hover, in_position);
}

void stage::release(point in_position) {
    if (pressed_ && in_position != finger_) {
        // A release somewhere new first sends a move, so receivers see the last position before
        // the end. A handler may cancel the touch meanwhile, hence the second test of `pressed_`.
        move(in_position);
    }
    if (pressed_) {
        // Cleared before sending, so a handler that calls `release` again cannot end the same
        // touch twice.
        pressed_ = false;
        send_touch(touch_path_, touch_phase::ended, in_position);
        touch_path_.clear();
    }
}

void stage::cancel_touch() {
    if (pressed_) {
        pressed_ = false;
        send_touch(touch_path_, touch_phase::ended, finger_, true);
        touch_path_.clear();
    } else {
        // This point lies outside the stage, so the path becomes empty and its former nodes are
        // told of the leaving.
        aim({-1, -1});
    }
}

// Points the finger at whatever lies under a position, and tells the nodes that it has left.
void stage::aim(point in_position) {
    display_object* target = nullptr;
    if (rect{0, 0, size_.x, size_.y}.contains(in_position)) {
        target = hit_test(in_position);
        // Inside the screen with nothing hit, the stage itself is the target.
        target = target ? target : this;
    }
    std::vector<weak<display_object>> left = std::move(touch_path_);
    touch_path_.clear();
    for (display_object* node = target; node; node = node->parent_) {
        touch_path_.emplace_back(node);
        // Only nodes absent from the new path remain. Going from button, panel, stage to panel,
        // stage leaves just the button.
        std::erase_if(left, [node](const auto& in_former) { return in_former.get() == node; });
    }
    send_touch(left, touch_phase::hover, in_position);
}

// The receivers come by value because handlers may change `touch_path_`, and as weak references
// because handlers may destroy nodes.
void stage::send_touch(std::vector<weak<display_object>> in_receivers, touch_phase in_phase, point in_position,
                       bool in_cancelled) {
    if (in_receivers.empty()) {
        return;
    }
    std::vector<display_object*> path;
    for (const auto& node : touch_path_) {
        if (node.get()) {
            path.push_back(node.get());
        }
    }
    const touch_event touch{in_phase, in_position, finger_, in_cancelled, path};
    // The event already holds the former position; this one is stored before any handler runs.
    finger_ = in_position;
    for (const auto& receiver : in_receivers) {
        if (display_object* node = receiver.get()) {
            node->dispatch_event(TOUCH, touch);
        }
    }
}

bool stage::wants_hand_cursor() const {
    return std::any_of(touch_path_.begin(), touch_path_.end(),
                       [](const auto& in_node) { return in_node.get() && in_node->shows_hand_cursor(); });
}

// An input that is hidden or off the stage stays in `focus_` and is reported again once it is
// back.
text_input* stage::focus() const {
    text_input* input = focus_.get();
    return input && input->on_stage_ && input->visible_ ? input : nullptr;
}

// The front of the path is the deepest node, so touching anything but an input clears the focus.
// Touching the same input again sends it false, then true.
void stage::move_focus() {
    if (text_input* former = focus_.get()) {
        former->set_focused(false);
    }
    focus_ = touch_path_.empty() ? nullptr : dynamic_cast<text_input*>(touch_path_.front().get());
    if (text_input* input = focus_.get()) {
        input->set_focused(true);
    }
}

std::vector<shown_node> stage::shown_nodes() {
    std::vector<shown_node> nodes;
    collect_shown(this, {}, {0, 0, size_.x, size_.y}, nodes);
    return nodes;
}

// The clip is passed by value, so a mask narrows it for this node and its children but not for
// siblings. A hidden or fully transparent node ends the walk for its whole branch.
void stage::collect_shown(display_object* in_node, const matrix& in_map, rect in_clip,
                          std::vector<shown_node>& out_nodes) {
    if (!in_node->visible_ || in_node->alpha_ == 0) {
        return;
    }
    const matrix map = in_map * in_node->transform();
    if (const auto& mask = in_node->mask()) {
        in_clip = in_clip.clipped(map.apply(*mask));
    }
    in_node->audit();
    const container* branch = in_node->as_container();
    if (node_description description = in_node->describe(); description.kind != node_kind::other) {
        // A button's picture says nothing that the button has not said.
        const bool repeats = description.kind == node_kind::image && !out_nodes.empty() &&
                             out_nodes.back().description.kind == node_kind::button &&
                             out_nodes.back().node->as_container()->contains(in_node);
        const rect box = in_node->bounds_under(map).clipped(in_clip);
        if (!box.is_empty() && !repeats) {
            const display_object* hit = hit_test(box.center());
            // For a container, a hit on anything inside it counts as touchable; a plain node must
            // be hit itself.
            out_nodes.push_back(
                {in_node, std::move(description), box, branch ? branch->contains(hit) : hit == in_node});
        }
    }
    if (branch) {
        for (const auto& child : branch->children()) {
            collect_shown(child.get(), map, in_clip, out_nodes);
        }
    }
}

} // namespace engine
