#pragma once

#include <optional>

#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/vexel/geometry.h"
#include "engine/vexel/text_format.h"
#include "game/ui/theme.h"

#include <span>

namespace engine {
class container;
class image;
class text_field;
} // namespace engine

namespace packbound {

/// Words laid over a picture of the story, or over a note.
struct story_text {
    /// Stands in place of a text id for a row of dots, which is the same in every language.
    static constexpr int SILENCE = -1;

    struct look {
        theme::color color = theme::BLACK;
        text_align_enum halign = text_align_enum::LEFT;
        text_align_enum valign = text_align_enum::TOP;
        /// Clockwise about the box's top-left corner.
        double degrees = 0;
        std::optional<theme::color> outline;
        double leading = 0;
    };

    int id;
    engine::rect box;
    double size;
    look style = {};
};

/// A text of one page. Scenes count from 1 and pages from 0.
struct story_page_text {
    int scene;
    int page;
    story_text text;
};

std::span<const story_page_text> story_page_texts();

/// Lays one text over a page or a note, in the current language.
engine::text_field* add_story_text(engine::container* in_parent, const story_text& in_text);

/// The all but clear black sheet under a book's page or a note, drawn from the shared white picture; it gives its
/// parent the size of the box.
engine::image* add_story_sheet(engine::container* in_parent, const engine::rect& in_box);

} // namespace packbound
