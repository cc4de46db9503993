#pragma once

#include <functional>
#include <vector>

#include "engine/vexel/display_object.h"

namespace engine {

// A node that owns other nodes and draws them in order, the last on top. Disposing it disposes them.
class container : public display_object {
public:
    ~container() override;

    // Puts a node on top, taking it from its former parent, and hands it back.
    template <class Node> Node* add_child(Node* in_child) {
        add_child_at(in_child, -1);
        return in_child;
    }
    template <class Node> Node* add_child(const ref<Node>& in_child) { return add_child(in_child.get()); }
    template <class Node> Node* add_child(const weak<Node>& in_child) { return add_child(in_child.get()); }
    // The same at an index: 0 is beneath all others; -1, or one past the end, is on top. Null is ignored.
    void add_child_at(display_object* in_child, int in_index);
    // Takes a child off; false when it is not one.
    bool remove_child(display_object* in_child, bool in_dispose = false);
    // Takes all children off.
    void remove_children(bool in_dispose = false);

    // The children, bottom first. Walk a copy if the walk may change them.
    const std::vector<ref<display_object>>& children() const { return children_; }
    int num_children() const { return static_cast<int>(children_.size()); }
    // The child at an index, or null.
    display_object* child_at(int in_index) const;
    // A child's index, or -1.
    int child_index(const display_object* in_child) const;
    // Moves a child to an index; -1 is on top.
    void set_child_index(display_object* in_child, int in_index);
    // Exchanges the places of two children.
    void swap_children(display_object* in_first, display_object* in_second);
    // Reorders the children, stably; `in_is_beneath` says whether the first belongs under the second.
    void sort_children(const std::function<bool(const display_object*, const display_object*)>& in_is_beneath);
    // Whether a node is this one or lies anywhere inside it.
    bool contains(const display_object* in_node) const;

    // Makes a touch on any child count as a touch on the container itself.
    void set_touch_group(bool in_touch_group) { touch_group_ = in_touch_group; }

    container* as_container() final { return this; }

protected:
    void on_dispose() override;
    std::optional<rect> content_bounds(const matrix& in_map) const override;
    display_object* hit_content(point in_point) override;
    void draw(batcher& in_batcher, const draw_state& in_state) override;

private:
    static void follow_parent(display_object* in_node);

    std::vector<ref<display_object>> children_;
    bool touch_group_ = false;
};

// The plain container from which screens, widgets and fighters derive.
class sprite : public container {};

} // namespace engine
