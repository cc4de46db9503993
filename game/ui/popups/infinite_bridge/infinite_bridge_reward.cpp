#include "game/ui/popups/infinite_bridge/infinite_bridge_reward.h"

#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace {

namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr int CELLS_IN_ROW = 2;
constexpr double HEADING_HEIGHT = 40;
constexpr double PIECE_PICTURE = 80;
constexpr double KEEPER_PICTURE = 140;
constexpr double STAT_ROW = 24;
constexpr double STAT_SIZE = 20;
// Outlined, as the help pages' headings are.
constexpr theme::text_style NAME_STYLE = theme::LABEL.sized(22);
constexpr theme::text_style KEEPER_NAME_STYLE = theme::LABEL.sized(18);
constexpr theme::text_style HELP_STYLE = theme::LABEL.sized(theme::SIZE_CAPTION);
// Each page sets its own sizes, smaller than the other helps', with its paragraphs closely led.
constexpr theme::text_style SMALL_HEADING = help_style::HEADING.sized(20);
constexpr theme::text_style KEEPER_HEADING = help_style::HEADING.sized(24);
constexpr theme::text_style ABOUT_BODY = help_style::BODY.sized(17);
constexpr theme::text_style PAGE_BODY = help_style::BODY.sized(18);
constexpr double CLOSE_LEADING = -5;

// The lowest and highest values that each kind reaches at any point, as the pieces' tables hold them.
struct piece_row {
    int type;
    bool is_dual;
    std::vector<std::pair<const char*, const char*>> ranges;
};
const piece_row PIECE_ROWS[] = {
    {rebirth_piece_enum::TYPE_ATK, false, {{"ATK", "+2~25"}}},
    {rebirth_piece_enum::TYPE_DEF, false, {{"DEF", "+2~25"}}},
    {rebirth_piece_enum::TYPE_HP, false, {{"HP", "+4~50"}}},
    {rebirth_piece_enum::TYPE_MULTI, true, {{"ATK", "+2~25"}, {"DEF", "+2~25"}, {"HP", "+4~50"}, {"MP", "+1~5"}}},
};
// The keepers by the armour that names them: none, wood, lene and blood.
constexpr int KEEPER_ARMOURS[] = {-1, 197, 165, 198};

engine::rect cell_of(const engine::rect& in_grid, int in_at, int in_count) {
    const int rows = (in_count + CELLS_IN_ROW - 1) / CELLS_IN_ROW;
    return kit::column(kit::row(in_grid, in_at / CELLS_IN_ROW, rows), in_at % CELLS_IN_ROW, CELLS_IN_ROW);
}

/// A heading and the paragraph under it; the room keeps what is left below.
void add_block(engine::container* in_parent, engine::rect& out_room, int in_heading, int in_body, double in_height,
               const theme::text_style& in_heading_style, const theme::text_style& in_body_style) {
    add_line(in_parent, out_room, HEADING_HEIGHT, lang_text(in_heading), in_heading_style);
    add_line(in_parent, out_room, in_height, lang_text(in_body), in_body_style)->set_leading(CLOSE_LEADING);
}

void about_page(help_page* in_page, engine::rect in_room) {
    const double block = (in_room.height - 2 * HEADING_HEIGHT) / 2;
    add_block(in_page, in_room, lang_enum::IB, lang_enum::IB_DESC2, block, SMALL_HEADING, ABOUT_BODY);
    add_block(in_page, in_room, lang_enum::IB_DESC1, lang_enum::IB_DESC11, block, SMALL_HEADING, ABOUT_BODY);
}

void pieces_page(help_page* in_page, engine::rect in_room) {
    add_block(in_page, in_room, lang_enum::REBIRTH_PIECE, lang_enum::REBIRTH_PIECE_DESC1, kit::BUTTON_HEIGHT,
              SMALL_HEADING, PAGE_BODY);
    for (int at = 0; at < std::ssize(PIECE_ROWS); ++at) {
        const piece_row& row = PIECE_ROWS[at];
        engine::rect cell = cell_of(in_room, at, static_cast<int>(std::size(PIECE_ROWS))).grown(-theme::GAP);
        kit::add_icon(in_page, kit::take_left(cell, PIECE_PICTURE),
                      common_texture(rebirth_piece_enum::get_tex_name(row.type)));
        kit::add_text(in_page, kit::take_top(cell, STAT_ROW, 0), lang_text(lang_enum::REBIRTH_PIECE), NAME_STYLE,
                      text_align::left);
        // The dual piece says under its name that it carries some of these, at random.
        if (row.is_dual)
            kit::add_text(in_page, kit::take_top(cell, STAT_ROW, 0), lang_text(lang_enum::RANDOM_SELECT), HELP_STYLE,
                          text_align::left);
        auto* const stats =
            in_page->add_child(engine::make<rebirth_piece_stat_list>(STAT_ROW, STAT_SIZE, theme::WHITE).get());
        stats->set_position(cell.x, cell.y);
        stats->hide_all_item();
        for (int line = 0; line < std::ssize(row.ranges); ++line)
            stats->set_info2(line, row.ranges[line].first, row.ranges[line].second);
    }
}

help_page::build keepers_page(engine::texture_atlas* in_atlas) {
    return [in_atlas](help_page* in_page, engine::rect in_room) {
        add_block(in_page, in_room, lang_enum::REBIRTH_KEEPER, lang_enum::REBIRTH_KEEPER_DESC1, kit::BUTTON_HEIGHT,
                  KEEPER_HEADING, PAGE_BODY);
        // Without its atlas the page keeps its texts alone.
        if (!in_atlas) return;
        for (int look = 0; look < std::ssize(KEEPER_ARMOURS); ++look) {
            engine::rect cell = cell_of(in_room, look, static_cast<int>(std::size(KEEPER_ARMOURS))).grown(-theme::GAP);
            // The keeper's portrait as tall as the cell, its name beside it.
            const double side = std::min(cell.height, KEEPER_PICTURE);
            kit::add_icon(in_page, kit::take_left(cell, side),
                          in_atlas->get_texture("rebirth_keeper/" + std::to_string(look)));
            kit::add_text(in_page, cell, logic::infinite_bridge::rebirth_keeper_enum::get_name(KEEPER_ARMOURS[look]),
                          KEEPER_NAME_STYLE);
        }
    };
}

} // namespace

void infinite_bridge_reward::init_contents() {
    init_frame({.picture = "overview_img/dungeon/special/1.png",
                .title = lang_text(lang_enum::IB2),
                .desc = lang_text(lang_enum::IB_DESC),
                .tab_face = "tab_btn",
                .tab_label_size = 17},
               {lang_enum::IB2, lang_enum::REBIRTH_PIECE, lang_enum::REBIRTH_KEEPER});
}

void infinite_bridge_reward::make_parts(const engine::rect& in_room) {
    for (help_page::build page : {help_page::build(about_page), help_page::build(pieces_page), keepers_page(atlas_)})
        add_part(engine::make<paged_part>(atlas_, in_room, std::vector<help_page::build>{std::move(page)}));
}

} // namespace packbound::ui::popups
