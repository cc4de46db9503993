#pragma once

#include <string>

/// Which font each kind of text uses. A bitmap font is built when it is first asked for; its name is empty if it cannot
/// be.
namespace packbound::font_finder {

std::string string_font_vexel();
inline std::string title_font_vexel() { return string_font_vexel(); }
inline std::string number_font_vexel() { return string_font_vexel(); }
std::string name_font_vexel();

/// Stage, floor and act labels: digits, capitals and some punctuation.
std::string floor_font();
/// Cooltimes and gold gains.
std::string bitmap_number_font();
/// Damage, buff and reward numbers.
std::string bitmap_number_bold_font();
std::string bitmap_arial_font();

} // namespace packbound::font_finder
