#pragma once

#include "tools/bake/art/geometry.h"
#include "tools/bake/art/interpreter.h"
#include "tools/bake/art/palette.h"

#include <deque>

namespace bake {

inline constexpr double DEFAULT_PIXELS_PER_UNIT = 1.5;

/// A block of statements waiting to be drawn, with the variables that surrounded it.
struct artwork {
    std::string name;
    const statement* source = nullptr;
    scope_ptr variables;
    point size{};
    double pixels_per_unit = DEFAULT_PIXELS_PER_UNIT;
};

struct atlas_plan {
    std::string packed_path;
    double pixels_per_unit = DEFAULT_PIXELS_PER_UNIT;
    std::map<std::string, artwork> frames;
};

struct font_plan {
    artwork glyph;
    std::string characters;
};

/// All art sources, read and sorted by what is to be baked from them. Nothing is drawn yet.
struct library {
    library(const fs::path& in_folder, report& in_report);

    std::deque<block> scripts;
    definitions drawings;
    palette colors;
    scope_ptr defaults;

    std::map<std::string, atlas_plan> atlases;
    std::vector<artwork> pictures;
    std::vector<artwork> skeletons;
    std::vector<font_plan> fonts;
};

} // namespace bake
