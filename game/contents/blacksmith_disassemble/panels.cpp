/*
 * Builds two panels for the disassembly: the picked pieces with the button that breaks them down,
 * and the page of ingredients gained. Each constructor only stores its atlas and box, and init
 * builds the children, so init has to run before refresh or set_info. In the first panel, refresh
 * keeps the list, the button and the warning in step with the selection, and confirm asks before
 * on_disassemble runs. The result page makes its four slots once and refills them for each result;
 * it starts hidden, and set_info doesn't show it.
 */
#include "game/contents/blacksmith_disassemble/panels.h"

#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/logic/reward_names.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
namespace ingredient_enum = logic::ingredient::ingredient_enum;

constexpr double ROW_HEIGHT = 107;
constexpr double PIC_SIZE = 96;
constexpr double BUTTON_WIDTH = 176;
constexpr double BUTTON_HEIGHT = 112;
/// The action's label, as the reinforcement's.
constexpr theme::color LABEL_COLOR = 0x0F9785;
constexpr double RESULT_TITLE_SIZE = 22;
constexpr int STAT_LINES = 4;
// The name and four stats one a line fill the row; a line has the row's width, so the longest stat fits.
constexpr double NAME_HEIGHT = 24;
// The name starts at 4 and the lines under it at 4 + 24 = 28, so four of them end at 28 + 4 * 19 =
// 104 within the row's 107. A fifth would end at 123, outside the row.
constexpr double STAT_HEIGHT = 19;
constexpr double STAT_SIZE = 16;
constexpr double RESULT_SLOT = 104;
/// One green for every stat of a picked piece, whatever its grade.
constexpr theme::color STAT_COLOR = 0x07D48E;

/// One picked piece: its picture, name and first four stats. A touch explains it.
class row : public list_row<engine::ref<equipment_info>> {
public:
    // The width is needed at construction because init lays out the surface and the text from it.
    explicit row(double in_width) : width_(in_width) {}

private:
    void init() override {
        const double width = width_;
        // Night blue, on which the grade colours and the green of the stats read.
        kit::add_surface(this, kit::surface::inset, {0, 0, width, ROW_HEIGHT});
        img_slot_ = kit::add_slot(this, kit::hue::slate, {6, 5, PIC_SIZE, PIC_SIZE});
        ui_util::on_tap(img_slot_, unless_dragged({this, &row::open_detail}));
        // The picture is 96 - 8 = 88 a side and stands 4 in from the slot's corner at (6, 5),
        // which leaves an even rim of 4.
        pic_ = add_child(engine::make<equipment_pic>(std::string{}, PIC_SIZE - 8, PIC_SIZE - 8));
        pic_->set_position(10, 9);
        // The text starts at 96 + 16 = 112, past the slot's right edge at 102, and keeps 8 free at
        // the right: a row 440 wide gives it 320.
        const double text_x = PIC_SIZE + 16;
        const double text_width = width - text_x - 8;
        txt_name_ = kit::add_text(this, {text_x, 4, text_width, NAME_HEIGHT}, "",
                                  theme::BODY_LIGHT.sized(theme::SIZE_CAPTION), text_align::left);
        for (int line = 0; line < STAT_LINES; ++line) {
            const engine::rect box{text_x, 4 + NAME_HEIGHT + line * STAT_HEIGHT, text_width, STAT_HEIGHT};
            txt_stat_vec_.emplace_back(
                kit::add_text(this, box, "", theme::BODY_LIGHT.sized(STAT_SIZE).colored(STAT_COLOR), text_align::left));
        }
    }

    void refresh() override {
        // The record must hold a piece; it is dereferenced without a check.
        const equipment_info& piece = *info();
        pic_->set_info(piece.equipment_index());
        pic_->set_lv(piece.lv());
        kit::set_slot_hue(img_slot_, equipment_grade_hue(piece.grade()));
        if (piece.data()) {
            txt_name_->set_text(obj::str_reward_equipment(piece.equipment_index()));
            txt_name_->set_color(equipment_enum::get_grade_color(piece.grade()));
        }
        const std::vector<obj::stat_data> stats = piece.stat_include_reinforcement_vec();
        for (int line = 0; line < STAT_LINES; ++line) {
            const bool is_shown = line < std::ssize(stats);
            txt_stat_vec_[line]->set_visible(is_shown);
            if (is_shown)
                txt_stat_vec_[line]->set_text(
                    obj::stat_manager::getInstance().str_stat(stats[line].index, stats[line].value, true));
        }
    }

    void reset() override { pic_->reset(); }

    void open_detail() {
        play_click();
        equipment_info* const piece = info();
        obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, false, false,
                                                                       false);
    }

    double width_;
    engine::ref<scale9_image> img_slot_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> txt_stat_vec_;
};

} // namespace

overview::overview(const engine::texture_atlas* in_atlas, const engine::rect& in_box)
    : atlas_(in_atlas), box_(in_box) {}

void overview::init() {
    kit::add_surface(this, kit::surface::well, box_);
    engine::rect room = box_.grown(-theme::GRID);
    // The button's strip is cut off first, and the list below gets what is left of room.
    const engine::rect button = kit::take_right(room, BUTTON_WIDTH);
    btn_disassemble_ = add_child(engine::make<blacksmith::action_button>(
        atlas_, kit::centered(button, BUTTON_WIDTH, BUTTON_HEIGHT), lang_text(lang_enum::TXT_DISASSEMBLE), LABEL_COLOR,
        true, engine::callback<>{this, [this] {
                                     play_click();
                                     confirm();
                                 }}));
    // The last argument goes to the row's constructor, so the rows are as wide as the list.
    list_ = add_list<row>(this, room, {.item_height = ROW_HEIGHT, .gap_v = 8}, room.width);
    // Needs both the button and the list, so it comes after them. It leaves the list empty and the
    // button disabled.
    refresh({});
}

