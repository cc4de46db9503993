#pragma once

#include "game/contents/blacksmith_stat_reset/parts.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace control {

class control;

namespace slot {

/// A slot's reset button: the select face with the reset symbol on it, the whole face taking the press.
class btn_reset : public engine::sprite {
public:
    /// Built at once; the face keeps the press.
    btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press);
};

/// One reset's slot: its title, two lines of what it does, its price in ruby and its reset button, which asks first.
class slot_abstract : public engine::sprite {
protected:
    struct texts {
        int title;
        std::array<int, 2> desc;
        int confirm;
    };
    /// Built at once; the button asks with the slot's message before it runs the reset.
    slot_abstract(const engine::texture_atlas* in_atlas, const texts& in_texts, engine::callback<> in_on_confirm);

private:
    // The controls write both prices when a piece is handed over.
    friend class ::packbound::contents::blacksmith_stat_reset::control::control;

    engine::ref<engine::image> img_bg_;
    engine::ref<engine::text_field> txt_title_;
    /// The two lines on what the reset does.
    engine::ref<txt_multiline> txt_desc_;
    engine::ref<engine::image> img_ruby_;
    engine::ref<engine::text_field> txt_price_;
    engine::ref<btn_reset> btn_reset_;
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

} // namespace control

} // namespace packbound::contents::blacksmith_stat_reset
