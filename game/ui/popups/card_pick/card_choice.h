#pragma once

#include <vector>

#include "game/ui/popup/args/card_pick_multi_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popups/card_big_list/card_strip.h"

namespace packbound::ui::popups {

/// Cards that have been paid for, of which the player keeps one. There is no other way out.
class card_choice : public popup_base {
public:
    card_choice();
    bool show(popup_arg in_arg = {}) override;

protected:
    virtual std::vector<int> offer() const = 0;
    virtual int caption_id() const = 0;
    /// Gives the player the card; false when it is not theirs to take.
    virtual bool grant(int in_card_index);
    /// Runs once the card is the player's.
    virtual void on_taken(int /*in_card_index*/) {}

private:
    void init() override;
    void init_contents() override;
    void ask(int in_card_index);
    void take(int in_card_index);

    engine::ref<card_big_list::list::list> strip_;
};

/// The choice of a three-card pick.
class card_pick_multi : public popup_with<card_pick_multi_arg, card_choice> {
public:
    bool hide(bool in_use_tween = true) override;

private:
    std::vector<int> offer() const override { return arg_.card_index_vec; }
    int caption_id() const override;
    /// Only from a paid offer that still waits, so that a card is granted once however often the choice opens.
    bool grant(int in_card_index) override;

protected:
    void onHide() override;
};

/// The choice from the card shop's select offer.
class card_pick_select : public card_choice {
private:
    std::vector<int> offer() const override;
    int caption_id() const override;
    void on_taken(int in_card_index) override;

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups
