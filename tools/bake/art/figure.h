#pragma once

#include "tools/bake/art/geometry.h"
#include "tools/bake/art/palette.h"
#include "tools/bake/oven.h"

namespace bake {

/// An outline and how it is painted.
struct shape {
    path outline;
    std::optional<gradient> fill;
    gradient line{INK, INK};
    double line_width = 0;
    double tube_width = 0;
    double direction = 0;
    bool radial = false;
    bool shaded = false;
    bool line_behind = false; ///< for letters, whose contours overlap

    /// Widths in units under that magnification. Ink grows more slowly than the drawing, so large art stays fine.
    double line_width_at(double in_magnification) const;
    double reach_at(double in_magnification) const;
};

struct joint {
    std::string name;
    point pivot;
    bool hidden = false;
};

/// A piece of a drawing: a shape that clips its children, a bone, or a plain group.
struct node {
    matrix transform;
    double opacity = 1;
    std::optional<shape> form;
    std::optional<joint> bone;
    std::vector<node> children;
    double layer = 0; ///< siblings are drawn from low to high

    bool is_seen() const { return opacity > 0 && !(bone && bone->hidden); }
};

box bounds_of(const node& in_node, const matrix& in_outer = {});
void add_to_digest(const node& in_node, digest& out_digest);

/// One property of one bone over an animation. Key times run from 0 to 1.
struct track {
    std::string bone;
    std::string property;
    std::string ease = "smooth";
    std::vector<point> keys;

    double value_at(double in_fraction) const;
};

struct animation {
    std::string name;
    double seconds = 1;
    bool loop = false;
    std::vector<track> tracks;
};

/// A picture that the game can swap onto a bone.
struct spare_part {
    std::string name;
    std::string bone;
    node drawing;
};

/// What a block of art statements comes to.
struct figure {
    node drawing;
    std::vector<animation> animations;
    std::vector<spare_part> parts;
    std::vector<spare_part> skins; ///< parts that are the whole figure drawn anew, on the same bones
};

} // namespace bake
