#include "engine/vexel/display_object.h"

#include "engine/vexel/container.h"

namespace engine {
namespace {

// Follows construction and destruction only, so it needs no reset between games.
int live_nodes = 0;

} // namespace

display_object::display_object() { ++live_nodes; }

display_object::~display_object() { --live_nodes; }

int display_object::live_count() { return live_nodes; }

void display_object::on_dispose() {
    remove_from_parent();
    event_dispatcher::on_dispose();
}

void display_object::center_pivot() { pivot_ = local_bounds().center(); }

double display_object::width() const { return bounds().width; }

double display_object::height() const { return bounds().height; }

void display_object::set_width(double in_width) {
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

rect display_object::bounds_under(const matrix& in_map) const {
    return content_bounds(in_map).value_or(rect{in_map.tx, in_map.ty, 0, 0});
}

display_object* display_object::hit_test(point in_point) {
    if (!visible_ || !touchable_ || (mask_ && !mask_->contains(in_point))) {
        return nullptr;
    }
    return hit_content(in_point);
}

display_object* display_object::hit_content(point in_point) {
    const rect box = local_bounds();
    return !box.is_empty() && box.contains(in_point) ? this : nullptr;
}

} // namespace engine
