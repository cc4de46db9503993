#include "game/ui/popups/result/reward_list/reward_list.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/reward_cell.h"

namespace packbound::ui::popups::result::reward_list {

namespace {

constexpr double CELL_SIZE = 103;
constexpr int COLUMNS = 2;
/// Eight lines of cells are shown in turn, however many rewards there are.
constexpr int POOL_LINES = 8;

bool has_take_form(int in_type) {
    return obj::reward_manager::is_goods_type(in_type) || in_type == obj::reward_enum::TYPE_SKILL ||
           in_type == obj::reward_enum::TYPE_ITEM || in_type == obj::reward_enum::TYPE_STORY_NOTE;
}

void show_detail(const obj::reward_data& in_reward, bool in_is_take) {
    const obj::reward_manager& rewards = obj::reward_manager::getInstance();
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT_CARD)
        rewards.show_detail_popup_equipment_card(in_reward.index(), in_is_take);
    else if (in_reward.type() == obj::reward_enum::TYPE_ITEM_CARD)
        rewards.show_detail_popup_item_card(in_reward.index(), in_is_take);
    else
        // The kinds that have a form for taking them are told which form; any other gets its attached record.
        rewards.show_detail_popup(
            in_reward.type(), in_reward.index(), in_reward.value(),
            has_take_form(in_reward.type()) || !in_reward.additional_data()
                ? obj::reward_manager::detail_additional{in_is_take && has_take_form(in_reward.type())}
                : obj::reward_manager::detail_additional{in_reward.additional_data()});
}

/// One reward of the grid.
class item : public list_row<obj::reward_data> {
public:
    item(engine::texture* in_background, bool in_is_success_result) {
        const auto open = [this, in_is_success_result] {
            game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
            play_click();
            show_detail(info(), in_is_success_result);
        };
        cell_ = add_child(engine::make<reward_cell>(in_background, unless_dragged({this, open}), true));
    }

    void refresh() override { cell_->set_reward(info()); }

private:
    engine::ref<reward_cell> cell_;
};

} // namespace

list::list(engine::rect in_area, reward_list* in_owner, bool in_is_success_result)
    : list_view(
          in_area,
          {.item_width = CELL_SIZE,
           .item_height = CELL_SIZE,
           .line_length = COLUMNS,
           .pool_lines = POOL_LINES,
           .starts_scrolling = false},
          [background = engine::ref(in_owner->atlas_->get_texture("item_slot_bg")), in_is_success_result] {
              return engine::ref<row_layer>(engine::make<item>(background, in_is_success_result));
          },
          in_owner),
      is_success_result_(in_is_success_result) {
    // The grid scrolls by dragging from the moment it is built; the relays of its moves and flings wait for `show`.
    scroll_->add_event();
}

bool list::make(const engine::texture_atlas* in_atlas, const std::any& in_data) {
    // Filling starts by emptying the list; what is no list of rewards leaves it empty.
    const auto* const rewards = std::any_cast<std::vector<obj::reward_data>>(&in_data);
    if (!rewards) {
        make_list({});
        return false;
    }
    make_list(*rewards, false, in_atlas);
    return true;
}

} // namespace packbound::ui::popups::result::reward_list
