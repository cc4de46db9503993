#include "game/ui/popups/infinite_bridge/infinite_bridge_reward.h"

#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace {

namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 880;
// The hub's currency bar stays over the popup; the ribbon must clear it.
constexpr double BELOW_CURRENCY_BAR = 40;
constexpr double HEADER_HEIGHT = 100;
constexpr double PICTURE_WIDTH = 200;
constexpr int CELLS_IN_ROW = 2;
constexpr double PIECE_PICTURE = 80;
constexpr double KEEPER_PICTURE = 140;
constexpr double STAT_ROW = 24;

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

} // namespace

void infinite_bridge_reward::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, lang_text(lang_enum::IB2));
    engine::rect header = kit::take_top(room, HEADER_HEIGHT);
    kit::add_pic(group_, kit::take_left(header, PICTURE_WIDTH), enums::img_path("overview_img/dungeon/special/1.png"));
    kit::add_text(group_, header, lang_text(lang_enum::IB_DESC), theme::BODY, text_align::left);
    tabs_ = kit::add_tabs(
        group_, kit::take_top(room, kit::TAB_HEIGHT),
        {lang_text(lang_enum::IB2), lang_text(lang_enum::REBIRTH_PIECE), lang_text(lang_enum::REBIRTH_KEEPER)},
        {this, &infinite_bridge_reward::select}, {}, kit::INFO_TAB_COLORS);
    kit::add_surface(group_, kit::surface::well, room);
    const engine::rect inner = room.grown(-theme::GAP * 2);
    init_desc(inner);
    init_pieces(inner);
    init_keepers(inner);
    complete_init();
}

void infinite_bridge_reward::init_desc(const engine::rect& in_room) {
    engine::sprite* const part = parts_.emplace_back(ui_util::init_sprite(group_)).get();
    engine::rect room = in_room;
    const double block = (room.height - 2 * kit::BUTTON_HEIGHT) / 2;
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT / 2), lang_text(lang_enum::IB), theme::HEADING,
                  text_align::left);
    kit::add_text(part, kit::take_top(room, block), lang_text(lang_enum::IB_DESC2), theme::BODY, text_align::left,
                  text_align::top);
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT / 2), lang_text(lang_enum::IB_DESC1), theme::HEADING,
                  text_align::left);
    kit::add_text(part, room, lang_text(lang_enum::IB_DESC11), theme::BODY, text_align::left, text_align::top);
}

void infinite_bridge_reward::init_pieces(const engine::rect& in_room) {
    engine::sprite* const part = parts_.emplace_back(ui_util::init_sprite(group_)).get();
    engine::rect room = in_room;
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT / 2), lang_text(lang_enum::REBIRTH_PIECE),
                  theme::HEADING, text_align::left);
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT), lang_text(lang_enum::REBIRTH_PIECE_DESC1), theme::BODY,
                  text_align::left);
    for (int at = 0; at < std::ssize(PIECE_ROWS); ++at) {
        const piece_row& row = PIECE_ROWS[at];
        engine::rect cell = cell_of(room, at, static_cast<int>(std::size(PIECE_ROWS))).grown(-theme::GAP / 2);
        kit::add_surface(part, kit::surface::inset, cell);
        cell = cell.grown(-theme::GAP);
        kit::add_icon(part, kit::take_left(cell, PIECE_PICTURE),
                      common_texture(rebirth_piece_enum::get_tex_name(row.type)));
        // The dual piece names what it carries instead: two of these, at random.
        kit::add_text(part, kit::take_top(cell, STAT_ROW, 0),
                      lang_text(row.is_dual ? lang_enum::RANDOM_SELECT : lang_enum::REBIRTH_PIECE), theme::BODY_LIGHT,
                      text_align::left);
        auto* const stats =
            part->add_child(engine::make<rebirth_piece_stat_list>(STAT_ROW, theme::SIZE_SMALL, theme::WHITE).get());
        stats->set_position(cell.x, cell.y);
        stats->hide_all_item();
        for (int line = 0; line < std::ssize(row.ranges); ++line)
            stats->set_info2(line, row.ranges[line].first, row.ranges[line].second);
    }
}

void infinite_bridge_reward::init_keepers(const engine::rect& in_room) {
    engine::sprite* const part = parts_.emplace_back(ui_util::init_sprite(group_)).get();
    engine::rect room = in_room;
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT / 2), lang_text(lang_enum::REBIRTH_KEEPER),
                  theme::HEADING, text_align::left);
    kit::add_text(part, kit::take_top(room, kit::BUTTON_HEIGHT), lang_text(lang_enum::REBIRTH_KEEPER_DESC1),
                  theme::BODY, text_align::left);
    for (int look = 0; look < std::ssize(KEEPER_ARMOURS); ++look) {
        engine::rect cell = cell_of(room, look, static_cast<int>(std::size(KEEPER_ARMOURS))).grown(-theme::GAP / 2);
        kit::add_surface(part, kit::surface::inset, cell);
        cell = cell.grown(-theme::GAP);
        // The keeper's portrait as tall as the cell, its name beside it.
        const double side = std::min(cell.height, KEEPER_PICTURE);
        kit::add_icon(part, kit::take_left(cell, side), atlas_->get_texture("rebirth_keeper/" + std::to_string(look)));
        kit::add_text(part, cell, logic::infinite_bridge::rebirth_keeper_enum::get_name(KEEPER_ARMOURS[look]),
                      theme::BODY_LIGHT);
    }
}

void infinite_bridge_reward::refresh() { tabs_->reset(0); }

void infinite_bridge_reward::refresh_pos(double in_offset_x, double in_offset_y) {
    popup_base::refresh_pos(in_offset_x, in_offset_y - BELOW_CURRENCY_BAR);
}

void infinite_bridge_reward::select(int in_type) {
    for (int type = 0; type < std::ssize(parts_); ++type) parts_[type]->set_visible(type == in_type);
}

} // namespace packbound::ui::popups
