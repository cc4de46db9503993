#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vexel/geometry.h"

namespace engine {
class pixel_sheet;
}

namespace engine::kinemo {

struct picture;

// A place in the drawing order, filled by one picture of one bone.
struct slot {
    int owner = 0;
    const picture* shown = nullptr;
};

// A drawing that a bone can carry.
struct picture {
    std::string name;
    // Its pixels in the skeleton's sheet, and its place in the bone's units.
    rect source;
    rect box;
    // A skin redraws the whole figure: while a bone carries it, these slots stand in for the skeleton's own.
    std::vector<slot> skin;
};

// How a bone stands relative to its parent.
struct bone_pose {
    double x = 0;
    double y = 0;
    // In degrees, clockwise.
    double rotation = 0;
    double scale_x = 1;
    double scale_y = 1;
    double alpha = 1;
};

struct bone_data {
    std::string name;
    // Parents come before their children; -1 for none.
    int parent = -1;
    point position;
    double alpha = 1;
    bool visible = true;
    // The slot whose picture can be swapped; -1 for none.
    int first_slot = -1;
};

enum class easing { linear, smooth, in, out, step };

// The course of one property of one bone.
struct track {
    struct key {
        double time = 0;
        double value = 0;
    };

    double bone_pose::*property = nullptr;
    easing ease = easing::smooth;
    std::vector<key> keys;

    double value_at(double in_time) const;
};

struct animation {
    std::string name;
    double duration = 0;
    bool loop = false;
    // By bone.
    std::vector<std::vector<track>> tracks;

    // Overwrites the properties that it moves.
    void apply(int in_bone, double in_time, bone_pose& io_pose) const;
};

// All that a skeleton file holds.
struct rig {
    std::shared_ptr<pixel_sheet> sheet;
    std::vector<picture> pictures;
    std::vector<bone_data> bones;
    std::vector<slot> slots;
    std::vector<animation> animations;
    std::vector<std::string> animation_names;

    // Null when the bytes are no skeleton file. The name is for reports.
    static std::unique_ptr<rig> read(std::string_view in_file, const std::string& in_name);

    const picture* find_picture(std::string_view in_name) const;
    const animation* find_animation(std::string_view in_name) const;
};

} // namespace engine::kinemo
