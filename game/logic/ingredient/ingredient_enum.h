#pragma once

#include <string>
#include <string_view>

namespace packbound::logic::ingredient::ingredient_enum {

inline constexpr int TYPE_D = 0;
inline constexpr int TYPE_C = 1;
inline constexpr int TYPE_B = 2;
inline constexpr int TYPE_A = 3;

// Each gives the empty text for an unknown type.
std::string_view get_tex_name(int in_type);
std::string_view get_deco_tex_name(int in_type);
std::string get_name(int in_type);

} // namespace packbound::logic::ingredient::ingredient_enum
