/*
 * Builds a font from an XML description, dividing its pixel lengths by the font size to get ems,
 * so that text of any size can use them. Only the source regions stay in pixels.
 */
#include "engine/vexel/bitmap_font.h"

#include <pugixml.hpp>

#include "engine/runtime/log.h"

namespace engine {

bitmap_font* bitmap_font::from_xml(texture* in_picture, std::string_view in_xml) {
    if (!in_picture) {
        return nullptr;
    }
    pugi::xml_document document;
    const bool parsed = document.load_buffer(in_xml.data(), in_xml.size());
    const pugi::xml_node description = document.child("font");
    const double em = description.child("info").attribute("size").as_double();
    // A missing `size` reads as 0, so this also catches well-formed XML of another kind and keeps
    // the divisions below from dividing by zero.
    if (!parsed || em <= 0) {
        report_problem("corrupt glyph description: " + in_picture->name());
        return nullptr;
    }
    const auto font = make<bitmap_font>();
    font->name_ = description.child("info").attribute("face").as_string();
    // A size of 50 and a `lineHeight` of 60 give 1.2; without the attribute the result is 1.
    font->line_height_ = description.child("common").attribute("lineHeight").as_double(em) / em;
    font->picture_ = in_picture;
    for (const pugi::xml_node entry : description.child("chars").children("char")) {
        const auto pixels = [&entry](const char* in_key) { return entry.attribute(in_key).as_double(); };
        const rect source{pixels("x"), pixels("y"), pixels("width"), pixels("height")};
        const rect box{pixels("xoffset") / em, pixels("yoffset") / em, source.width / em, source.height / em};
        // A repeated id overwrites the earlier glyph.
        font->glyphs_[entry.attribute("id").as_uint()] = {source, box, pixels("xadvance") / em};
    }
    return font;
}

const bitmap_font::glyph* bitmap_font::find(char32_t in_character) const {
    const auto found = glyphs_.find(in_character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

} // namespace engine
