#include "game/ui/popups/appear_info/list/list.h"

#include "game/logic/equipment/data/local_data.h"
#include "game/logic/stage_reward/reward_preview.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"

namespace packbound::ui::popups::appear_info {

namespace {

using reward_enum = obj::reward_enum;

constexpr engine::rect CELL_BOX{0, 0, 104, 104};
constexpr std::size_t MIN_CELLS = 15;
constexpr double NOT_TAKEN_ALPHA = 0.3;

} // namespace

namespace list {

std::optional<obj::reward_data> drawn(const obj::reward_data& in_reward) {
    if (in_reward.type() != reward_enum::TYPE_EQUIPMENT) return in_reward;
    if (!logic::equipment::data::local_data::getInstance().get_data_using_index(in_reward.index())) return std::nullopt;
    return obj::reward_data{reward_enum::TYPE_EQUIPMENT, in_reward.index(), 1, 1};
}

class item : public list_row<std::optional<obj::reward_data>> {
public:
    explicit item(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {
        // The cell's ground shows "slot", or "slot_select" while selected, with the reward drawn over it.
        img_bg_ = ui_util::init_img(this, in_atlas, "slot");
        holder_ = kit::init_sprite(this);
    }

    void refresh() override {
        show_selected(is_selected());
        holder_->remove_children(true);
        if (!info()) return;
        // The cell's own frame is the slot's ground; the reward's picture fills the whole cell.
        if (const std::optional<obj::reward_data> shown = drawn(*info()))
            if (auto slot = reward_slot_factory::getInstance().make(*shown, false, CELL_BOX.width, CELL_BOX.height))
                holder_->add_child(slot);
        holder_->set_alpha(logic::stage_reward::is_taken(*info()) ? 1 : NOT_TAKEN_ALPHA);
    }

    void show_selected(bool in_is_selected) {
        if (img_bg_) img_bg_->set_texture(atlas_->get_texture(in_is_selected ? "slot_select" : "slot"));
    }

private:
    engine::texture_atlas* const atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::sprite> holder_;
};

engine::ref<row_layer> make_item(engine::texture_atlas* in_atlas) { return engine::make<item>(in_atlas); }

namespace {

/// The frame of a cell in view; a cell out of view takes its frame when it is placed again.
void show_selected(const list& in_list, int in_position, bool in_is_selected) {
    if (in_position < 0) return;
    if (row_layer* const cell = in_list.row_at(in_position)) static_cast<item*>(cell)->show_selected(in_is_selected);
}

} // namespace

void list::init() {
    list_view::init();
    // Counted when the touch ends on a cell, and not while the grid is dragged.
    add_event_listener(EVENT_ITEM_CLICK, this, [this](int in_position) {
        const std::optional<obj::reward_data>& drop = records()[in_position];
        if (!drop) return;
        play_click();
        if (in_position == selected_index())
            obj::reward_manager::getInstance().show_detail_popup(drop->type(), drop->index(), drop->value());
        else
            select_item(in_position);
    });
}

void list::make(const engine::texture_atlas* in_atlas, int in_level, int in_stage_level) {
    const std::vector<obj::reward_data> drops = logic::stage_reward::floor_drops(in_level, in_stage_level);
    std::vector<std::optional<obj::reward_data>> cells(drops.begin(), drops.end());
    cells.resize(std::max(cells.size(), MIN_CELLS));
    make_list(std::move(cells), false, in_atlas);
}

// Only the two cells whose frame changes are touched; the others keep their slots.
void list::select_item(int in_position) {
    if (in_position < 0 || in_position >= std::ssize(records())) return;
    show_selected(*this, selected_index(), false);
    mark_selected(in_position);
    show_selected(*this, in_position, true);
    if (const std::optional<obj::reward_data>& drop = records()[in_position])
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_DETAIL_SHOW, *drop);
}

void list::unselect() {
    show_selected(*this, selected_index(), false);
    mark_selected(-1);
}

} // namespace list

} // namespace packbound::ui::popups::appear_info
