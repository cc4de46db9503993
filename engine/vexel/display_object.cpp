/*
 * Works out where a display node stands, how large it is and whether a point hits it, and keeps
 * two module-wide lists of nodes. Positions come from transform_under, which turns to
 * transform_turned_or_pivoted only for a turned or pivoted node; the bounds are then the
 * subclass's content_bounds under such a map. The lists hold bare pointers, so each node carries a
 * flag for each list, which prevents double entries and tells the destructor where to erase
 * itself.
 */
#include "engine/vexel/display_object.h"

#include "engine/vexel/container.h"

namespace engine {
namespace {

// Follow construction and destruction only, so they need no reset between games.
int live_nodes = 0;
std::vector<display_object*> frame_listening;
std::vector<display_object*> audits_asked;

} // namespace

display_object::display_object() { ++live_nodes; }

display_object::~display_object() {
    --live_nodes;
    if (in_frame_nodes_) std::erase(frame_listening, this);
    if (audit_asked_) std::erase(audits_asked, this);
}

int display_object::live_count() { return live_nodes; }

const std::vector<display_object*>& display_object::frame_nodes() { return frame_listening; }

std::vector<display_object*> display_object::take_audits() {
    std::vector<display_object*> taken;
    // The swap empties the list and the flags are cleared with it, so a node that asks again from
    // here on goes into the next batch.
    taken.swap(audits_asked);
    for (display_object* node : taken) node->audit_asked_ = false;
    return taken;
}

void display_object::ask_audit() {
    if (audit_asked_) return;
    audit_asked_ = true;
    audits_asked.push_back(this);
}

void display_object::on_listener_added(const event_name& in_event) {
    if (in_frame_nodes_ || in_event.key != ENTER_FRAME.key) return;
    in_frame_nodes_ = true;
    frame_listening.push_back(this);
}

void display_object::on_dispose() {
    // Must not pass true: that would call dispose again from within disposal.
    remove_from_parent();
    event_dispatcher::on_dispose();
}

const display_object::extras display_object::NO_EXTRAS;

void display_object::center_pivot() {
    const point middle = local_bounds().center();
    set_pivot(middle.x, middle.y);
}

double display_object::width() const { return bounds().width; }

double display_object::height() const { return bounds().height; }

void display_object::set_width(double in_width) {
    // At scale 1 the bounds give the natural width: an unturned node 50 wide, set to 200, gets 200
    // / 50 = 4. Without any width the scale stays 1.
    scale_.x = 1;
    if (const double natural = bounds().width; natural != 0) {
        scale_.x = in_width / natural;
    }
}

void display_object::set_height(double in_height) {
    scale_.y = 1;
    if (const double natural = bounds().height; natural != 0) {
        scale_.y = in_height / natural;
    }
}

void display_object::remove_from_parent(bool in_dispose) {
    if (parent_) {
        parent_->remove_child(this);
    }
    if (in_dispose) {
        dispose();
    }
}

matrix display_object::global_transform() const {
    return parent_ ? parent_->global_transform() * transform() : transform();
}

point display_object::local_to_global(point in_point) const { return global_transform().apply(in_point); }

point display_object::global_to_local(point in_point) const { return global_transform().inverted().apply(in_point); }

matrix display_object::transform_turned_or_pivoted(const matrix& in_map) const {
    const point origin = in_map.apply(position_);
    matrix result{
        in_map.a * scale_.x, in_map.b * scale_.x, in_map.c * scale_.y, in_map.d * scale_.y, origin.x, origin.y};
    const double rotation = this->rotation();
    const point pivot = this->pivot();
    if (rotation != 0) result = in_map * matrix::compose(position_, scale_, rotation);
    if (pivot == point{}) return result;
    // Shifts the origin so that the pivot lands on the position: under the identity, with scale 2,
    // position 100 and pivot 10, tx becomes 100 - 20 = 80, and 80 + 2 * 10 is 100 again.
    result.tx -= result.a * pivot.x + result.c * pivot.y;
    result.ty -= result.b * pivot.x + result.d * pivot.y;
    return result;
}

rect display_object::bounds_under(const matrix& in_map) const {
    return content_bounds(in_map).value_or(rect{in_map.tx, in_map.ty, 0, 0});
}

display_object* display_object::hit_test(point in_point) {
    // Opacity is not asked here, so a touch catcher at alpha 0 can still be hit.
    if (!visible_ || !touchable_ || (mask() && !mask()->contains(in_point))) {
        return nullptr;
    }
    return hit_content(in_point);
}

display_object* display_object::hit_content(point in_point) {
    // Edges count as inside, so without the emptiness test a box of no size would be hit at its
    // corner.
    const rect box = local_bounds();
    return !box.is_empty() && box.contains(in_point) ? this : nullptr;
}

} // namespace engine
