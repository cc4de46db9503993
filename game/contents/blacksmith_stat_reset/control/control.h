#pragma once

#include "game/ui/screen.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_stat_reset {

using logic::equipment::info::equipment_info;

namespace control {

namespace slot {

/// A slot's reset button: the select face with the reset symbol on it, the whole face taking the press.
class btn_reset : public engine::sprite {
public:
    btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press);

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::callback<> on_press_;
};

/// One reset's slot: its title, two lines of what it does, its price in ruby and its reset button, which asks first.
class slot_abstract : public engine::sprite {
public:
    /// Writes the price as "x{0}".
    bool set_price(int in_price);

protected:
    struct texts {
        int title;
        std::array<int, 2> desc;
        int confirm;
    };
    slot_abstract(const engine::texture_atlas* in_atlas, texts in_texts, engine::callback<> in_on_confirm);

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    texts texts_;
    engine::callback<> on_confirm_;
    engine::ref<engine::text_field> txt_price_;
};

/// Every stat rolled again.
class slot_stat_all_reset final : public slot_abstract {
public:
    slot_stat_all_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm);
};

/// The values alone rolled again.
class slot_stat_value_reset final : public slot_abstract {
public:
    slot_stat_value_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm);
};

} // namespace slot

/// The two resets of the chosen piece, each with its price in Starstones. A reset is paid, reported, rolled, saved
/// and synced before the screen hears of it.
class control : public engine::sprite {
public:
    static constexpr int PRICE_ALL = 200;
    static constexpr int PRICE_VALUE = 350;

    /// A reset has been applied, saved and synced.
    static constexpr engine::event<> EVENT_SHOW_RESULT{"event_show_result"};

    explicit control(const engine::texture_atlas* in_atlas);

    bool set_info(equipment_info* in_piece);
    equipment_info* select_equipment_info() const { return piece_; }
    /// Runs one reset on the chosen piece, as its confirmation does; false when it stopped early.
    bool reset_stat(bool in_is_all);

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::ref<equipment_info> piece_;
    engine::ref<slot::slot_stat_all_reset> slot_all_;
    engine::ref<slot::slot_stat_value_reset> slot_value_;
};

} // namespace control
} // namespace packbound::contents::blacksmith_stat_reset
