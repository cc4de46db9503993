#include "game/ui/popups/card_big_list/card_strip.h"

#include <algorithm>

#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_big_list::list {
namespace {

constexpr double ITEM_WIDTH = 409;
constexpr double ITEM_GAP = -1;
/// Rows recycled as the strip scrolls.
constexpr int POOL_ROWS = 4;
constexpr engine::rect TAKE_BUTTON{24, HEIGHT + theme::GAP, card_frame_front::WIDTH - 48, kit::BUTTON_HEIGHT};

} // namespace

/// One card of the strip: the plain back, and the face over it, with the card's row of the table.
class item : public list_row<const logic::card::data::card_data*> {
public:
    // The back and the face stand at the row's origin; the face's grade mark juts out over the row before.
    explicit item(const std::shared_ptr<list::frame_atlas>& in_frame) {
        back_ = add_child(engine::make<card_frame_back>(nullptr, -1));
        // The face builds on the next tick; a redraw asked for before then waits for it.
        front_ = add_child(engine::make<card_frame_front>(in_frame->atlas.get()));
        front_->add_event_listener(card_frame_front::EVENT_LOADED, this, [this] {
            front_->remove_event_listeners(this);
            did_loaded_card_ = true;
            // The card, its big picture coming through the one-by-one queue.
            if (std::exchange(need_refresh_, false)) front_->set_info(info(), true);
        });
    }

    /// Draws the card, or, while the face is still building, asks for a redraw once it stands.
    void refresh() override {
        if (!info() || is_strong_auto_move()) return;
        if (!did_loaded_card_) {
            need_refresh_ = true;
            return;
        }
        front_->set_info(info(), true);
    }
    void reset() override {
        if (front_) front_->reset();
        need_refresh_ = false;
    }

    /// Stops listening to the face, drops the back's pending load and frees both.
    bool clear() {
        if (front_) front_->remove_event_listeners(this);
        if (back_) back_->clear();
        if (front_) front_->clear();
        if (back_) back_->remove_from_parent(true);
        if (front_) front_->remove_from_parent(true);
        back_.reset();
        front_.reset();
        return true;
    }

protected:
    void on_dispose() override {
        clear();
        list_row::on_dispose();
    }

private:
    /// A redraw skipped in a strong fling answers false.
    bool refresh_answer() const override { return !is_strong_auto_move(); }

    engine::ref<card_frame_back> back_;
    engine::ref<card_frame_front> front_;
    bool did_loaded_card_ = false;
    bool need_refresh_ = false;
};

/// A card of the card choice's strip: the same card with a take button beneath it, which gets the card.
class taking_item : public item {
public:
    taking_item(const std::shared_ptr<list::frame_atlas>& in_frame, engine::callback<int> in_on_take)
        : item(in_frame), on_take_(std::move(in_on_take)) {}

private:
    void init() override {
        item::init();
        kit::add_button(this, TAKE_BUTTON, kit::hue::green, lang_text(lang_enum::TAKE),
                        clicks_unless_dragged({this, [this] { on_take_(static_cast<int>(info()->index)); }}), false);
    }

    engine::callback<int> on_take_;
};

list* add(engine::container* in_parent, double in_y, engine::callback<int> in_on_take, bool in_joins_first) {
    const engine::rect box{0, in_y, enums::WIDTH(), in_on_take ? HEIGHT_WITH_BUTTONS : HEIGHT};
    const list_layout layout{
        .axis = list_axis::horizontal, .item_width = ITEM_WIDTH, .gap_h = ITEM_GAP, .pool_lines = POOL_ROWS};
    auto frame = std::make_shared<list::frame_atlas>();
    // A row is made when a fill first needs it, and takes the atlas of that fill.
    row_factory make_row = [frame, in_on_take]() -> engine::ref<row_layer> {
        if (in_on_take) return engine::make<taking_item>(frame, in_on_take);
        return engine::make<item>(frame);
    };
    if (in_joins_first) return engine::make<list>(box, layout, std::move(make_row), frame, in_parent).get();
    list* const strip = in_parent->add_child(engine::make<list>(box, layout, std::move(make_row), frame).get());
    strip->refresh_scroll_rect();
    return strip;
}

bool list::make(const engine::texture_atlas* in_atlas, const fill_data* in_data) {
    if (!in_data || in_data->card_index_vec.empty()) {
        // Only emptied: there is nothing to lay out.
        reset_list();
        return false;
    }
    frame_->atlas = in_data->atlas_card_frame_front;
    int position = -1;
    // Each card is looked up once the strip has been reset, and fills its row before the next is sought.
    make_list_fed(
        [in_data, &position](const std::function<void(const logic::card::data::card_data* const&)>& in_fill_row) {
            int shown = 0;
            for (const int index : in_data->card_index_vec) {
                const logic::card::data::card_data* const card = card_shop_util::find_card(index);
                if (!card) continue;
                in_fill_row(card);
                // A card listed twice starts the strip at its last place.
                if (index == in_data->select_card_index) position = shown;
                ++shown;
            }
        },
        false, in_atlas);
    if (position >= 0) scroll_to(position);
    return true;
}

} // namespace packbound::ui::popups::card_big_list::list
