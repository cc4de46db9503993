#pragma once

#include "tools/bake/source.h"

namespace bake {

enum class sheet_kind {
    contact, ///< the frames, pictures and skeletons whose paths contain one of the words
    strip,   ///< each animation of those skeletons, moment by moment
    sketch,  ///< the words themselves, as drawing statements
};

/// A labelled overview for the artist's eyes, as a PNG. A word `zoom=N` sets the pixels per unit.
std::string draw_sheet(const fs::path& in_art, sheet_kind in_kind, words in_words, report& in_report);

} // namespace bake
