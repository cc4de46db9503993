#pragma once

#include "game/contents/blacksmith_stat_reset/equipment/list/list.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {

using blacksmith::equipment_info;

/// The stat reset's picker: three lines of rules over every piece of the bag that can be rolled again, whose fifth
/// cell hands the highlighted piece over.
class equipment : public blacksmith::equipment_picker {
public:
    explicit equipment(engine::texture_atlas* in_atlas);

    /// Offers the pieces with this one, when given, first and highlighted. Always true.
    bool refresh(equipment_info* in_equipment_info);

protected:
    engine::ref<blacksmith::forge_grid> make_list(engine::texture_atlas* in_atlas,
                                                  const engine::rect& in_viewport) override {
        return engine::make<list::list>(in_atlas, in_viewport);
    }

private:
    /// Every piece that can be rolled again, this one first.
    static std::vector<equipment_info*> get_equipment_info_vec(const equipment_info* in_current);
    void init() override;
};

} // namespace packbound::contents::blacksmith_stat_reset::equipment
