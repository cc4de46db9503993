/*
 * Turns the art library into bake jobs: atlases, single pictures, skeletons and bitmap fonts, and
 * one fixed font package. A job's prepare step composes the drawings into cutouts and gathers
 * their inputs; the make step it returns does the rendering, packing and encoding later. The
 * closures point into the library, which the jobs keep alive by sharing its ownership. The strings
 * that a make step returns stand in the same order as the output names in the job.
 */
#include "tools/bake/art/composer.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/art/skeletons.h"
#include "tools/bake/jobs.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr const char* FONT_PACKAGE = "font/notosans.ftswf";
// This path is the whole content of the font package, followed by a line break.
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// The measures of a bitmap font, as shares of its size.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.97;
// A space has no ink to measure, so its advance comes from here.
constexpr double BLANK_WIDTH = 0.28;
constexpr double GLYPH_OVERLAP = 0.12; // neighbours share their outlines

// Starts with a space, so that calls can be chained after a tag name or after one another.
std::string attribute(std::string_view in_name, std::string_view in_value) {
    std::string text = " " + std::string(in_name) + "=\"";
    for (const char c : in_value) text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return text + '"';
}

// A single char also lands here and is written as its code: 'A' gives 65, as the id of a font
// character needs.
std::string attribute(std::string_view in_name, double in_value) { return attribute(in_name, number_text(in_value)); }

std::string place_attributes(const cutout& in_frame) {
    return attribute("x", in_frame.x) + attribute("y", in_frame.y) + attribute("width", in_frame.width) +
           attribute("height", in_frame.height);
}

// The make step refers to in_work instead of copying it, so the library must live until it has
// run.
recipe prepare_picture(const library& in_library, const artwork& in_work) {
    const bool is_jpeg = in_work.name.ends_with(".jpg");
    cutout picture = cutout::framed(is_jpeg ? "jpg" : "png", compose(in_library, in_work).drawing, in_work.size,
                                    in_work.pixels_per_unit);
    recipe result;
    // The inputs must be gathered before the picture is moved into the closure.
    picture.add_to(result.inputs);
    result.make = [picture = std::move(picture), &in_work, is_jpeg] {
        const auto encode = is_jpeg ? &canvas::jpeg : &canvas::png;
        return std::vector{(picture.render().*encode)(in_work.size, in_work.pixels_per_unit)};
    };
    return result;
}

/// A broken frame is reported and left out, so that the screens that share the atlas still get theirs.
recipe prepare_atlas(const library& in_library, const atlas_plan& in_atlas, report& in_report) {
    recipe result;
    std::vector<cutout> frames;
    for (const auto& entry : in_atlas.frames) {
        const artwork& work = entry.second;
        // A throw from compose comes before push_back changes anything, so a failed frame leaves
        // neither a cutout nor inputs behind.
        in_report.attempt(work.source->where, [&] {
            frames.push_back(
                cutout::framed(work.name, compose(in_library, work).drawing, work.size, in_atlas.pixels_per_unit));
            frames.back().add_to(result.inputs);
        });
    }
    result.make = [frames = std::move(frames), density = in_atlas.pixels_per_unit]() mutable {
        // Packing comes first, because the lines below write the place that each cutout has on the
        // page.
        const std::string page = pack_page(frames, density);
        std::string xml = "<TextureAtlas" + attribute("ppu", density) + ">\n";
        for (const cutout& each : frames) {
            xml += "<SubTexture" + attribute("name", each.name) + place_attributes(each) +
                   attribute("w", each.area.width()) + attribute("h", each.area.height()) + "/>\n";
        }
        // Three results for three names: the xml, the png and the packed path, of which the last
        // two hold the same page.
        return std::vector{xml + "</TextureAtlas>\n", page, page};
    };
    return result;
}

// All measures are in pixels. A glyph height of 20 units at 1.5 pixels per unit gives size 30, so
// lineHeight 36 and base 29.
std::string font_xml(const artwork& in_font, const std::vector<cutout>& in_glyphs) {
    const double density = in_font.pixels_per_unit;
    const double size = in_font.size.y * density;
    std::string xml = "<font>\n<info" + attribute("face", in_font.name) + attribute("size", std::round(size)) +
                      "/>\n<common" + attribute("lineHeight", std::round(size * LINE_HEIGHT)) +
                      attribute("base", std::round(size * BASELINE)) + "/>\n<chars>\n";
    for (const cutout& each : in_glyphs) {
        // At size 30 a space advances 8.4 pixels and a glyph 20 pixels wide 20 - 3.6 = 16.4,
        // rounded below to 8 and 16.
        const double advance = each.name == " " ? size * BLANK_WIDTH : each.width - size * GLYPH_OVERLAP;
        // The origin of a glyph's drawing lies on the middle of the line: at size 30 and 1.5
        // pixels per unit, a top of -10 units gives 18 - 15 = 3. Half the overlap is taken off on
        // the left.
        xml += "<char" + attribute("id", each.name[0]) + place_attributes(each) +
               attribute("xoffset", std::round(-size * GLYPH_OVERLAP / 2)) +
               attribute("yoffset", std::round(size * LINE_HEIGHT / 2 + each.area.top * density)) +
               attribute("xadvance", std::round(advance)) + "/>\n";
    }
    return xml + "</chars>\n</font>\n";
}

