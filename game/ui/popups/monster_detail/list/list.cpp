#include "game/ui/popups/monster_detail/list/list.h"

#include "game/logic/enums.h"
#include "game/ui/popups/monster_detail/list/item.h"

namespace packbound::ui::popups::monster_detail::list {
namespace {

constexpr double ROW_GAP = 110;
constexpr int POOL_ROWS = 4;
// The rows stand at the foot of the strip, so that each monster has the room above its row.
constexpr double ROW_FOOT_GAP = 20;

} // namespace

list::list(const engine::rect& in_box)
    : list_view(in_box,
                {.axis = list_axis::horizontal,
                 .item_width = item::WIDTH,
                 .item_height = item::HEIGHT,
                 .gap_h = ROW_GAP,
                 .start_x = (enums::WIDTH() - item::WIDTH) / 2,
                 .start_y = in_box.height - item::HEIGHT - ROW_FOOT_GAP,
                 .pool_lines = POOL_ROWS,
                 // The popup turns the scrolling on once it is shown.
                 .starts_scrolling = false},
                [this] { return engine::ref<row_layer>(engine::make<item>(atlas_.get())); }) {}

bool list::make(engine::texture_atlas* in_atlas, const std::vector<obj::unit_index_lv_data>* in_records) {
    if (!in_records) return false;
    atlas_ = in_atlas;
    make_list_fed(
        [this, in_records](const std::function<void(const obj::unit_index_lv_data&)>& in_fill_row) {
            for (const obj::unit_index_lv_data& record : *in_records) in_fill_row(record);
            // Every row marks its chain once the strip holds its records.
            for (int at = 0; at < std::ssize(records()); ++at)
                if (auto* const row = static_cast<item*>(row_at(at))) row->refresh_chain();
        },
        false, in_atlas);
    return !in_records->empty();
}

} // namespace packbound::ui::popups::monster_detail::list
