#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/screen.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_stat_reset {

using logic::equipment::info::equipment_info;

namespace overview {
namespace stat {

/// One stat: its name and value, and in red the range that a reset can give.
class stat_obj : public engine::sprite {
public:
    static constexpr double HEIGHT = 27;

    explicit stat_obj(double in_width) : width_(in_width) {}

    /// Stands the line at its origin.
    void set_pos(double in_x, double in_y);
    /// The name after its prefix, the value as given and the range; false once the line is gone.
    bool set_info(int in_stat_index, std::string_view in_value, std::string_view in_prefix, double in_min,
                  double in_max);
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// The name's and the value's colour; the range stays red.
    void color(theme::color in_color);
    double origin_x() const { return origin_x_; }
    double origin_y() const { return origin_y_; }
    /// The range as the overview writes it: whole percents, or the bounds as they are.
    static std::string str_range(int in_stat_index, double in_min, double in_max);

private:
    void init() override;
    void on_dispose() override;

    double width_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_value_;
    engine::ref<engine::text_field> txt_range_;
};

/// A piece's stats with their ranges, and under them the options it keeps.
class stat : public engine::sprite {
public:
    static constexpr int LINE_COUNT = 6;
    static constexpr int OPTION_COUNT = 7;
    /// The step from one option line to the next.
    static constexpr double TXT_ABILITY_OFFSET_Y = 27;

    explicit stat(double in_width, bool in_has_options = true) : width_(in_width), has_options_(in_has_options) {}

    /// False for none.
    bool set_info(const equipment_info* in_piece);
    void reset();
    stat_obj* line(int in_position) const { return line_vec_[in_position]; }
    /// How many stat lines the last piece filled.
    int shown_count() const { return shown_count_; }

private:
    void init() override;
    void set_stat(const equipment_info& in_piece);
    void set_ability(const equipment_info& in_piece);
    void set_equipment_sub(const equipment_info& in_piece);
    void refresh_ability_pos();

    double width_;
    bool has_options_;
    int shown_count_ = 0;
    int option_count_ = 0;
    std::vector<engine::ref<stat_obj>> line_vec_;
    std::vector<engine::ref<engine::text_field>> option_vec_;
};

} // namespace stat

/// A piece's name and level over its stats and options.
class overview : public engine::sprite {
public:
    explicit overview(const engine::rect& in_box, bool in_has_options = true)
        : box_(in_box), has_options_(in_has_options) {}

    /// None empties it; true.
    bool set_info(const equipment_info* in_piece);
    /// False once the panel is gone.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    stat::stat* stats() const { return stat_.get(); }

private:
    void init() override;
    void set_name(const equipment_info& in_piece);

    engine::rect box_;
    bool has_options_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<stat::stat> stat_;
};

} // namespace overview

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

namespace result {

namespace stat {

/// The result page's stat lines, without options: it reveals them one after another and then tells the page.
class stat : public overview::stat::stat {
public:
    static constexpr double PAUSE_MS = 500;
    static constexpr double FADE_SECONDS = 0.5;
    /// The reveal is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

    explicit stat(double in_width) : overview::stat::stat(in_width, false) {}

    void play_ani();
    /// Calls a running reveal off, without telling the page.
    void stop();

private:
    void on_dispose() override;
    void reveal_next();

    int index_ = 0;
    timeout_obj pause_;
};

} // namespace stat

/// The new stats of a piece under its name, revealed one line after another; then it tells the screen to go on.
class result : public engine::sprite {
public:
    /// The last line is in.
    static constexpr engine::event<> EVENT_CONTINUE{"event_continue"};

    explicit result(const engine::rect& in_box);

    /// Null empties it; true.
    bool set_info(const equipment_info* in_piece);
    /// Empties the name and hides every line.
    void reset();
    void play_ani() { stat_->play_ani(); }
    /// Calls a running reveal off, without telling the screen.
    void stop() { stat_->stop(); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init() override;

    engine::rect box_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<stat::stat> stat_;
};

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
