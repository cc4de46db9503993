#pragma once

#include "engine/vexel/text_field.h"

namespace packbound {

/// The words of text alignment, which screens pass as they are. It stands for the text format's own alignment and
/// turns into it wherever a format takes one.
class text_align_enum {
public:
    static const text_align_enum LEFT;
    static const text_align_enum CENTER;
    static const text_align_enum RIGHT;
    static const text_align_enum TOP;
    static const text_align_enum BOTTOM;

    constexpr text_align_enum(engine::text_align in_align) : align_(in_align) {}
    constexpr operator engine::text_align() const { return align_; }

private:
    engine::text_align align_;
};

inline constexpr text_align_enum text_align_enum::LEFT{engine::text_align::left};
inline constexpr text_align_enum text_align_enum::CENTER{engine::text_align::center};
inline constexpr text_align_enum text_align_enum::RIGHT{engine::text_align::right};
inline constexpr text_align_enum text_align_enum::TOP{engine::text_align::top};
inline constexpr text_align_enum text_align_enum::BOTTOM{engine::text_align::bottom};

} // namespace packbound
