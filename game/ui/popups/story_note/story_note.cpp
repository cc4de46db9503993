/*
 * Shows one note as a full-size picture with words laid over it, and closes it on a tap. set_arg
 * stores which note is wanted, init_contents builds the sheet, the picture and the tap handler,
 * and show drops the words of the last showing and builds new ones from the matching entries of
 * ROWS. Closing runs in two steps: hide sends the resume event, and onHide takes the popup out of
 * the manager and then sends the event for the reward popup.
 */
#include "game/ui/popups/story_note/story_note.h"

#include <array>
#include <optional>
#include <utility>

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/story/story_texts.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::ui::popups::story_note {
namespace {

using namespace lang_enum;
using enum engine::text_align;

constexpr double BACKDROP_ALPHA = 0.8;

// The boxes that several notes share.
constexpr engine::rect BOSS_TITLE{100, 573, 356, 32};
// The body starts 50 below the top of its title, 573 to 623; the queen and wide pairs keep the
// same step, 553 to 603.
constexpr engine::rect BOSS_BODY{100, 623, 450, 250};
constexpr engine::rect QUEEN_TITLE{100, 553, 356, 32};
constexpr engine::rect QUEEN_BODY{100, 603, 450, 250};
constexpr engine::rect WIDE_TITLE{50, 553, 356, 32};
constexpr engine::rect WIDE_BODY{50, 603, 500, 250};
// This box and DUNGEON_BODY are used with bottom alignment, so their words grow upward from a
// fixed lower edge: 219 + 580 = 799 here and 299 + 494 = 793 there, both inside the sheet's height
// of 822.
constexpr engine::rect TALL_BODY{15, 219, 632, 580};
constexpr engine::rect DUNGEON_TITLE{35, 195, 541, 50};
constexpr engine::rect DUNGEON_BODY{31, 299, 592, 494};

/// Lines in the title face, each a box of its own, one interval under the other.
struct note_block {
    engine::point place;
    engine::point line_size;
    double interval;
    double size;
    // Unused slots must hold NO_LINE. A slot left at 0 would be looked up as a text id.
    std::array<int, 3> lines;
};

constexpr int NO_LINE = -1;

/// A box or a block of a note, built in the order of the table.
struct note_row {
    int note_index;
    // Decides which half of the row counts: when it is set, block is ignored; when it is empty,
    // block is read.
    std::optional<story_text> text;
    note_block block;
};

// The block is left all zero here, which does no harm because show tests text first and never
// reads the block of such a row.
constexpr note_row box(int in_note, story_text in_text) { return {in_note, in_text, {}}; }
constexpr note_row lines(int in_note, engine::point in_place, engine::point in_line_size, double in_interval,
                         double in_size, std::array<int, 3> in_lines) {
    return {in_note, std::nullopt, {in_place, in_line_size, in_interval, in_size, in_lines}};
}

// Rows are found by note_index and not by position, so a new row may stand anywhere; its place
// only decides when it is added within its note. The indexes 0 to 21 each have at least one row,
// and an index without any would show its picture with no words.
constexpr note_row ROWS[] = {
    box(0, {NOTE1_1, {413, 128, 200, 32}, 23, {.halign = right}}),
    box(0, {NOTE1_2, {39, 176, 200, 32}, 18}),
    box(0, {NOTE1_5, {366, 176, 200, 32}, 18}),
    box(0, {NOTE1_10, {39, 535, 200, 32}, 18}),
    box(0, {NOTE1_11, {366, 535, 200, 32}, 18}),
    lines(0, {39, 198}, {330, 60}, 50, 18, {NOTE1_3, NOTE1_4, NO_LINE}),
    lines(0, {367, 198}, {290, 100}, 50, 18, {NOTE1_6, NO_LINE, NO_LINE}),
    lines(0, {50, 727}, {600, 40}, 25, 18, {NOTE1_12, NOTE1_13, NOTE1_14}),
    lines(1, {31, 208}, {607, 150}, 23, 19, {NOTE2_1, NO_LINE, NO_LINE}),
    lines(1, {368, 624}, {264, 150}, 23, 19, {NOTE2_4, NO_LINE, NO_LINE}),
    box(2, {NOTE3_1, {350, 130, 228, 32}, 24}),
    box(2, {NOTE3_2, {350, 185, 285, 600}, 18, {.leading = -5}}),
    box(3, {NOTE4_1, BOSS_TITLE, 24}),
    box(3, {NOTE4_2, {100, 623, 450, 150}, 19}),
    box(4, {NOTE5_1, BOSS_TITLE, 24}),
    box(4, {NOTE5_2, BOSS_BODY, 19}),
    box(4, {NOTE5_3, {-20, 332, 150, 32}, 24, {.halign = right}}),
    box(4, {NOTE5_4, {434, 374, 99, 32}, 24}),
    box(5, {NOTE6_1, BOSS_TITLE, 24}),
    box(5, {NOTE6_2, BOSS_BODY, 19}),
    box(6, {NOTE7_1, BOSS_TITLE, 24}),
    box(6, {NOTE7_2, BOSS_BODY, 19}),
    box(7, {NOTE8_1, BOSS_TITLE, 24}),
    box(7, {NOTE8_2, BOSS_BODY, 19}),
    // These two were numbered the other way round.
    box(8, {NOTE10_1, BOSS_TITLE, 24}),
    box(8, {NOTE10_2, BOSS_BODY, 19}),
    box(9, {NOTE9_1, BOSS_TITLE, 24}),
    box(9, {NOTE9_2, BOSS_BODY, 19}),
    box(10, {NOTE11_1, QUEEN_TITLE, 24}),
    box(10, {NOTE11_2, QUEEN_BODY, 19}),
    box(11, {NOTE12_1, WIDE_TITLE, 24}),
    box(11, {NOTE12_2, WIDE_BODY, 19}),
    box(12, {NOTE13_1, WIDE_TITLE, 24}),
    box(12, {NOTE13_2, WIDE_BODY, 19}),
    box(13, {NOTE14_1, {42, 250, 550, 548}, 20, {.valign = bottom}}),
    lines(14, {242, 227}, {400, 52}, 25, 20, {NOTE15_1, NOTE15_2, NO_LINE}),
    box(14, {NOTE15_3, {242, 290, 386, 160}, 18}),
    lines(14, {242, 436}, {400, 52}, 25, 20, {NOTE15_4, NOTE15_5, NO_LINE}),
    box(14, {NOTE15_6, {242, 507, 386, 160}, 18}),
    lines(14, {242, 620}, {390, 52}, 25, 20, {NOTE15_7, NOTE15_8, NO_LINE}),
    box(14, {NOTE15_9, {242, 680, 386, 160}, 18}),
    box(15, {NOTE16_1, TALL_BODY, 19, {.valign = bottom}}),
    box(16, {NOTE17_1, TALL_BODY, 19, {.valign = bottom}}),
    box(17, {NOTE18_1, DUNGEON_BODY, 19, {.valign = bottom}}),
    box(18, {NOTE19_1, DUNGEON_TITLE, 22}),
    box(18, {NOTE19_2, DUNGEON_BODY, 19, {.valign = bottom}}),
    box(19, {NOTE20_1, DUNGEON_TITLE, 22}),
    box(19, {NOTE20_2, DUNGEON_BODY, 19, {.valign = bottom}}),
    box(20, {NOTE21_1, DUNGEON_TITLE, 22}),
    box(20, {NOTE21_2, DUNGEON_BODY, 19, {.valign = bottom}}),
    box(21, {NOTE22_1, DUNGEON_TITLE, 22}),
    box(21, {NOTE22_2, DUNGEON_BODY, 19, {.valign = bottom}}),
};

} // namespace

story_note::story_note() : popup_taking(true, true, BACKDROP_ALPHA) {}

void story_note::init() {
    show_loading_circle(*this);
    build_from_shared_atlases(*this);
}

void story_note::init_contents() {
    // Has to come first, since the sheet and the picture are both added to group_.
    init_group();
    // The sheet gives the group the note's size.
    img_bg_ = add_story_sheet(group_, {0, 0, WIDTH, HEIGHT});
    // Has no picture of its own yet; show gives it one. It covers the whole sheet and carries the
    // tap that closes the note.
    pic_ = kit::add_pic(group_, {0, 0, WIDTH, HEIGHT});
    pic_->set_touchable(true);
    // Once a showing, as for any close.
    kit::on_tap(pic_, {this, [this] {
                           if (claim_click(*this)) hide();
                       }});
    complete_init();
}

// Takes the index as it comes. show does the range check, once it knows how many notes there are.
void story_note::set_arg(const story_note_arg& in_arg) {
    note_index_ = in_arg.note_index;
    need_show_arrow_ = in_arg.need_show_arrow;
}

bool story_note::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    note_index_last_ = logic::story_note::story_note_manager::getInstance().item_length() - 1;
    // With 22 notes the last index is 21, so 22 is turned away. The hide called here is this
    // class's own, so the resume event still goes out for a note that never opened.
    if (note_index_ > note_index_last_) {
        hide(false);
        return false;
    }
    // The popup can be shown again with other words, so the old fields are disposed of before the
    // lists are cleared; clearing alone would only drop the references held here.
    for (engine::text_field* text : txt_vec_) text->dispose();
    txt_vec_.clear();
    for (txt_multiline* block : txt_multiline_vec_) block->dispose();
    txt_multiline_vec_.clear();
    // No note was named: the popup stays open without words, and the picture is left as it was.
    if (note_index_ < 0) return true;
    // Note 3 reads full_img/story/note/3.png. The file number is the index itself, counted from 0.
    pic_->set_pic_using_url("", img_path("full_img/story/note/" + std::to_string(note_index_) + ".png"));
    for (const note_row& row : ROWS) {
        if (row.note_index != note_index_) continue;
        if (row.text) {
            txt_vec_.emplace_back(add_story_text(group_, *row.text));
            continue;
        }
        const note_block& lines = row.block;
        auto* const block = group_->add_child(
            engine::make<txt_multiline>(font_finder::title_font_vexel(), lines.size, theme::BLACK, lines.line_size.x,
                                        lines.line_size.y, lines.interval, text_align_enum::LEFT));
        block->set_position(lines.place.x, lines.place.y);
        for (const int line : lines.lines)
            if (line != NO_LINE) block->add(lang_text(line));
        txt_multiline_vec_.emplace_back(block);
    }
    return true;
}

// Sends the resume event as soon as the base call returns, without waiting for onHide, and reports
// true whatever the base answered.
bool story_note::hide(bool in_use_tween) {
    popup::hide(in_use_tween);
    game_etc_manager::getInstance().dispatch_resume();
    return true;
}

void story_note::on_dispose() {
    // The picture goes with any load it still waits for.
    pic_.dispose_and_reset();
    for (engine::text_field* text : txt_vec_) text->dispose();
    txt_vec_.clear();
    for (txt_multiline* block : txt_multiline_vec_) block->dispose();
    txt_multiline_vec_.clear();
    // Back to the starting values, so a later showing without an argument finds no note instead of
    // the last one.
    note_index_ = -1;
    note_index_last_ = -1;
    need_show_arrow_ = false;
    popup_taking::on_dispose();
}

void story_note::onHide() {
    popup::onHide();
    // Removed before the reward event is sent, so a listener that opens the next popup no longer
    // finds this one in the manager.
    popup_manager::getInstance().remove_item(id_of(*this));
    game_etc_manager::getInstance().dispatch_show_reward_take_popup();
}

} // namespace packbound::ui::popups::story_note