// Picks made in the order A, B, C are listed C, B, A. An empty selection goes the same way and
// clears the list.
void overview::refresh(const std::vector<equipment_info*>& in_selection) {
    // The piece picked last leads.
    std::vector<engine::ref<equipment_info>> rows(in_selection.rbegin(), in_selection.rend());
    list_->make_list(std::move(rows));
    btn_disassemble_->set_enabled(!in_selection.empty());
    // Kept for confirm, which has no selection to look at.
    has_grade_above_b_ = select_info::has_grade_above_b(in_selection);
}

// Nothing is broken down by the tap itself: the sound and on_disassemble wait in the popup's
// callback. The warning is chosen when the popup opens.
void overview::confirm() {
    const std::string warning = has_grade_above_b_ ? lang_text(lang_enum::DISASSEMBLE_CONFIRM2) : std::string{};
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::DISASSEMBLE_CONFIRM, warning),
        {this, [this] {
             sound_manager::getInstance().play_effect(sound_enum::SOUND_BLACKSMITH_DISASSEMBLE);
             on_disassemble();
         }});
}

result::result(const engine::texture_atlas* in_atlas, const engine::rect& in_box) : atlas_(in_atlas), box_(in_box) {}

void result::init() {
    // The page lies over the overview, on its ground, so its button stands where the overview's does, and stays
    // off: nothing is picked after a disassembly.
    engine::rect page = box_.grown(-theme::GRID);
    const engine::rect button = kit::take_right(page, BUTTON_WIDTH);
    add_child(engine::make<blacksmith::action_button>(atlas_, kit::centered(button, BUTTON_WIDTH, BUTTON_HEIGHT),
                                                      lang_text(lang_enum::TXT_DISASSEMBLE), LABEL_COLOR, true,
                                                      engine::callback<>{this, [] {}}))
        ->set_enabled(false);
    // Kept before the title takes its strip. That does no harm, as set_info uses it for the
    // horizontal places alone; the height of the slots is settled below from room, which has lost
    // the title's 44.
    slot_room_ = page.grown(-theme::GAP);
    engine::rect room = slot_room_;
    kit::add_text(this, kit::take_top(room, 44), lang_text(lang_enum::TXT_DISASSEMBLE_RESULT),
                  theme::LABEL.sized(RESULT_TITLE_SIZE));
    for (int position = 0; position < 4; ++position) {
        slot added;
        // The slot and its count are centred as one block: the count starts 4 below the icon and
        // is 32 high, hence the 36. With room at y 60 and 180 high, the block starts at 60 + (180
        // - 104 - 36) / 2 = 80. The x of 0 stands only until set_info places the slot.
        added.root = ui_util::init_sprite(this, 0, room.y + (room.height - RESULT_SLOT - 36) / 2);
        // This texture only fills the icon until set_info puts the gained type's in.
        added.icon = kit::add_icon(added.root, engine::rect{0, 0, RESULT_SLOT, RESULT_SLOT},
                                   common_texture(ingredient_enum::get_tex_name(ingredient_enum::TYPE_D)));
        // The box reaches 20 past the icon on both sides, so a long count has 144 instead of 104.
        added.txt_count =
            kit::add_text(added.root, {-20, RESULT_SLOT + 4, RESULT_SLOT + 40, 32}, "", theme::LABEL.sized(20));
        // The tap looks the slot up by position when it happens, because the type is set later by
        // set_info and the local slot is moved into slots_ below.
        ui_util::on_tap(added.icon, {this, [this, position] {
                                         obj::reward_manager::getInstance().show_detail_popup_ingredient(
                                             slots_[position].type, true);
                                     }});
        slots_.push_back(std::move(added));
    }
    hide();
}

// An empty result returns before a slot is touched, so the slots keep what they showed.
bool result::set_info(const logic::blacksmith::disassemble::disassemble_result_data& in_result) {
    const auto gained = in_result.item_vec();
    if (gained.empty()) return false;
    const engine::rect& room = slot_room_;
    for (int position = 0; position < std::ssize(slots_); ++position) {
        slot& shown = slots_[position];
        shown.root->set_visible(position < std::ssize(gained));
        // A slot beyond the gained items is already hidden and must stop here, as gained has no
        // entry for it. With two items, slots 0 and 1 are filled and 2 and 3 skipped.
        if (position >= std::ssize(gained)) continue;
        const engine::rect cell = kit::column(room, position, std::ssize(gained));
        // Centres the slot in its column: in one 250 wide it starts (250 - 104) / 2 = 73 from the
        // column's left edge.
        shown.root->set_x(cell.x + (cell.width - RESULT_SLOT) / 2);
        shown.type = gained[position].type;
        if (engine::texture* const texture = common_texture(ingredient_enum::get_tex_name(shown.type)))
            shown.icon->set_texture(texture);
        shown.txt_count->set_text("X" + std::to_string(gained[position].count));
    }
    return true;
}

} // namespace packbound::contents::blacksmith_disassemble
