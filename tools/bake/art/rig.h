#pragma once

#include "tools/bake/art/figure.h"

namespace bake {

/// A figure taken apart into bones and the pictures that hang on them, all in the figure's coordinates.
class rig {
public:
    struct bone {
        joint base; ///< its pivot in the figure's coordinates
        int parent = -1;
        matrix placement; ///< from the coordinates in which its block is written
        double opacity = 1;
    };

    struct slot {
        int bone_index = 0;
        node drawing;
    };

    explicit rig(const figure& in_figure);

    /// The index of the bone, or -1.
    int find_bone(const std::string& in_name) const;
    /// The figure as a plain drawing, at that fraction of an animation.
    node pose(const std::string& in_animation, double in_fraction) const;

    std::vector<bone> bones;
    std::vector<slot> slots;
    /// Only the tracks of bones that exist, with offsets scaled and mirrored as their bones are.
    std::vector<animation> animations;

private:
    void gather(const node& in_node, const matrix& in_outer, double in_opacity, int in_bone);
    animation adapted(animation in_animation) const;
};

} // namespace bake
