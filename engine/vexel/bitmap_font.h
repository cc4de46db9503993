#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/vexel/texture.h"

namespace engine {

// A font whose glyphs are regions of a picture. Register it with `fonts` to use it by name.
class bitmap_font : public object {
public:
    // One character; lengths are in ems, from the pen at the top of the line.
    struct glyph {
        rect source;
        rect box;
        double advance = 0;
    };

    // From a picture and its XML glyph description. Null, and a reported problem, when that cannot be read.
    static bitmap_font* from_xml(texture* in_picture, std::string_view in_xml);

    // The face name in the description.
    const std::string& name() const { return name_; }
    // The height of a line, in ems.
    double line_height() const { return line_height_; }
    // A character's glyph, or null.
    const glyph* find(char32_t in_character) const;
    // The picture that holds the glyphs.
    texture* picture() const { return picture_.get(); }

private:
    std::string name_;
    double line_height_ = 1;
    ref<texture> picture_;
    std::map<char32_t, glyph> glyphs_;
};

} // namespace engine
