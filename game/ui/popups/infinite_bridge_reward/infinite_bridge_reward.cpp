#include "game/ui/popups/infinite_bridge_reward/infinite_bridge_reward.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace {

using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr double HEADING_HEIGHT = 40;
/// The pages' room on the night ground under the tabs, the headings a step inside its top edge.
constexpr engine::rect PAGE_ROOM{36, 314, 562, 402};
/// Between the lines of a page.
constexpr double LINE_GAP = 4;
constexpr double STAT_ROW = 24;
constexpr unsigned STAT_SIZE = 20;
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
constexpr double PIECE_LIST_HEIGHT = 270;
constexpr double KEEPER_LIST_HEIGHT = 328;
constexpr int POOL_LINES = 2;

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

/// A heading and the paragraph under it; the room keeps what is left below.
void add_block(engine::container* in_parent, engine::rect& out_room, int in_heading, int in_body, double in_height,
               const theme::text_style& in_heading_style, const theme::text_style& in_body_style) {
    add_line(in_parent, out_room, HEADING_HEIGHT, lang_text(in_heading), in_heading_style);
    add_line(in_parent, out_room, in_height, lang_text(in_body), in_body_style)->set_leading(CLOSE_LEADING);
}

/// The list's area under a page's heading and its one-line paragraph, 620 wide; its two cells a line start at its left
/// edge, and the pair stands centred across the room.
engine::rect list_area_of(double in_height) {
    constexpr double ROW_WIDTH = CELLS_IN_ROW * CELL_WIDTH + (CELLS_IN_ROW - 1) * CELL_GAP_X;
    constexpr double TOP = PAGE_ROOM.y + HEADING_HEIGHT + LINE_GAP + kit::BUTTON_HEIGHT + LINE_GAP;
    return {PAGE_ROOM.x + (PAGE_ROOM.width - ROW_WIDTH) / 2, TOP, LIST_WIDTH, in_height};
}

/// Two cells a line, and two lines of cells made, however tall the area. The list is heard only while its page shows.
list_layout grid_of(engine::point in_cell, double in_gap_y) {
    return {.item_width = in_cell.x,
            .item_height = in_cell.y,
            .line_length = CELLS_IN_ROW,
            .gap_h = CELL_GAP_X,
            .gap_v = in_gap_y,
            .pool_lines = POOL_LINES,
            .max_pool_lines = POOL_LINES,
            .starts_scrolling = false};
}

// The row's picture, made first so that it lies beneath its texts; it waits for its face at the row's refresh.
engine::ref<engine::image> add_picture(engine::container* in_row) {
    const engine::ref<engine::image> picture = in_row->add_child(engine::make<engine::image>(nullptr));
    picture->set_touchable(false);
    picture->set_smoothing(true);
    return picture;
}

// A row without a face shows none.
void show_picture(engine::image* in_picture, engine::texture* in_face) {
    in_picture->set_texture(in_face);
    in_picture->set_visible(in_face != nullptr);
}

void place_in(engine::text_field* in_text, const engine::rect& in_box) {
    in_text->set_position(in_box.x, in_box.y);
    in_text->set_width(in_box.width);
    in_text->set_height(in_box.height);
}

constexpr int ROW_KEYS[] = {0, 1, 2, 3};

} // namespace

namespace infinite_bridge_reward {

namespace tab {

namespace {
/// A box two lines high, the caption centred down it and its lines drawn closer together.
constexpr engine::rect TAB_LABEL_BOX{2, 3, 136, 50};
constexpr double TAB_LABEL_SIZE = 17;
constexpr int TAB_LABEL_LEADING = -5;
} // namespace

tab_btn::tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner)
    : help_text_tab_btn(in_type, in_texture, in_caption, in_owner, {.box = TAB_LABEL_BOX, .size = TAB_LABEL_SIZE}, true,
                        TAB_LABEL_LEADING) {}

tab_list::tab_list(engine::texture_atlas* in_atlas) {
    make_tabs<tab_btn>(
        in_atlas ? in_atlas->get_texture("tab_btn") : nullptr,
        {lang_text(lang_enum::IB2), lang_text(lang_enum::REBIRTH_PIECE), lang_text(lang_enum::REBIRTH_KEEPER)});
}

} // namespace tab

void infinite_bridge_reward_part_abstract::on_dispose() {
    remove_event();
    if (list_obj_) list_obj_->dispose();
    list_obj_.reset();
    did_reset_ = false;
    list_part::on_dispose();
}

namespace desc {

void desc::init() {
    engine::rect room = PAGE_ROOM;
    const double block = (room.height - 2 * HEADING_HEIGHT) / 2;
    add_block(this, room, lang_enum::IB, lang_enum::IB_DESC2, block, SMALL_HEADING, ABOUT_BODY);
    add_block(this, room, lang_enum::IB_DESC1, lang_enum::IB_DESC11, block, SMALL_HEADING, ABOUT_BODY);
}

} // namespace desc

