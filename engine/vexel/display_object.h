#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/vexel/color_filter.h"
#include "engine/vexel/geometry.h"
#include "engine/vexel/touch.h"

namespace engine {

class batcher;
class container;
struct draw_state;

// Sent inside add_child to every node of a subtree that has just reached the stage, parents first.
inline constexpr event<> ADDED_TO_STAGE{"addedToStage"};
// Sent to every node of a subtree that has just left the stage.
inline constexpr event<> REMOVED_FROM_STAGE{"removedFromStage"};
// Sent each frame, with the seconds passed, to every node on the running stage (hidden ones too), root first.
inline constexpr event<double> ENTER_FRAME{"enterFrame"};

enum class node_kind { other, button, image, text, skeleton };

// What a node shows, for tools that look at a screen without drawing it.
struct node_description {
    node_kind kind = node_kind::other;
    std::string name;
    std::string text;
};

// A node of the display tree. Disposing it also takes it off its parent.
class display_object : public event_dispatcher {
public:
    display_object();
    ~display_object() override;

    // The position of the pivot, in the parent's units.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void set_x(double in_x) { position_.x = in_x; }
    void set_y(double in_y) { position_.y = in_y; }
    void set_position(double in_x, double in_y) { position_ = {in_x, in_y}; }

    // The scale about the pivot; a negative one mirrors.
    double scale_x() const { return scale_.x; }
    double scale_y() const { return scale_.y; }
    void set_scale_x(double in_scale) { scale_.x = in_scale; }
    void set_scale_y(double in_scale) { scale_.y = in_scale; }
    void set_scale(double in_scale) { scale_ = {in_scale, in_scale}; }
    void set_scale(double in_x, double in_y) { scale_ = {in_x, in_y}; }

    // The turn about the pivot, in radians, clockwise.
    double rotation() const { return extras_ ? extras_->rotation : 0; }
    void set_rotation(double in_radians) {
        if (in_radians == 0 && !extras_) return;
        own_extras().rotation = in_radians;
        note_placement();
    }

    // The node's own point that stands at its position.
    point pivot() const { return extras_ ? extras_->pivot : point{}; }
    void set_pivot(double in_x, double in_y) {
        if (point{in_x, in_y} == point{} && !extras_) return;
        own_extras().pivot = {in_x, in_y};
        note_placement();
    }
    // Puts the pivot in the middle of what the node holds now.
    void center_pivot();

    // Opacity, kept within 0 to 1; children inherit it.
    double alpha() const { return alpha_; }
    void set_alpha(double in_alpha) {
        alpha_ = std::clamp(in_alpha, 0.0, 1.0);
        note_shown();
    }

    // A hidden node is neither drawn nor hit.
    bool visible() const { return visible_; }
    void set_visible(bool in_visible) {
        visible_ = in_visible;
        note_shown();
    }

    // Touches pass through an untouchable node and everything in it. Nodes start touchable.
    bool touchable() const { return touchable_; }
    virtual void set_touchable(bool in_touchable) { touchable_ = in_touchable; }
    // Whether the mouse pointer becomes a hand over it.
    virtual bool shows_hand_cursor() const { return false; }

    // The size of the bounds in the parent's units; writing it sets the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void set_width(double in_width);
    virtual void set_height(double in_height);

    // The colour filter on this subtree; std::nullopt takes it off.
    const std::optional<color_filter>& filter() const { return extras_ ? extras_->filter : NO_EXTRAS.filter; }
    void set_filter(std::optional<color_filter> in_filter) {
        if (in_filter || extras_) own_extras().filter = in_filter;
    }

    // A rectangle in the node's own units outside which nothing of it is drawn or hit; std::nullopt takes it off.
    const std::optional<rect>& mask() const { return extras_ ? extras_->mask : NO_EXTRAS.mask; }
    void set_mask(std::optional<rect> in_mask) {
        if (in_mask || extras_) own_extras().mask = in_mask;
    }

    // The container that holds it, or null.
    container* parent() const { return parent_; }
    // Leaves the parent, if there is one, and is disposed when asked.
    void remove_from_parent(bool in_dispose = false);
    // Whether its topmost ancestor is the stage.
    bool is_on_stage() const { return on_stage_; }

    // The map from its own units to the parent's.
    matrix transform() const { return transform_under({}); }
    // The same, followed by a map from the parent's units.
    matrix transform_under(const matrix& in_map) const {
        if (!placed_plainly_) [[unlikely]] {
            return transform_turned_or_pivoted(in_map);
        }
        return plain_transform_under(in_map);
    }
    // The map from its own units to the stage's.
    matrix global_transform() const;
    // Converts a point between its own units and the stage's.
    point local_to_global(point in_point) const;
    point global_to_local(point in_point) const;
    // The box around what it holds (hidden children too): in the parent's units, its own, the stage's.
    rect bounds() const { return bounds_under(transform()); }
    rect local_bounds() const { return bounds_under({}); }
    rect global_bounds() const { return bounds_under(global_transform()); }

    // The topmost visible, touchable node at a point given in this node's own units, or null.
    display_object* hit_test(point in_point);
    // What it shows.
    virtual node_description describe() const { return {}; }
    // Where what it holds belongs, in its own units, such as the inside of a frame; none for the whole box.
    virtual std::optional<rect> room() const { return std::nullopt; }
    // Whether it draws only around its room, which lets what lies there show through, as a selection frame does.
    virtual bool is_hollow() const { return false; }
    // What it holds shows only for a moment, as the numbers of hits and toasts do, over whatever lies there; the
    // screen's checks pass over it.
    virtual bool is_fleeting() const { return fleeting_; }
    void set_fleeting(bool in_fleeting) { fleeting_ = in_fleeting; }
    // It darkens what lies beneath, as a guide's mask does around the place it leaves open; the screen's checks take
    // what it darkens for out of play, as under a dimmer over the whole screen.
    bool is_dimming() const { return dimming_; }
    void set_dimming(bool in_dimming) { dimming_ = in_dimming; }
    // Itself when it is a container, else null.
    virtual container* as_container() { return nullptr; }

    // How many nodes are in memory.
    static int live_count();
    // The nodes that have ever listened to ENTER_FRAME, and those whose content waits to be audited, in no order.
    // A stage finds its own among them, so that no frame walks the whole tree.
    static const std::vector<display_object*>& frame_nodes();
    static std::vector<display_object*> take_audits();

protected:
    void on_dispose() override;

    // The box around the content after a map; none when there is no content.
    virtual std::optional<rect> content_bounds(const matrix& in_map) const = 0;
    // The node hit at a point in its own units; by default itself, anywhere in its box.
    virtual display_object* hit_content(point in_point);
    // Hands the content to the batcher. The state already includes this node's own place, opacity and filter.
    virtual void draw(batcher& in_batcher, const draw_state& in_state) = 0;
    // Reports whatever is wrong with the content; called once the node is shown after it asked for it.
    virtual void audit() {}
    // Asks for one audit, the next time the node is shown.
    void ask_audit();
    void on_listener_added(const event_name& in_event) override;

    // Says whether the node draws just as image does.
    void set_plain_picture(bool in_plain) {
        plain_picture_ = in_plain;
        note_drawing();
    }

private:
    friend class batcher;
    friend class container;
    friend class stage;

    // What few nodes have. It stands apart so that the many plain nodes are small: the batcher reads every byte of
    // every node of every frame, and that costs more than the sums it does with them.
    struct extras {
        point pivot;
        double rotation = 0;
        std::optional<color_filter> filter;
        std::optional<rect> mask;
    };
    static const extras NO_EXTRAS;

    rect bounds_under(const matrix& in_map) const;
    extras& own_extras() {
        if (!extras_) {
            extras_ = std::make_unique<extras>();
            note_drawing();
        }
        return *extras_;
    }
    // Keeps shown_ in step with the visibility and the opacity.
    void note_shown() {
        shown_ = visible_ && alpha_ != 0;
        note_drawing();
    }
    // Keeps drawn_inline_ in step.
    void note_drawing() { drawn_inline_ = shown_ && plain_picture_ && !extras_; }
    // Keeps placed_plainly_ in step with the turn and the pivot.
    void note_placement() { placed_plainly_ = !extras_ || (extras_->rotation == 0 && extras_->pivot == point{}); }
    // transform_under for a node that is turned or has a pivot. It stands apart so that the usual case, which the
    // batcher meets for every node of every frame, is small enough to inline.
    matrix transform_turned_or_pivoted(const matrix& in_map) const;
    // transform_under for a node that is neither turned nor pivoted, as every node without extras is.
    matrix plain_transform_under(const matrix& in_map) const {
        const point origin = in_map.apply(position_);
        return {in_map.a * scale_.x, in_map.b * scale_.x, in_map.c * scale_.y, in_map.d * scale_.y, origin.x, origin.y};
    }

    point position_;
    point scale_{1, 1};
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool on_stage_ = false;
    // Seldom read, so they share a byte.
    bool in_frame_nodes_ : 1 = false;
    bool audit_asked_ : 1 = false;
    // Drawn as its image's whole texture; see image.
    bool plain_picture_ : 1 = false;
    bool fleeting_ = false;
    bool dimming_ = false;
    // Neither turned nor pivoted: the map is then just a scale and a move.
    bool placed_plainly_ = true;
    // Visible and not wholly transparent, in one byte, since the batcher asks it of every node.
    bool shown_ = true;
    // Shown, a plain picture and without extras, which the batcher then draws itself, without a call.
    bool drawn_inline_ = false;
    container* parent_ = nullptr;
    // The turn, the pivot, the filter and the mask; null while all are unset.
    std::unique_ptr<extras> extras_;
};

} // namespace engine
