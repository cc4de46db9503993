/*
 * Builds the game's bitmap fonts from shipped pairs of a picture and a glyph file, and answers
 * which font name a kind of text uses. A bitmap name is asked of a getter, which goes through
 * `registered` to build or reuse the font and register it with the engine, and is then read off
 * the font. Vector names come from `font_manager`, so they are empty until its `init` has run.
 */
#include "game/common_lib/font/font_finder.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/vexel/fonts.h"
#include "engine/vexel/image.h"
#include "game/common_lib/font/font_manager.h"
#include "game/ui/util/util.h"

namespace packbound {
namespace {

/// The picture of a pair as the application ships it, on no screen; null when it cannot be read.
engine::image* shipped_picture(const std::string& in_path) {
    const auto bytes = engine::read_file(engine::asset_path(in_path));
    if (!bytes) {
        engine::report_problem("missing file: " + in_path);
        return nullptr;
    }
    engine::texture* const pixels = engine::texture::from_bytes(*bytes, in_path);
    return pixels ? engine::make<engine::image>(pixels) : nullptr;
}

engine::bitmap_font* build_bitmap_font(const std::string& in_name) {
    // For "font_floor" the base is "font/font_floor", so the pair read is "font/font_floor.png"
    // and "font/font_floor.fnt".
    const std::string base = "font/" + in_name;
    engine::image* const picture = shipped_picture(base + ".png");
    // This reference keeps the texture alive while the picture is cleared below. A null picture
    // gives a null sheet, so one test covers both a missing file and one that cannot be decoded.
    const engine::ref<engine::texture> sheet = picture ? picture->get_texture() : nullptr;
    if (!sheet) return nullptr;
    // Only the texture stays: the picture's pixels go before the glyphs are read.
    ui::util::util::clear_bitmap(picture, {}, true);
    const auto glyphs = engine::read_file(engine::asset_path(base + ".fnt"));
    if (!glyphs) {
        engine::report_problem("missing file: " + base + ".fnt");
        return nullptr;
    }
    return engine::bitmap_font::from_xml(sheet, *glyphs);
}

// The field is taken by reference so that a new font is owned by the singleton; callers get a
// plain pointer.
engine::bitmap_font* registered(engine::ref<engine::bitmap_font>& in_field, const std::string& in_name) {
    if (!in_field) in_field = build_bitmap_font(in_name);
    if (in_field) engine::fonts::getInstance().register_bitmap_font(in_field);
    return in_field;
}

std::string name_of(const engine::bitmap_font* in_font) { return in_font ? in_font->name() : std::string(); }

} // namespace

engine::bitmap_font* bitmap_font_vexel::get_font() { return registered(font_, "font_arial"); }
engine::bitmap_font* bitmap_font_vexel::get_number_font() { return registered(font_number_, "font_number"); }
engine::bitmap_font* bitmap_font_vexel::get_number_bold_font() {
    return registered(font_number_bold_, "font_number_bold");
}
engine::bitmap_font* bitmap_font_vexel::get_floor_font() { return registered(font_floor_, "font_floor"); }

} // namespace packbound

namespace packbound {

std::string font_finder::string_font_vexel() {
    const font_manager& names = font_manager::getInstance();
    // Before `font_manager::init` both types are unnamed, so the fallback returns an empty string
    // too.
    const std::string name = names.get_font_name(font_manager::TYPE_NOTOSANS);
    return name.empty() ? names.get_font_name(font_manager::TYPE_ARIAL) : name;
}
std::string font_finder::name_font_vexel() {
    return font_manager::getInstance().get_font_name(font_manager::TYPE_ARIAL);
}

std::string font_finder::floor_font() { return name_of(bitmap_font_vexel::getInstance().get_floor_font()); }
std::string font_finder::bitmap_number_font() { return name_of(bitmap_font_vexel::getInstance().get_number_font()); }
std::string font_finder::bitmap_number_bold_font() {
    return name_of(bitmap_font_vexel::getInstance().get_number_bold_font());
}

} // namespace packbound