namespace rebirth_piece {

void item::init() {
    img_pic_ = add_picture(this);
    txt_name_ = kit::add_text(this, {}, "", NAME_STYLE, text_align_enum::LEFT);
    txt_help_ = kit::add_text(this, {}, "", HELP_STYLE, text_align_enum::LEFT);
    stats_ = add_child(engine::make<rebirth_piece_stat_list>(STAT_ROW, STAT_SIZE, theme::WHITE).get());
}

void item::refresh() {
    if (is_strong_auto_move()) return;
    const piece_row& row = PIECE_ROWS[std::clamp(info(), 0, int{std::ssize(PIECE_ROWS)} - 1)];
    double text_x = 0;
    engine::texture* const face = common_texture(rebirth_piece_enum::get_tex_name(row.type));
    show_picture(img_pic_.get(), face);
    if (face) {
        img_pic_->set_y((PIECE_CELL.y - img_pic_->height()) / 2);
        text_x = img_pic_->width() + PICTURE_GAP;
    }
    const double text_width = PIECE_CELL.x - text_x;
    // Every kind goes by the one name.
    txt_name_->set_text(lang_text(lang_enum::REBIRTH_PIECE));
    place_in(txt_name_, {text_x, 0, text_width, STAT_ROW});
    // The dual piece says under its name that it carries some of these, at random.
    txt_help_->set_text(row.is_dual ? lang_text(lang_enum::RANDOM_SELECT) : std::string());
    place_in(txt_help_, {text_x, STATS_Y, text_width, STAT_ROW});
    stats_->set_position(text_x, row.is_dual ? STATS_Y_UNDER_HELP : STATS_Y);
    stats_->hide_all_item();
    for (int line = 0; line < std::ssize(row.ranges); ++line)
        stats_->set_info2(line, row.ranges[line].first, row.ranges[line].second);
}

list::list(const engine::rect& in_area, engine::container* in_page)
    : list_view(
          in_area, grid_of(PIECE_CELL, PIECE_GAP_Y), [] { return engine::make<item>(); }, in_page) {}

void list::make() { make_list({std::begin(ROW_KEYS), std::end(ROW_KEYS)}); }

void rebirth_piece::init() {
    engine::rect room = PAGE_ROOM;
    add_block(this, room, lang_enum::REBIRTH_PIECE, lang_enum::REBIRTH_PIECE_DESC1, kit::BUTTON_HEIGHT, SMALL_HEADING,
              PAGE_BODY);
}

bool rebirth_piece::init_list() {
    if (list_obj_) return false;
    list* const made = engine::make<list>(list_area_of(PIECE_LIST_HEIGHT), this).get();
    list_obj_ = made;
    return true;
}

bool rebirth_piece::reset() {
    if (!list_obj_ || std::exchange(did_reset_, true)) return false;
    static_cast<list*>(list_obj_.get())->make();
    return true;
}

} // namespace rebirth_piece

namespace rebirth_keeper {

void item::init() {
    img_pic_ = add_picture(this);
    txt_name_ = kit::add_text(this, {}, "", KEEPER_NAME_STYLE, text_align_enum::LEFT);
}

void item::refresh() {
    if (is_strong_auto_move()) return;
    const int look = std::clamp(info(), 0, int{std::ssize(KEEPER_ARMOURS)} - 1);
    double text_x = 0;
    engine::texture* const face = atlas_ ? atlas_->get_texture("rebirth_keeper/" + std::to_string(look)) : nullptr;
    show_picture(img_pic_.get(), face);
    if (face) {
        img_pic_->set_y((KEEPER_CELL.y - img_pic_->height()) / 2);
        text_x = img_pic_->width() + PICTURE_GAP;
    }
    txt_name_->set_text(logic::infinite_bridge::rebirth_keeper_enum::get_name(KEEPER_ARMOURS[look]));
    place_in(txt_name_, {text_x, 0, KEEPER_CELL.x - text_x, KEEPER_CELL.y});
}

list::list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_page)
    : list_view(
          in_area, grid_of(KEEPER_CELL, KEEPER_GAP_Y), [in_atlas] { return engine::make<item>(in_atlas); }, in_page) {}

void list::make(const engine::texture_atlas* in_atlas) {
    make_list({std::begin(ROW_KEYS), std::end(ROW_KEYS)}, false, in_atlas);
}

void rebirth_keeper::init() {
    engine::rect room = PAGE_ROOM;
    add_block(this, room, lang_enum::REBIRTH_KEEPER, lang_enum::REBIRTH_KEEPER_DESC1, kit::BUTTON_HEIGHT,
              KEEPER_HEADING, PAGE_BODY);
}

bool rebirth_keeper::init_list() {
    if (list_obj_) return false;
    list* const made = engine::make<list>(list_area_of(KEEPER_LIST_HEIGHT), atlas_.get(), this).get();
    list_obj_ = made;
    return true;
}

// Without its atlas the page keeps its texts alone.
bool rebirth_keeper::reset() {
    if (!atlas_ || !list_obj_ || std::exchange(did_reset_, true)) return false;
    static_cast<list*>(list_obj_.get())->make(atlas_.get());
    return true;
}

} // namespace rebirth_keeper

void infinite_bridge_reward::init_contents() {
    init_frame({.picture = "overview_img/dungeon/special/1.png",
                .title = lang_text(lang_enum::IB2),
                .desc = lang_text(lang_enum::IB_DESC),
                .has_own_ground = true},
               {lang_enum::IB2, lang_enum::REBIRTH_PIECE, lang_enum::REBIRTH_KEEPER});
}

engine::ref<engine::sprite> infinite_bridge_reward::make_own_tabs() { return engine::make<tab::tab_list>(atlas_); }

// The description and the keepers with the overview's atlas, the pieces from the shared one; each page is made and
// put in place before the next is made.
void infinite_bridge_reward::make_parts(const engine::rect&) {
    add_part(engine::make<desc::desc>(atlas_).get());
    add_part(engine::make<rebirth_piece::rebirth_piece>(nullptr).get());
    add_part(engine::make<rebirth_keeper::rebirth_keeper>(atlas_).get());
}

void infinite_bridge_reward::onHide() {
    help_popup_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace infinite_bridge_reward

} // namespace packbound::ui::popups
