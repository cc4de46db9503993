/*
 * Parses an XML frame list into textures that share the picture's sheet, and finds them by name or
 * prefix. from_xml() passes each entry to add_texture(), and the lookups read the same sorted map,
 * where names with a common prefix lie next to each other. The get functions report a failed
 * lookup; find_texture() stays silent.
 */
#include "engine/vexel/texture_atlas.h"

#include <pugixml.hpp>

#include "engine/runtime/log.h"

namespace engine {

texture_atlas* texture_atlas::from_xml(texture* in_picture, std::string_view in_xml) {
    if (!in_picture) {
        return nullptr;
    }
    pugi::xml_document document;
    const bool parsed = document.load_buffer(in_xml.data(), in_xml.size());
    const pugi::xml_node list = document.child("TextureAtlas");
    const double density = list.attribute("ppu").as_double(1);
    // pugixml answers reads on a missing node with the default, so these checks can wait until
    // after the reads.
    if (!parsed || !list || density <= 0) {
        report_problem("corrupt frame list: " + in_picture->name());
        return nullptr;
    }
    const auto atlas = make<texture_atlas>(in_picture->name());
    for (const pugi::xml_node frame : list.children("SubTexture")) {
        const auto number = [&frame](const char* in_key) { return frame.attribute(in_key).as_double(); };
        const rect source{number("x"), number("y"), number("width"), number("height")};
        // Without "w" or "h" the size follows from the density: 100 pixels at a "ppu" of 2 are 50
        // units.
        const point size{frame.attribute("w").as_double(source.width / density),
                         frame.attribute("h").as_double(source.height / density)};
        const std::string name = frame.attribute("name").as_string();
        // A later entry with the same name replaces the earlier one.
        atlas->add_texture(name, make<texture>(in_picture->sheet(), source, size, name));
    }
    return atlas;
}

void texture_atlas::on_dispose() { frames_.clear(); }

texture* texture_atlas::find_texture(std::string_view in_name) const {
    const auto found = frames_.find(in_name);
    return found == frames_.end() ? nullptr : found->second.get();
}

texture* texture_atlas::get_texture(std::string_view in_name) const {
    texture* frame = find_texture(in_name);
    if (!frame) {
        report_missing(in_name);
    }
    return frame;
}

std::vector<texture*> texture_atlas::get_textures(std::string_view in_prefix) const {
    std::vector<texture*> run;
    for (auto at = frames_.lower_bound(in_prefix); at != frames_.end() && at->first.starts_with(in_prefix); ++at) {
        run.push_back(at->second.get());
    }
    if (run.empty()) {
        report_missing(in_prefix);
    }
    // Shorter names first puts "coin10" after "coin9".
    std::stable_sort(run.begin(), run.end(), [](const texture* in_left, const texture* in_right) {
        // Equal lengths keep the map's alphabetical order because the sort is stable: coin1,
        // coin10, coin2 becomes coin1, coin2, coin10. The length is that of the texture's own
        // name, not of the map's key.
        return in_left->name().size() < in_right->name().size();
    });
    return run;
}

void texture_atlas::add_texture(std::string in_name, texture* in_frame) { frames_[std::move(in_name)] = in_frame; }

void texture_atlas::report_missing(std::string_view in_name) const {
    report_problem("missing frame: " + std::string(in_name) + " in " + name_);
}

} // namespace engine
