#pragma once

#include <cstdint>

/// The colours, type sizes and spacing that every screen shares.
namespace packbound::theme {

using color = std::uint32_t;

inline constexpr color WHITE = 0xFFFFFF;
inline constexpr color BLACK = 0x000000;
/// The outline of every drawing and label, and body text on paper.
inline constexpr color INK = 0x2B1D33;

// Text on paper.
inline constexpr color TEXT = INK;
inline constexpr color TEXT_MUTED = 0x7A5A3A;
inline constexpr color TEXT_GOOD = 0x2A7D36;
inline constexpr color TEXT_BAD = 0xC8323F;
inline constexpr color TEXT_ACCENT = 0x2F6FD0;

// Text on a night-blue inset, a button or the field.
inline constexpr color LIGHT = WHITE;
inline constexpr color LIGHT_MUTED = 0xCFC3EE;
inline constexpr color LIGHT_GOOD = 0x9BE35C;
inline constexpr color LIGHT_BAD = 0xFF7A66;
inline constexpr color LIGHT_GOLD = 0xFFE27A;
inline constexpr color LIGHT_BLUE = 0x6CC4FF;
inline constexpr color LIGHT_VIOLET = 0xC79BFF;
inline constexpr color LIGHT_TEAL = 0x2FD6CC;

// Grounds, for plain rectangles.
inline constexpr color NIGHT = 0x2F2649;
inline constexpr color PAPER = 0xFFF6DF;

// The colours of notices other than the plain white one.
inline constexpr color NOTICE_FAIL = 0x15ADAF;
inline constexpr color NOTICE_ALERT = 0xDF0A0B;

inline constexpr double SIZE_TITLE = 38;
inline constexpr double SIZE_HEADING = 30;
inline constexpr double SIZE_BUTTON = 28;
inline constexpr double SIZE_TAB = 26;
inline constexpr double SIZE_BODY = 24;
inline constexpr double SIZE_SMALL = 22;
inline constexpr double SIZE_CAPTION = 18;

inline constexpr double GRID = 8;
inline constexpr double GAP = 16;
inline constexpr double MARGIN = 24;
inline constexpr double MIN_TOUCH_SIZE = 64;
/// The shortest screen: a panel, with its ribbon, must fit in it.
inline constexpr double MIN_SCREEN_HEIGHT = 1024;

/// How a text looks. Texts are drawn plain; only a few words of the game carry an ink outline.
struct text_style {
    double size = SIZE_BODY;
    color fill = TEXT;
    bool is_outlined = false;
    /// Set in the title font rather than the body's.
    bool is_title_font = false;

    constexpr text_style sized(double in_size) const { return {in_size, fill, is_outlined, is_title_font}; }
    constexpr text_style colored(color in_fill) const { return {size, in_fill, is_outlined, is_title_font}; }
    constexpr text_style titled() const { return {size, fill, is_outlined, true}; }
};

inline constexpr text_style TITLE{SIZE_TITLE, LIGHT};
inline constexpr text_style BUTTON{SIZE_BUTTON, LIGHT};
inline constexpr text_style HEADING{SIZE_HEADING, TEXT};
inline constexpr text_style BODY{SIZE_BODY, TEXT};
inline constexpr text_style CAPTION{SIZE_SMALL, TEXT_MUTED};
inline constexpr text_style HEADING_LIGHT{SIZE_HEADING, LIGHT_GOLD};
inline constexpr text_style BODY_LIGHT{SIZE_BODY, LIGHT};
inline constexpr text_style CAPTION_LIGHT{SIZE_SMALL, LIGHT_MUTED};
/// Numbers and short words over pictures.
inline constexpr text_style LABEL{SIZE_BODY, LIGHT};

} // namespace packbound::theme
