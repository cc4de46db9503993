#pragma once

#include "game/contents/blacksmith/equipment_picker.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {

using blacksmith::equipment_info;

/// The stat reset's picker: three lines of rules over every piece of the bag that can be rolled again, whose fifth
/// cell hands the highlighted piece over.
class equipment : public blacksmith::equipment_picker {
public:
    explicit equipment(engine::texture_atlas* in_atlas);

    /// Offers the pieces with this one, when given, first and highlighted. Always true.
    bool refresh(equipment_info* in_equipment_info);

private:
    void init() override;
};

} // namespace packbound::contents::blacksmith_stat_reset::equipment
