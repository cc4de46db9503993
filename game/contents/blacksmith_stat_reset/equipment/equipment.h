#pragma once

#include "game/contents/blacksmith_stat_reset/equipment/list/list.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {

using blacksmith::equipment_info;

/// The stat reset's picker: three lines of rules over every piece of the bag that can be rolled again, whose fifth
/// cell hands the highlighted piece over.
class equipment : public blacksmith::equipment_picker {
public:
    explicit equipment(engine::texture_atlas* in_atlas);

    static constexpr engine::event<equipment_info*> EVENT_SELECT = equipment_picker::EVENT_SELECT;
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK = equipment_picker::EVENT_SELECT_OK;

    /// Offers the pieces with this one, when given, first and highlighted; nothing changes before the grid is built
    /// or without an atlas. Always true.
    bool refresh(equipment_info* in_equipment_info);

protected:
    engine::ref<blacksmith::picker_grid> make_list(const engine::rect& in_viewport) override {
        return engine::make<list::list>(in_viewport, this);
    }
};

} // namespace packbound::contents::blacksmith_stat_reset::equipment
