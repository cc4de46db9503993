/*
 * Supplies the faces for text and raises a revision whenever laid-out text may be outdated. The
 * vector face is opened from a path and an index: set_language drops it for face() to reopen
 * later, while register_package opens the new one at once to test it. A reference from face()
 * therefore lasts only until one of them replaces the face.
 */
#include "engine/vexel/fonts.h"

#include "engine/runtime/log.h"
#include "engine/vexel/text/vector_face.h"

namespace engine {
namespace {

constexpr const char* SYSTEM_FACE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The order of the faces in that collection.
constexpr std::string_view FACE_LANGUAGES[] = {"ja", "ko", "zh-CN", "zh-TW"};

} // namespace

fonts::fonts() : face_path_(SYSTEM_FACE) {}

fonts::~fonts() = default;

bool fonts::register_package(std::string_view in_bytes) {
    // The first line of the bytes is the font's path; without a line break, all of them are.
    std::string path(in_bytes.substr(0, in_bytes.find_first_of("\r\n")));
    auto opened = std::make_unique<vector_face>(path, face_index_);
    // The caller says so in its own trace.
    if (!opened->is_open()) return false;
    face_path_ = std::move(path);
    face_ = std::move(opened);
    ++revision_;
    return true;
}

void fonts::set_language(std::string_view in_language) {
    const auto* found = std::find(std::begin(FACE_LANGUAGES), std::end(FACE_LANGUAGES), in_language);
    const int index = found == std::end(FACE_LANGUAGES) ? 0 : static_cast<int>(found - FACE_LANGUAGES);
    if (index != face_index_) {
        face_index_ = index;
        face_.reset();
        ++revision_;
    }
}

void fonts::register_bitmap_font(bitmap_font* in_font) {
    if (find_bitmap_font(in_font->name()) != in_font) {
        bitmap_fonts_[in_font->name()] = in_font;
        ++revision_;
    }
}

bitmap_font* fonts::find_bitmap_font(std::string_view in_name) const {
    const auto found = bitmap_fonts_.find(in_name);
    return found == bitmap_fonts_.end() ? nullptr : found->second.get();
}

vector_face& fonts::face() {
    if (!face_) {
        face_ = std::make_unique<vector_face>(face_path_, face_index_);
        if (!face_->is_open()) {
            // The unopened face is kept, so later calls do not report it again.
            report_problem("missing font: " + face_path_);
        }
    }
    return *face_;
}

} // namespace engine
