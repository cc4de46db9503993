#pragma once

#include <vector>

#include "engine/vexel/texture_atlas.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups::monster_detail::list {

/// The strip of monsters, one row centred on the screen at a time.
class list : public list_view<obj::unit_index_lv_data> {
public:
    /// The strip's area within its parent.
    explicit list(const engine::rect& in_box);

    /// Shows the monsters with the popup's pictures; false without any, and an empty list empties the strip.
    bool make(engine::texture_atlas* in_atlas, const std::vector<obj::unit_index_lv_data>* in_records);

private:
    engine::ref<engine::texture_atlas> atlas_;
};

} // namespace packbound::ui::popups::monster_detail::list