recipe prepare_font(const library& in_library, const font_plan& in_font) {
    recipe result;
    // The name is written into the xml as the face, so it counts as an input besides the glyphs.
    result.inputs.add(in_font.glyph.name);
    std::vector<cutout> glyphs;
    for (const char character : in_font.characters) {
        // Where char is signed, bytes above 127 are negative and would pass this test without the
        // cast. One such byte fails the whole font, not just its glyph.
        if (static_cast<unsigned char>(character) > '~') fail("a bitmap font holds only ASCII");
        artwork work = in_font.glyph;
        // The shared glyph drawing learns from the variable glyph which character to draw.
        work.variables = with_variables(work.variables, {{"glyph", {character}}});
        // A space is kept as an empty drawing, so that it still gets an entry with an advance.
        const node drawing = character == ' ' ? node{} : compose(in_library, work).drawing;
        glyphs.push_back(cutout::trimmed({character}, drawing, work.pixels_per_unit));
        glyphs.back().add_to(result.inputs);
    }
    result.make = [glyphs = std::move(glyphs), &in_font]() mutable {
        const std::string page = pack_page(glyphs, in_font.glyph.pixels_per_unit);
        return std::vector{font_xml(in_font.glyph, glyphs), page};
    };
    return result;
}

/// Whether two skeleton lines draw the same, whatever folder each puts its file in.
bool same_drawing(const statement& in_left, const statement& in_right) {
    // A lambda cannot name itself while its type is being deduced, so it is handed in as in_self.
    // Below the top line all words count, in their order.
    const auto same_body = [](const statement& in_a, const statement& in_b, const auto& in_self) -> bool {
        if (in_a.parts != in_b.parts || in_a.body.size() != in_b.body.size()) return false;
        for (std::size_t i = 0; i < in_a.body.size(); ++i)
            if (!in_self(in_a.body[i], in_b.body[i], in_self)) return false;
        return true;
    };
    // Fewer than two words would put begin() + 2 past the end.
    if (in_left.parts.size() < 2 || in_left.parts.size() != in_right.parts.size() ||
        in_left.body.size() != in_right.body.size())
        return false;
    // Skips the keyword and the name: 'skeleton a/s ppu=2' and 'skeleton b/s ppu=2' agree here,
    // while another ppu would not.
    if (!std::equal(in_left.parts.begin() + 2, in_left.parts.end(), in_right.parts.begin() + 2)) return false;
    for (std::size_t i = 0; i < in_left.body.size(); ++i)
        if (!same_body(in_left.body[i], in_right.body[i], same_body)) return false;
    return true;
}

} // namespace

void add_art_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report) {
    // Each closure below that points into the library also holds a copy of this pointer, which
    // keeps those references valid after this function returns.
    const auto art = std::make_shared<const library>(in_folder, in_report);
    for (const auto& [name, atlas] : art->atlases) {
        // The job is placed at the first frame, so an atlas without frames has nothing to point
        // at.
        if (atlas.frames.empty()) continue;
        out_jobs.push_back({atlas.frames.begin()->second.source->where,
                            {name + ".xml", name + ".png", atlas.packed_path},
                            [art, plan = &atlas, &in_report] { return prepare_atlas(*art, *plan, in_report); }});
    }
    for (const artwork& work : art->pictures) {
        out_jobs.push_back({work.source->where, {work.name}, [art, &work] { return prepare_picture(*art, work); }});
    }
    // The game caches skeletons by file name alone, so one name may only stand for one drawing.
    std::map<std::string, const statement*> skeleton_names;
    for (const artwork& work : art->skeletons) {
        in_report.attempt(work.source->where, [&] {
            // For a name already taken, emplace changes nothing and returns the earlier entry, so
            // later lines are compared with the first one.
            const auto [earlier, is_new] = skeleton_names.emplace(fs::path(work.name).stem().string(), work.source);
            // A clash ends this attempt before the job is added; the earlier skeleton keeps its
            // job.
            if (!is_new && !same_drawing(*earlier->second, *work.source))
                fail("the skeleton name '" + earlier->first + "' is already used at " + earlier->second->where.text());
            out_jobs.push_back(
                {work.source->where, {work.name}, [art, &work] { return prepare_skeleton(*art, work); }});
        });
    }
    for (const font_plan& font : art->fonts) {
        const std::string base = "font/" + font.glyph.name;
        out_jobs.push_back({font.glyph.source->where, {base + ".fnt", base + ".png"}, [art, &font] {
                                return prepare_font(*art, font);
                            }});
    }
    out_jobs.push_back(ready_job({in_folder.string(), 1}, FONT_PACKAGE, std::string(SYSTEM_FONT) + "\n"));
}

} // namespace bake
