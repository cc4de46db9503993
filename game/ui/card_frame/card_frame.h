#pragma once

#include <optional>

#include "game/ui/kit.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {

namespace logic::card::data {
struct card_data;
}

/// The small, square card. It is grey while the player has none.
class card_frame : public engine::sprite {
public:
    static constexpr double DEFAULT_PIC_WIDTH = 140;
    static constexpr double DEFAULT_PIC_HEIGHT = 140;

    /// The callback runs when a touch on the card ends. A size below 1 is the default. A count of -1 asks the
    /// player's records.
    explicit card_frame(engine::callback<card_frame*> in_callback, double in_width = -1, double in_height = -1);

    /// False for an unknown card, which empties the frame.
    bool set_info(int in_card_index, int in_count = -1);
    bool set_info_using_data(const logic::card::data::card_data* in_card, int in_count = -1);
    /// The records' count is that of the copies ever gained. True unless the picture is gone.
    bool set_count(int in_card_index, int in_count = -1);
    /// True.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Lets go of the callback and frees the picture; true.
    bool clear();
    /// A disabled card is grey as a whole and ignores touches.
    void enabled(bool in_enabled);
    /// -1 while empty.
    int card_index() const { return card_index_; }

private:
    engine::ref<user_pic> pic_;
    engine::callback<card_frame*> callback_;
    bool enabled_ = true;
    /// The frame's own grey, for a disabled card; gone after `clear`.
    std::optional<engine::color_filter> gray_filter_;
    int card_index_ = -1;
};

/// A small card above its code and its counts, "held/ever gained". It is meant for a light ground.
class card_frame_detail : public engine::sprite {
public:
    explicit card_frame_detail(engine::callback<card_frame*> in_callback);

    /// False for an unknown card, which changes nothing.
    bool set_info(int in_card_index, bool in_is_shown_as_held);
    bool set_info_using_data(const logic::card::data::card_data* in_card, bool in_is_shown_as_held);

protected:
    /// Frees the texts and the small card.
    void on_dispose() override;

public:
    /// -1 once the small card is gone.
    int card_index() const { return frame_ ? frame_->card_index() : -1; }

private:
    engine::ref<card_frame> frame_;
    engine::ref<engine::text_field> txt_code_;
    engine::ref<engine::text_field> txt_count_;
};

} // namespace packbound
