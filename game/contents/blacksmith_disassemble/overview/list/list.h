#pragma once

#include "game/ui/screen.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_disassemble {

using logic::equipment::info::equipment_info;

namespace overview {

namespace list {

/// The picked pieces, the most recent first, each in a row with its picture, name and first four stats.
class list : public list_view<engine::ref<equipment_info>> {
public:
    /// Joins its panel before its rows and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_area, const list_layout& in_layout, engine::container* in_panel);

    /// From the top; false, the list empty, for no selection or an empty one.
    bool make(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>* in_selection);
};

} // namespace list

} // namespace overview
} // namespace packbound::contents::blacksmith_disassemble
