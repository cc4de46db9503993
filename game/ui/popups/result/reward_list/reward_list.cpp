#include "game/ui/popups/result/reward_list/reward_list.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::ui::popups::result::reward_list {

namespace {

constexpr double CELL_SIZE = 103;
constexpr int COLUMNS = 2;
/// Eight lines of cells are shown in turn, however many rewards there are.
constexpr int POOL_LINES = 8;
constexpr double VALUE_HEIGHT = 40;
constexpr double VALUE_TEXT_SIZE = 20;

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

/// One reward of the grid: its button, the reward's slot over it and the amount over both.
class item : public list_row<obj::reward_data> {
public:
    item(engine::texture* in_background, bool in_is_success_result) {
        const auto open = [this, in_is_success_result] {
            game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
            play_click();
            show_detail(info(), in_is_success_result);
        };
        btn_ = ui_util::init_btn_using_texture(this, in_background, nullptr, unless_dragged({this, open}), 0, 0, true);
        // Along the foot of the button, across its whole width.
        txt_value_ = ui_util::init_text(this, 0, btn_->height() - VALUE_HEIGHT, btn_->width(), VALUE_HEIGHT,
                                        VALUE_TEXT_SIZE, theme::WHITE, font_finder::title_font_vexel(),
                                        text_align_enum::RIGHT, text_align_enum::BOTTOM);
        txt_value_->set_visible(false);
    }

    /// A new slot for the reward, between the button and the amount, which shows above one only.
    void refresh() override {
        slot_.dispose_and_reset();
        slot_ = reward_slot_factory::getInstance().make(info(), false, btn_->width(), btn_->height());
        if (slot_) add_child_at(slot_, child_index(txt_value_));
        const bool has_value = info().value() > 1;
        txt_value_->set_visible(has_value);
        if (has_value) txt_value_->set_text(fill_text("x{0}", info().value()));
    }

protected:
    /// The button, then the amount, then the slot.
    void on_dispose() override {
        btn_.dispose_and_reset();
        txt_value_.dispose_and_reset();
        slot_.dispose_and_reset();
        list_row::on_dispose();
    }

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::display_object> slot_;
    engine::ref<engine::text_field> txt_value_;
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
