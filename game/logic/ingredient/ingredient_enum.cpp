/*
 * Keeps the texture, the decoration texture and the name of each ingredient type in one constant
 * table, which three lookups read after checking the type against its bounds.
 */
#include "game/logic/ingredient/ingredient_enum.h"

#include <array>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::ingredient::ingredient_enum {

namespace {

// Rows are found by position, so they must follow the TYPE_* values: type 2, TYPE_B, reads the
// third row.
struct look {
    std::string_view texture;
    std::string_view deco_texture;
    int name;
};

/// By type.
constexpr std::array<look, 4> LOOKS{{
    {embed_image_common_name::ingredient_stone, "type_d", lang_enum::TXT_INGREDIENT_TYPE_D},
    {embed_image_common_name::ingredient_tear, "type_c", lang_enum::TXT_INGREDIENT_TYPE_C},
    {embed_image_common_name::ingredient_cube, "type_b", lang_enum::TXT_INGREDIENT_TYPE_B},
    {embed_image_common_name::ingredient_red_stone, "type_a", lang_enum::TXT_INGREDIENT_TYPE_A},
}};

} // namespace

std::string_view get_tex_name(int in_type) { return lists::at(LOOKS, in_type) ? LOOKS[in_type].texture : ""; }

std::string_view get_deco_tex_name(int in_type) { return lists::at(LOOKS, in_type) ? LOOKS[in_type].deco_texture : ""; }

// The table holds a text id, so the name is resolved at each call.
std::string get_name(int in_type) { return lists::at(LOOKS, in_type) ? lang_text(LOOKS[in_type].name) : ""; }

} // namespace packbound::logic::ingredient::ingredient_enum
