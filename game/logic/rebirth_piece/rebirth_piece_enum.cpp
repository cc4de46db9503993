/*
 * Answers questions about a piece kind from one constant table, whose row number is the kind's
 * TYPE_* value, so the rows must keep the order of those constants. The three public lookups share
 * one bounds-checked row fetch and differ only in the field they return.
 */
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"

#include <array>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/util/lists.h"
#include "game/obj/unit/stat/stat_enum.h"

namespace packbound::logic::rebirth_piece {
namespace {

// The defaults double as the answer for an unknown kind: no stat and two empty names.
struct kind {
    int stat_index = -1;
    std::string_view texture;
    std::string_view deco_texture;
};

/// By type.
constexpr std::array<kind, 5> KINDS{{
    {obj::stat_enum::INDEX_ATTACK, embed_image_common_name::rebirth_piece_blue, "blue"},
    {obj::stat_enum::INDEX_DEFENCE, embed_image_common_name::rebirth_piece_green, "green"},
    {obj::stat_enum::INDEX_HP, embed_image_common_name::rebirth_piece_pink, "red"},
    {-1, embed_image_common_name::rebirth_piece_yellow, "yellow"},
    {obj::stat_enum::INDEX_MP, "", ""},
}};

// Type 2 gives the HP row; type 5 or -1 lies outside the five rows and gives a default row instead
// of reading past the table.
kind kind_of(int in_type) { return lists::at(KINDS, in_type) ? KINDS[in_type] : kind(); }

} // namespace

int rebirth_piece_enum::convert_to_stat_index(int in_type) { return kind_of(in_type).stat_index; }

std::string_view rebirth_piece_enum::get_tex_name(int in_type) { return kind_of(in_type).texture; }

std::string_view rebirth_piece_enum::get_deco_tex_name(int in_type) { return kind_of(in_type).deco_texture; }

} // namespace packbound::logic::rebirth_piece
