#pragma once

#include <string>

#include "engine/runtime/singleton.h"
#include "engine/vexel/bitmap_font.h"
#include "game/common_lib/font/font_manager.h"

namespace packbound {

/// The four fonts drawn as pictures. Each is built when first asked for and registered again at every request;
/// null when its picture cannot be made, and a later request tries again.
class bitmap_font_vexel : public engine::singleton<bitmap_font_vexel> {
public:
    engine::bitmap_font* get_font();
    engine::bitmap_font* get_number_font();
    engine::bitmap_font* get_number_bold_font();
    engine::bitmap_font* get_floor_font();

private:
    engine::ref<engine::bitmap_font> font_;
    engine::ref<engine::bitmap_font> font_number_;
    engine::ref<engine::bitmap_font> font_number_bold_;
    engine::ref<engine::bitmap_font> font_floor_;
};

} // namespace packbound

namespace packbound {

/// Which font each kind of text uses, read anew at every question. A bitmap font is built when it is first asked for;
/// its name is empty if it cannot be.
class font_finder : public engine::singleton<font_finder> {
public:
    static std::string title_font_vexel() { return string_font_vexel(); }
    /// The package's face, or the device's while the first has no name.
    static std::string string_font_vexel();
    static std::string number_font_vexel() { return string_font_vexel(); }
    static std::string name_font_vexel();

    /// Stage, floor and act labels: digits, capitals and some punctuation.
    static std::string floor_font();
    /// Cooltimes and gold gains.
    static std::string bitmap_number_font();
    /// Damage, buff and reward numbers.
    static std::string bitmap_number_bold_font();

    // The same kinds for the classic text engine, as font types.
    static int string_font() { return font_manager::TYPE_NOTOSANS; }
    static int title_font() { return font_manager::TYPE_NOTOSANS; }
    static int number_font() { return font_manager::TYPE_NOTOSANS; }
    static int name_font() { return font_manager::TYPE_ARIAL; }
};

} // namespace packbound
