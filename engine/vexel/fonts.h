#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/singleton.h"
#include "engine/vexel/bitmap_font.h"

namespace engine {

class vector_face;

// The faces that text fields draw with: bitmap fonts by name, and one bold vector face for every other name.
class fonts : public singleton<fonts> {
public:
    fonts();
    ~fonts();

    // Takes the vector face from the bytes of a font package; false when it names no usable face. Without one, the
    // system's Noto Sans CJK serves.
    bool register_package(std::string_view in_bytes);
    // Chooses the glyph forms: "ja", "ko", "zh-CN" or "zh-TW"; any other language gets the Japanese ones.
    void set_language(std::string_view in_language);

    // Makes a bitmap font usable under its own name, replacing any of that name.
    void register_bitmap_font(bitmap_font* in_font);
    // The bitmap font of that name, or null.
    bitmap_font* find_bitmap_font(std::string_view in_name) const;

    // The vector face, opened on first use.
    vector_face& face();
    // Rises whenever text that is already laid out may have to look different.
    int revision() const { return revision_; }

private:
    std::string face_path_;
    int face_index_ = 0;
    int revision_ = 0;
    std::unique_ptr<vector_face> face_;
    std::map<std::string, ref<bitmap_font>, std::less<>> bitmap_fonts_;
};

} // namespace engine
