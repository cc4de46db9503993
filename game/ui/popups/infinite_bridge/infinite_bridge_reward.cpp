#include "game/ui/popups/infinite_bridge/infinite_bridge_reward.h"

#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace {

namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr double HEADING_HEIGHT = 40;
constexpr double STAT_ROW = 24;
constexpr double STAT_SIZE = 20;
// Two cells a row in a list area 620 wide: the pieces' cells 270 x 130, 60 across and -10 down; the keepers' 270 x
// 108, 60 across and 11 down.
constexpr double LIST_WIDTH = 620;
constexpr int CELLS_IN_ROW = 2;
constexpr double CELL_WIDTH = 270;
constexpr double CELL_GAP_X = 60;
constexpr engine::point PIECE_CELL{CELL_WIDTH, 130};
constexpr double PIECE_GAP_Y = -10;
constexpr engine::point KEEPER_CELL{CELL_WIDTH, 108};
constexpr double KEEPER_GAP_Y = 11;
/// A piece's stats begin under its name, or under its help line where it has one.
constexpr double STATS_Y = 25;
constexpr double STATS_Y_UNDER_HELP = 50;
constexpr double PICTURE_GAP = 8;
constexpr theme::text_style NAME_STYLE = theme::LABEL.sized(20);
constexpr theme::text_style KEEPER_NAME_STYLE = theme::LABEL.sized(18);
constexpr theme::text_style HELP_STYLE = theme::LABEL.sized(theme::SIZE_CAPTION);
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

/// The top-left corner of a cell of a list area that starts at the room's top, centred across it.
engine::point cell_at(const engine::rect& in_room, int in_at, engine::point in_cell, double in_gap_y) {
    const double row_width = CELLS_IN_ROW * in_cell.x + (CELLS_IN_ROW - 1) * CELL_GAP_X;
    const double left = in_room.x + (in_room.width - LIST_WIDTH) / 2 + (LIST_WIDTH - row_width) / 2;
    return {left + (in_at % CELLS_IN_ROW) * (in_cell.x + CELL_GAP_X),
            in_room.y + (in_at / CELLS_IN_ROW) * (in_cell.y + in_gap_y)};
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
        const engine::point cell = cell_at(in_room, at, PIECE_CELL, PIECE_GAP_Y);
        double text_x = cell.x;
        if (engine::image* const picture = ui_util::init_img_using_texture(
                in_page, common_texture(rebirth_piece_enum::get_tex_name(row.type)), cell.x, cell.y)) {
            picture->set_y(cell.y + (PIECE_CELL.y - picture->height()) / 2);
            text_x += picture->width() + PICTURE_GAP;
        }
        const double text_width = cell.x + PIECE_CELL.x - text_x;
        kit::add_text(in_page, {text_x, cell.y, text_width, STAT_ROW}, lang_text(lang_enum::REBIRTH_PIECE), NAME_STYLE,
                      text_align::left);
        // The dual piece says under its name that it carries some of these, at random.
        if (row.is_dual)
            kit::add_text(in_page, {text_x, cell.y + STATS_Y, text_width, STAT_ROW},
                          lang_text(lang_enum::RANDOM_SELECT), HELP_STYLE, text_align::left);
        auto* const stats =
            in_page->add_child(engine::make<rebirth_piece_stat_list>(STAT_ROW, STAT_SIZE, theme::WHITE).get());
        stats->set_position(text_x, cell.y + (row.is_dual ? STATS_Y_UNDER_HELP : STATS_Y));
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
            const engine::point cell = cell_at(in_room, look, KEEPER_CELL, KEEPER_GAP_Y);
            double text_x = cell.x;
            if (engine::image* const picture =
                    ui_util::init_img(in_page, in_atlas, "rebirth_keeper/" + std::to_string(look), cell.x, cell.y)) {
                picture->set_y(cell.y + (KEEPER_CELL.y - picture->height()) / 2);
                text_x += picture->width() + PICTURE_GAP;
            }
            kit::add_text(in_page, {text_x, cell.y, cell.x + KEEPER_CELL.x - text_x, KEEPER_CELL.y},
                          logic::infinite_bridge::rebirth_keeper_enum::get_name(KEEPER_ARMOURS[look]),
                          KEEPER_NAME_STYLE, text_align::left);
        }
    };
}

} // namespace

void infinite_bridge_reward::init_contents() {
    init_frame({.picture = "overview_img/dungeon/special/1.png",
                .title = lang_text(lang_enum::IB2),
                .desc = lang_text(lang_enum::IB_DESC),
                .tab_face = "tab_btn",
                // A box two lines high, its lines drawn closer together.
                .tab_label = {.box = {2, 3, 136, 50}, .size = 17, .leading = -5},
                .has_own_ground = true},
               {lang_enum::IB2, lang_enum::REBIRTH_PIECE, lang_enum::REBIRTH_KEEPER});
}

void infinite_bridge_reward::make_parts(const engine::rect& in_room) {
    for (help_page::build page : {help_page::build(about_page), help_page::build(pieces_page), keepers_page(atlas_)})
        add_part(engine::make<paged_part>(atlas_, in_room, std::vector<help_page::build>{std::move(page)}));
}

} // namespace packbound::ui::popups
