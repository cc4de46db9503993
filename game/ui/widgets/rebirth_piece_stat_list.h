#pragma once

#include <string>
#include <vector>

#include "engine/vexel/sprite.h"
#include "engine/vexel/text_field.h"
#include "game/obj/unit/stat/stat_data.h"
#include "game/ui/theme.h"

namespace packbound {

/// One line of a rebirth piece's stats: the stat's name, and its value right of it.
class rebirth_piece_stat : public engine::sprite {
public:
    rebirth_piece_stat(unsigned in_text_size, theme::color in_text_color);

    /// The stat's name and "+" with its value cut to a whole number; false for no stat.
    bool set_info(const obj::stat_data* in_stat);
    /// Writes both texts as given.
    void set_info2(std::string_view in_name, std::string_view in_value);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_value_;
};

/// Up to four lines of a rebirth piece's stats, a name and a value each.
class rebirth_piece_stat_list : public engine::sprite {
public:
    explicit rebirth_piece_stat_list(double in_row_spacing = 29, unsigned in_text_size = 20,
                                     theme::color in_text_color = theme::WHITE);

    /// One line for each stat, in order, as "+12"; false, with every line hidden, for none.
    bool set_info(const std::vector<obj::stat_data>& in_stats);
    /// Writes a line as given and shows it; false for a row past the last.
    bool set_info2(int in_row, std::string_view in_name, std::string_view in_value);
    bool hide_all_item();

protected:
    /// Clears the four lines with their texts.
    void on_dispose() override;

private:
    static constexpr int LINE_COUNT = 4;

    std::vector<engine::ref<rebirth_piece_stat>> lines_;
};

} // namespace packbound
