#pragma once

#include "game/contents/blacksmith_stat_reset/equipment/list/list.h"
#include "game/ui/common/txt_multiline.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {

using blacksmith::equipment_info;

/// What the stat reset's picker keeps: its rules, the grid and the screen's atlas.
struct equipment_fields {
    /// The grid's area, in the picker.
    static constexpr engine::rect LIST_AREA{36, 125, 595, 358};

    engine::ref<txt_multiline> txt_help_;
    engine::ref<list::list> list_obj_;
    /// The screen's, which frees it.
    engine::ref<engine::texture_atlas> atlas_;
};

/// The stat reset's picker: three lines of rules over every piece of the bag that can be rolled again, whose fifth
/// cell hands the highlighted piece over.
class equipment : public blacksmith::equipment_picker_of<equipment_fields> {
public:
    static constexpr engine::event<equipment_info*> EVENT_SELECT = list::list::EVENT_SELECT;
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK = list::list::EVENT_SELECT_OK;

    explicit equipment(engine::texture_atlas* in_atlas);

    /// Offers the pieces with this one, when given, first and highlighted; nothing changes before the grid is built
    /// or without an atlas. Always true.
    bool refresh(equipment_info* in_equipment_info);

private:
    /// The rules, then the grid once it no longer hears of it, then the atlas.
    void on_dispose() override;
};

} // namespace packbound::contents::blacksmith_stat_reset::equipment
