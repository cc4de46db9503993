#pragma once

#include "game/ui/vexel/list/list.h"
#include "game/ui/vexel/list/list_item.h"

#include <vector>

namespace packbound::ui::vexel::list {

/// The tests' look at the rows that a list has made.
struct list_probe {
    /// The atlas that each row holding a record was made with, in record order.
    static std::vector<const engine::texture_atlas*> row_atlases(const list* in_list) {
        std::vector<const engine::texture_atlas*> atlases;
        if (!in_list) return atlases;
        for (unsigned at = 0; at < in_list->info_index_; ++at)
            if (const list_item* const row = in_list->get_item(static_cast<int>(at)))
                atlases.push_back(row->atlas_.get());
        return atlases;
    }
};

} // namespace packbound::ui::vexel::list
