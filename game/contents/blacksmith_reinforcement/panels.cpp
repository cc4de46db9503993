/*
 * Builds the panels of the reinforcement page: the two slots with their button, the stats before
 * and after, the cost, chance and extra items, and the outcome of an attempt. A tap on a slot is
 * remembered and sent out as an event, and the piece chosen comes back through set_equipment into
 * that slot. The button asks for a confirmation and then hands both pieces and the item flags to
 * reinforcement_manager, which also supplies the cost, the chance and the check on a pair. Stat
 * lines in the columns and in the outcome are made by add_lines and filled by fill_lines. Panels
 * are filled after init, since most setters use the child fields unchecked.
 */
#include "game//contents/blacksmith_reinforcement/panels.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/blacksmith/action_button.h"
#include "game/contents/blacksmith_reinforcement/reinforcement_ani.h"

#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/widgets/stat_lines.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::blacksmith_reinforcement {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using logic::blacksmith::reinforcement::reinforcement_manager;
using logic::equipment::equipment_manager;

constexpr theme::color COLOR_GOLD = 0xFFCC00;
constexpr theme::color COLOR_ACTION = 0x0F9785;
constexpr theme::color COLOR_PLUS = 0xF9680C;
constexpr double LINE_HEIGHT = 30;
constexpr double TITLE_HEIGHT = 44;
constexpr double PIC_SIZE = 103;
constexpr double ITEM_SLOT_SIZE = 96;
// The control's band: the main slot, the "+", the smaller material slot, whose picture overhangs it a little, and
// the button.
constexpr double MAIN_SIZE = 168;
constexpr double SUB_SIZE = 96;
// The slots stand where the scene's pieces start, so that the pictures slide off them: their pictures' corners are
// the scene's start places, in the frame's units.
constexpr double MAIN_SLOT_X = reinforcement_ani::MAIN_POS_X - (MAIN_SIZE - PIC_SIZE) / 2;
// The main slot is 65 units larger than the picture, so its corner lies 32.5 above and to the left
// of the scene's start place.
constexpr double SLOTS_TOP = reinforcement_ani::MAIN_POS_Y - (MAIN_SIZE - PIC_SIZE) / 2;
// Here the picture is the larger by 7, the difference is negative, and the slot starts 3.5 to the
// right of the picture's corner.
constexpr double SUB_SLOT_X = reinforcement_ani::SUB_POS_X - (SUB_SIZE - PIC_SIZE) / 2;
constexpr engine::point BUTTON_SIZE{156, 136};
// Under its slot, a piece's name with its level holds our longest name in every language at its full size; the
// material's still ends short of the button and starts past the main slot.
constexpr double SLOT_NAME_WIDTH = 258;
constexpr double EMPTY_ALPHA = 0.5;
constexpr double INVISIBLE_ALPHA = 0.01;
constexpr double ITEM_LINE_SIZE = 18;
// A column's name, at the size of its stat lines.
constexpr double NAME_SIZE = 20;
constexpr double RESULT_LINE_SIZE = 24;
constexpr double RESULT_LINE_HEIGHT = 40;
// The overview's places, from the panel's top left corner; a column's name and lines from the column's.
constexpr engine::rect OVERVIEW_TITLE_BOX{126, 25, 450, 39};
constexpr double OVERVIEW_TITLE_SIZE = 30;
constexpr engine::rect OVERVIEW_ARROW_BOX{264, 161, 71, 39};
constexpr engine::point BEFORE_PLACE{35, 81};
constexpr engine::point AFTER_PLACE{367, 81};
// The first column ends at 35 + 306 = 341, which leaves 26 units before the second at 367. A wider
// column would run into its neighbour.
constexpr double COLUMN_WIDTH = 306;
constexpr double COLUMN_NAME_HEIGHT = 27;
// Measured from the column's top: the name takes 27 units and the lines begin 5 below it.
constexpr double COLUMN_LINES_Y = 32;
constexpr engine::point ITEM_PIC_SIZE{86, 94};

std::string piece_name(const equipment_info& in_piece) {
    return equipment_manager::getInstance().str_name(in_piece.base_data());
}

/// Fills stat lines from the stats given, hiding those left over.
void fill_lines(const std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>>& in_lines,
                const std::vector<obj::stat_data>& in_stats, theme::color in_color) {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    // The number of lines is fixed by the caller. With six lines and four stats the last two are
    // hidden, and with eight stats the last two are not shown.
    for (int line = 0; line < std::ssize(in_lines); ++line) {
        packbound::ui::popups::reward_detail_equipment::stat_obj* const shown = in_lines[line];
        if (line >= std::ssize(in_stats)) {
            shown->hide();
            continue;
        }
        const obj::stat_data& stat = in_stats[line];
        shown->set_info(stat.index(), stats.str_stat(stat.index(), stat.value(), false));
        shown->set_color(in_color);
        shown->show();
    }
}

// Stacks the lines downwards from in_y, so the third stands two line heights below it. They start
// hidden and appear once fill_lines has a stat for them, and the order of the vector is their
// order on the screen.
std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>>
add_lines(engine::container* in_parent, double in_x, double in_y, int in_count) {
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> lines;
    for (int line = 0; line < in_count; ++line) {
        packbound::ui::popups::reward_detail_equipment::stat_obj* const shown =
            in_parent->add_child(engine::make<packbound::ui::popups::reward_detail_equipment::stat_obj>());
        shown->set_pos(in_x, in_y + line * packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT);
        shown->hide();
        lines.emplace_back(shown);
    }
    return lines;
}

} // namespace

namespace overview {
namespace stat {

stat_abstract::stat_abstract(const engine::rect& in_box, theme::color in_stat_color)
    : box_(in_box), stat_color_(in_stat_color) {}

// The column itself is not moved. Its children are placed from the corner of box_, so the box has
// to be in the parent's units.
void stat_abstract::init() {
    txt_name_ = kit::add_text(this, {box_.x, box_.y, box_.width, COLUMN_NAME_HEIGHT}, "",
                              theme::BODY_LIGHT.sized(NAME_SIZE), text_align_enum::LEFT);
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line :
         add_lines(this, box_.x, box_.y + COLUMN_LINES_Y, LINE_COUNT))
        line_vec_.push_back(std::move(line));
}

bool stat_abstract::set_info(const equipment_info* in_info, bool in_is_after,
                             const logic::blacksmith::reinforcement::data::reinforcement_data* in_row) {
    // Refusing a null piece leaves the column as it was, so a caller who wants it empty must call
    // reset.
    if (!in_info) return false;
    const equipment_info& in_piece = *in_info;
    // The name carries the level the column stands for: a piece at level 4 reads 4 before and 5
    // after.
    const int lv = in_piece.lv() + (in_is_after ? 1 : 0);
    txt_name_->set_text(lang_text(lang_enum::TXT_REINFORCEMENT_LV, piece_name(in_piece), lv));
    txt_name_->set_color(equipment_enum::get_grade_color(in_piece.grade()));
    reset_stat();
    double ratio = in_piece.reinforcement_add_ratio();
    double percent = in_piece.reinforcement_add_ratio_percent();
    // The row's bonus is added to what the piece has already gained. A null row, as the before
    // column passes, leaves the present bonus alone.
    if (in_row) {
        ratio += in_row->add_ratio();
        percent += in_row->add_percent_ratio();
    }
    std::vector<obj::stat_data> shown = lists::or_empty(in_piece.stat_vec());
    // A percent stat takes the bonus as points and any other as a share of its value: 5 with a
    // percent of 2 becomes 7, and 200 with a ratio of 0.15 becomes 230. The sums are done on a
    // copy of the vector, so the piece keeps its own values.
    for (obj::stat_data& stat : shown)
        stat.set_value(obj::stat_enum::is_percent_unit(stat.index()) ? stat.value() + percent
                                                                     : stat.value() * (1 + ratio));
    fill_lines(line_vec_, shown, stat_color_);
    return true;
}

bool stat_abstract::reset() {
    txt_name_->set_text("");
    reset_stat();
    return true;
}

// A place below zero or past the last line gives null instead of reading outside the vector, so
// the caller has to check.
packbound::ui::popups::reward_detail_equipment::stat_obj* stat_abstract::get_stat_obj(int in_index) const {
    return in_index >= 0 && in_index < std::ssize(line_vec_) ? line_vec_[in_index].get() : nullptr;
}

// The lines are hidden, not removed, so that the next fill_lines can use them again.
void stat_abstract::reset_stat() {
    for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : line_vec_) line->hide();
}

} // namespace stat

overview::overview(const engine::rect& in_box) : box_(in_box) {}

void overview::init() {
    txt_title_ = kit::add_text(this, OVERVIEW_TITLE_BOX, "", theme::BODY_LIGHT.sized(OVERVIEW_TITLE_SIZE),
                               text_align_enum::LEFT);
    txt_arrow_ = kit::add_text(this, OVERVIEW_ARROW_BOX, "->",
                               theme::BODY_LIGHT.sized(OVERVIEW_TITLE_SIZE).colored(stat::stat_after::STAT_COLOR));
    // The height of the name with its gap and of a full set of lines, so that the box covers the
    // column even when every line is in use.
    const double lines_height = COLUMN_LINES_Y + stat::stat_abstract::LINE_COUNT *
                                                     packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT;
    before_ = add_child(
        engine::make<stat::stat_before>(engine::rect{BEFORE_PLACE.x, BEFORE_PLACE.y, COLUMN_WIDTH, lines_height}));
    after_ = add_child(
        engine::make<stat::stat_after>(engine::rect{AFTER_PLACE.x, AFTER_PLACE.y, COLUMN_WIDTH, lines_height}));
    // This touches the title, the arrow and both columns, so it can only come after all four are
    // made.
    reset();
}

bool overview::reset() {
    txt_title_->set_text("");
    txt_arrow_->set_visible(false);
    before_->reset();
    after_->reset();
    return true;
}

bool overview::set_info(const equipment_info* in_piece, int in_select_type) {
    if (!in_piece) return reset();
    const bool is_main = in_select_type == SELECT_TYPE_MAIN;
    // The main piece's words take the name and both levels, such as 4 and 5; the material's take
    // the name and its present level.
    txt_title_->set_text(
        is_main ? lang_text(lang_enum::REINFORCE_LV1, piece_name(*in_piece), in_piece->lv(), in_piece->lv() + 1)
                : lang_text(lang_enum::REINFORCE_LV2, piece_name(*in_piece), in_piece->lv()));
    txt_title_->set_color(equipment_enum::get_grade_color(in_piece->grade()));
    before_->set_info(in_piece, false, nullptr);
    txt_arrow_->set_visible(is_main);
    if (is_main) {
        // The row asked for is that of the level being aimed at, found by the piece's grade, and
        // it has to match the level that the after column puts in its name.
        after_->set_info(in_piece, true,
                         logic::blacksmith::reinforcement::data::local_data::getInstance().get_data_using_grade_lv(
                             in_piece->grade(), in_piece->lv() + 1));
    } else {
        // Clears what an earlier main piece left there, as a material is not compared with a next
        // level.
        after_->reset();
    }
    return true;
}

} // namespace overview

// The box plays no part: the scene's start places fix the height, and moving the band alone would
// part the slots from the pictures that slide off them.
double control_slot_top(const engine::rect& /*in_box*/) { return SLOTS_TOP; }

// The button ends 16 units short of the band's right edge and is centred on the main slot's
// height, which puts its top (168 - 136) / 2 = 16 below the slot's.
engine::rect control_button_box(const engine::rect& in_box) {
    return {in_box.right() - BUTTON_SIZE.x - 16, control_slot_top(in_box) + (MAIN_SIZE - BUTTON_SIZE.y) / 2,
            BUTTON_SIZE.x, BUTTON_SIZE.y};
}

// The corner in the frame's units, from the same constant that MAIN_SLOT_X is worked back from, so
// changing the constant moves the slot and the picture together.
engine::point control_main_pic(const engine::rect& /*in_box*/) {
    return {reinforcement_ani::MAIN_POS_X, reinforcement_ani::MAIN_POS_Y};
}

engine::point control_sub_pic(const engine::rect& /*in_box*/) {
    return {reinforcement_ani::SUB_POS_X, reinforcement_ani::SUB_POS_Y};
}

namespace control {

equipment_slot::equipment_slot(const engine::texture_atlas* in_atlas, std::string in_frame, const engine::rect& in_box,
                               int in_placeholder, engine::callback<> in_on_tap)
    : atlas_(in_atlas), frame_(std::move(in_frame)), box_(in_box), placeholder_(in_placeholder),
      on_tap_(std::move(in_on_tap)) {}

void equipment_slot::init() {
    img_slot_ = ui_util::init_img(this, atlas_, frame_, box_.x, box_.y);
    // An unseen button of the empty frame over the whole slot.
    btn_ = ui_util::init_btn(this, atlas_, frame_, "", {this, [this] { on_tap_(); }}, box_.x, box_.y, true);
    if (btn_) btn_->set_alpha(INVISIBLE_ALPHA);
    const double size = PIC_SIZE;
    pic_ = add_child(engine::make<equipment_pic>(std::string{}, size, size));
    // Centring undoes the shift in MAIN_SLOT_X: the main slot starts 32.5 left of the scene's
    // start place, and (168 - 103) / 2 = 32.5 brings the picture back onto it. In the material
    // slot the offset is -3.5, and the picture overhangs the frame.
    pic_->set_position(box_.x + (box_.width - size) / 2, box_.y + (box_.height - size) / 2);
    txt_name_ = kit::add_text(
        this, {box_.x + (box_.width - SLOT_NAME_WIDTH) / 2, box_.bottom() + 4, SLOT_NAME_WIDTH, LINE_HEIGHT}, "",
        theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    txt_placeholder_ =
        kit::add_text(this, box_.grown(-10), lang_text(placeholder_), theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    // Starts the slot empty. It comes last because set_info uses the picture and both texts.
    set_info(nullptr);
}

void equipment_slot::reset() { set_info(nullptr); }

// Null is a valid piece and empties the slot. The words asking for a piece and the piece's own
// name and picture take turns, so one or the other is visible.
bool equipment_slot::set_info(equipment_info* in_piece) {
    info_ = in_piece;
    // -1 stands for an empty slot.
    equipment_index_ = in_piece ? in_piece->equipment_index() : -1;
    txt_placeholder_->set_visible(!in_piece);
    txt_name_->set_visible(in_piece);
    pic_->set_visible(in_piece);
    // The filled look is the slot's frame name with "_on" added, so "slot_main" becomes
    // "slot_main_on". If the atlas has no such texture the present one stays.
    if (img_slot_)
        if (engine::texture* const face = atlas_->get_texture(in_piece ? frame_ + "_on" : frame_))
            img_slot_->set_texture(face);
    // The picture and the name are cleared as well as hidden, so that nothing of the last piece
    // remains in them.
    if (!in_piece) {
        pic_->reset();
        txt_name_->set_text("");
        return true;
    }
    pic_->set_info(in_piece->equipment_index(), true);
    pic_->set_lv(in_piece->lv());
    txt_name_->set_text(lang_text(lang_enum::TXT_REINFORCEMENT_LV, piece_name(*in_piece), in_piece->lv()));
    txt_name_->set_color(equipment_enum::get_grade_color(in_piece->grade()));
    return true;
}

equipment_slot_main::equipment_slot_main(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                         engine::callback<> in_on_tap)
    : equipment_slot(in_atlas, "slot_main", in_box, lang_enum::TXT_REINFORCEMENT_SRC_SELECT, std::move(in_on_tap)) {}

equipment_slot_sub::equipment_slot_sub(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                       engine::callback<> in_on_tap)
    : equipment_slot(in_atlas, "slot_sub", in_box, lang_enum::TXT_REINFORCEMENT_DEST_SELECT, std::move(in_on_tap)) {}

control::control(const engine::texture_atlas* in_atlas, const engine::rect& in_box, double in_top)
    : atlas_(in_atlas), box_(in_box), top_(in_top) {}

void control::init() {
    // The slots and the button are given in the frame's units; the control stands at its band's top.
    const double top = control_slot_top(box_) - top_;
    // This box comes in the frame's units too and needs the same shift by top_. Without it the
    // button would no longer be level with the slots.
    engine::rect button = control_button_box(box_);
    button.y -= top_;
    // The sign's box fills the space between the two slots and is 80 high, so starting 40 above
    // the main slot's middle centres it there.
    kit::add_text(this, {MAIN_SLOT_X + MAIN_SIZE, top + MAIN_SIZE / 2 - 40, SUB_SLOT_X - MAIN_SLOT_X - MAIN_SIZE, 80},
                  "+", theme::BODY_LIGHT.sized(60).colored(COLOR_PLUS));
    slot_main_ = add_child(engine::make<equipment_slot_main>(
        atlas_, engine::rect{MAIN_SLOT_X, top, MAIN_SIZE, MAIN_SIZE}, engine::callback<>{this, &control::tap_main}));
    // The smaller slot is lowered by (168 - 96) / 2 = 36 to share the main slot's middle line.
    slot_sub_ = add_child(engine::make<equipment_slot_sub>(
        atlas_, engine::rect{SUB_SLOT_X, top + (MAIN_SIZE - SUB_SIZE) / 2, SUB_SIZE, SUB_SIZE},
        engine::callback<>{this, &control::tap_sub}));
    btn_reinforcement_ = add_child(engine::make<btn_reinforcement>(atlas_, button, engine::callback<>{this, [this] {
                                                                                                          play_click();
                                                                                                          confirm();
                                                                                                      }}));
    // Both slots are still empty here, so the button starts disabled.
    refresh_btn();
}

// The slot tapped has to be remembered before the event goes out, as a listener may answer with
// set_equipment at once. The event carries what both slots hold, and either may be null.
void control::tap_main() {
    select_type_ = SELECT_TYPE_MAIN;
    dispatch_event(EVENT_SHOW_EQUIPMENT, select_type_, slot_main_->info(), slot_sub_->info());
}

void control::tap_sub() {
    // A material is checked against the main piece, so without one the player gets a message, and
    // the earlier choice of slot stays.
    if (!slot_main_->info()) {
        popup_manager::getInstance().show_message(lang_text(lang_enum::REINFORCE_EQUIPMENT_SELECT));
        return;
    }
    select_type_ = SELECT_TYPE_SUB;
    dispatch_event(EVENT_SHOW_EQUIPMENT, select_type_, slot_main_->info(), slot_sub_->info());
}

// Puts the piece into the slot tapped last and then checks that the pair still fits. The answer
// tells whether a slot had been chosen, so it is true even when the material is turned away again.
bool control::set_equipment(equipment_info* in_piece) {
    // reset sets the choice to -1, and until a slot is tapped again there is no place for a piece
    // to go.
    if (select_type_ < 0) return false;
    equipment_slot* const chosen = select_type_ == SELECT_TYPE_MAIN ? static_cast<equipment_slot*>(slot_main_.get())
                                                                    : static_cast<equipment_slot*>(slot_sub_.get());
    chosen->set_info(in_piece);
    equipment_info* const main = slot_main_->info();
    equipment_info* const sub = slot_sub_->info();
    // Either slot may just have changed, so the pair is checked each time. If the material is now
    // chosen as the main piece, it leaves the material slot, and it also goes when the main slot
    // is emptied or the manager refuses the pair. The null test comes before the manager's, which
    // is thus asked with two different pieces.
    if (sub && (sub == main || !main || !reinforcement_manager::getInstance().is_reinforcement_enable(main, sub)))
        slot_sub_->set_info(nullptr);
    refresh_btn();
    return true;
}

// The slots are emptied before the button is refreshed, because its state is read from them. The
// item flags here are separate from the switches that etc shows, which etc::reset turns off.
bool control::reset() {
    slot_main_->reset();
    slot_sub_->reset();
    refresh_btn();
    select_type_ = -1;
    is_use_item_add = false;
    is_use_item_safe = false;
    return true;
}

// Looks only at whether both slots are filled, so it must run after every change to a slot.
// Whether the two pieces fit has been settled by set_equipment.
void control::refresh_btn() { btn_reinforcement_->set_enabled(slot_main_->info() && slot_sub_->info()); }

void control::confirm() {
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REINFORCE_CONFIRM),
        {this, [this] {
             sound_manager::getInstance().play_effect(sound_enum::SOUND_BLACKSMITH_DISASSEMBLE);
             // A refusal leaves everything as it was; an attempt answers with the rule's event.
             reinforcement_manager::getInstance().reinforcement(slot_main_->info(), slot_sub_->info(), is_use_item_add,
                                                                is_use_item_safe);
         }});
}

// The outcome's panel uses this button as well and replaces its words after making it.
btn_reinforcement::btn_reinforcement(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     engine::callback<> in_action)
    : action_button(in_atlas, in_box, lang_text(lang_enum::TXT_REINFORCEMENT), COLOR_ACTION, true,
                    std::move(in_action)) {}

} // namespace control

etc::etc(const engine::texture_atlas* in_atlas, const engine::rect& in_box) : atlas_(in_atlas), box_(in_box) {}

void etc::init() {
    engine::rect room = box_.grown(-theme::GRID);
    // take_right cuts the two item slots and the gap between them off room, and the text lines
    // share the width that is left.
    engine::rect items = kit::take_right(room, 2 * ITEM_SLOT_SIZE + theme::GAP);
    const theme::text_style line = theme::BODY_LIGHT.sized(ITEM_LINE_SIZE);
    const double line_height = room.height / 4;
    // Each call takes the next quarter from the top of what remains, so the order of the calls
    // below is the order of the lines on the screen.
    const auto add_line = [&](theme::color in_color) {
        return kit::add_text(this, kit::take_top(room, line_height, 0), "", line.colored(in_color),
                             text_align_enum::LEFT);
    };
    txt_gold_ = add_line(COLOR_GOLD);
    txt_prob_ = add_line(COLOR_ACTION);
    txt_item_safe_ = add_line(TXT_COLOR_ITEM_NOT_USE);
    txt_item_add_ = add_line(TXT_COLOR_ITEM_NOT_USE);
    const double top = items.y + (items.height - ITEM_SLOT_SIZE) / 2;
    slot_safe_ = add_child(engine::make<item_slot>(atlas_, obj::item_enum::TYPE_REINFORCEMENT_SAFE,
                                                   engine::rect{items.x, top, ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}));
    // The slot's own event is passed on under a name that tells which item it was. It comes from a
    // touch, as set_is_check sends nothing, so the refresh calls below do not set it off.
    slot_safe_->add_event_listener(item_slot::EVENT_REFRESH, this,
                                   [this](bool in_is_check) { dispatch_event(EVENT_ITEM_SAFE_REFRESH, in_is_check); });
    // Placed from the right end of the strip, which leaves the gap between the two slots.
    slot_add_ = add_child(
        engine::make<item_slot>(atlas_, obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD,
                                engine::rect{items.right() - ITEM_SLOT_SIZE, top, ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}));
    slot_add_->add_event_listener(item_slot::EVENT_REFRESH, this,
                                  [this](bool in_is_check) { dispatch_event(EVENT_ITEM_ADD_REFRESH, in_is_check); });
    // The gold line waits for the first reset.
    refresh_safe(false);
    refresh_add(false);
    set_prob(nullptr, nullptr, false);
}

void etc::on_dispose() {
    // Listening stops before the slots go, so that a change of count does not reach a panel half
    // taken down.
    remove_event();
    txt_gold_.dispose_and_reset();
    txt_prob_.dispose_and_reset();
    txt_item_safe_.dispose_and_reset();
    txt_item_add_.dispose_and_reset();
    slot_safe_.dispose_and_reset();
    slot_add_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool etc::add_event() {
    // exchange sets the flag and gives back its old value: the first call sees false and
    // registers, and a second sees true and leaves. The listener is thus added once however often
    // this is called.
    if (std::exchange(did_add_event_, true)) return false;
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this, &etc::on_count);
    return true;
}

bool etc::remove_event() {
    // The mirror of add_event: the flag drops on the first call, and a further one finds nothing
    // to remove. Disposal can therefore call this whether or not the panel was listening.
    if (!std::exchange(did_add_event_, false)) return false;
    obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this);
    return true;
}

void etc::on_count(int in_index, int) {
    // The slots are made in init and dropped on disposal, so a count arriving outside that span is
    // ignored.
    if (!slot_safe_ || !slot_add_) return;
    // The event serves as a signal only: the slot whose item changed reads its count anew from the
    // manager, and other items are passed over.
    if (in_index == slot_safe_->item_index()) slot_safe_->refresh_count();
    if (in_index == slot_add_->item_index()) slot_add_->refresh_count();
}

// The children are made here and not in an init, so the slot can be refreshed as soon as it
// exists.
item_slot::item_slot(const engine::texture_atlas* in_atlas, int in_item_index, const engine::rect& in_box)
    : atlas_(in_atlas), item_index_(in_item_index) {
    // The background takes the touch.
    img_slot_ = ui_util::init_img(this, atlas_, "slot_sub", in_box.x, in_box.y, -1, true);
    if (img_slot_) ui_util::on_tap(img_slot_, {this, &item_slot::tap});
    pic_ = kit::add_pic(this, kit::centered(in_box, ITEM_PIC_SIZE.x, ITEM_PIC_SIZE.y));
    // The picture lies over the background, which is the part that listens, so it must let touches
    // through.
    pic_->set_touchable(false);
    // An item without a row in the table leaves the picture unset.
    if (const obj::item_data* const row = obj::item_table::getInstance().get_data_using_index(in_item_index))
        pic_->set_pic_using_url({}, row->icon_file_path);
    txt_count_ = kit::add_text(this, {in_box.x, in_box.y + 4, in_box.width - 8, 30}, "", theme::BODY_LIGHT.sized(20),
                               text_align_enum::RIGHT);
}

void item_slot::tap() {
    // With none held the tap leads to the shop, and the switch stays as it was with no event sent.
    // The tab opened is the one for this slot's item.
    if (obj::item_manager::getInstance().get_count(item_index_) <= 0) {
        const int tab = item_index_ == obj::item_enum::TYPE_REINFORCEMENT_SAFE ? blacksmith_shop_arg::TAB_SAFE
                                                                               : blacksmith_shop_arg::TAB_PROB_ADD;
        popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_SHOP, {tab});
        return;
    }
    // The switch changes before the event goes out, so a listener that asks is_check gets the same
    // value as the event carries.
    set_is_check(!is_check_);
    dispatch_event(EVENT_REFRESH, is_check_);
}

void item_slot::refresh_count() {
    const int count = obj::item_manager::getInstance().get_count(item_index_);
    // With a count of 0 the picture fades to half and the number is hidden; from 1 up the picture
    // is full and the number shows.
    pic_->set_alpha(count > 0 ? 1 : EMPTY_ALPHA);
    txt_count_->set_visible(count > 0);
    txt_count_->set_text(std::to_string(count));
}

// Sends no event, so that a holder can set the switch in answer to one without starting another
// round. Where the atlas lacks the frame, the switch still changes and the picture stays.
void item_slot::set_is_check(bool in_is_check) {
    is_check_ = in_is_check;
    if (img_slot_)
        if (engine::texture* const face = atlas_->get_texture(in_is_check ? "slot_sub_on" : "slot_sub"))
            img_slot_->set_texture(face);
}

// Sets the slot's switch and its line of text together, so that the two agree. The slot's item
// decides which line and which words are used, and the word for on or off is put into the longer
// sentence.
void etc::refresh_item_line(item_slot& in_slot, bool in_is_use) {
    in_slot.set_is_check(in_is_use);
    const bool is_safe = in_slot.item_index() == obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    engine::text_field* const line = is_safe ? txt_item_safe_.get() : txt_item_add_.get();
    line->set_text(lang_text(is_safe ? lang_enum::REINFORCE_SAFE_ITEM : lang_enum::REINFORCE_ADD_ITEM,
                             lang_text(in_is_use ? lang_enum::USE : lang_enum::UNUSE)));
    line->set_color(in_is_use ? TXT_COLOR_ITEM_USE : TXT_COLOR_ITEM_NOT_USE);
}

void etc::refresh_add(bool in_is_use) { refresh_item_line(*slot_add_, in_is_use); }
void etc::refresh_safe(bool in_is_use) { refresh_item_line(*slot_safe_, in_is_use); }

void etc::set_gold(const equipment_info* in_main) {
    // An earlier cost below 1 may have hidden the line, so it is brought back before the cases are
    // told apart.
    txt_gold_->set_visible(true);
    // With no main piece the line shows its general words and no figure.
    if (!in_main) {
        txt_gold_->set_text(lang_text(lang_enum::REINFORCE_COST));
        return;
    }
    const double cost = reinforcement_manager::getInstance().get_cost(in_main);
    // A cost under one gold is not worth a line, so 0 or 0.5 hides it, while 1500 is shown with
    // its thousands separated.
    if (cost < 1) {
        txt_gold_->set_visible(false);
        return;
    }
    txt_gold_->set_text(lang_text(lang_enum::REINFORCE_GOLD, UserCurrency::thousandsSeperate(cost)));
}

std::string etc::str_prob(double in_prob) {
    using namespace lang_enum;
    // A chance of zero or less gets the plain words with no band, which is also how the line looks
    // when there is nothing to rate.
    if (in_prob <= 0) return lang_text(REINFORCE_PROB);
    constexpr std::pair<double, int> BANDS[] = {{0.15, REINFORCE_PROB_VERY_LOW},    {0.30, REINFORCE_PROB_LOW},
                                                {0.45, REINFORCE_PROB_LITTLE_LOW},  {0.60, REINFORCE_PROB_NORMAL},
                                                {0.75, REINFORCE_PROB_LITTLE_HIGH}, {0.90, REINFORCE_PROB_HIGH}};
    // The first bound above the chance wins, so the bounds must stay in rising order. 0.14 falls
    // in the first band; 0.15 is not below 0.15 and goes to the second. From 0.90 up no bound
    // matches and the words after the loop apply.
    for (const auto& [below, words] : BANDS) {
        if (in_prob < below) return lang_text(REINFORCE_PROB2, lang_text(words));
    }
    return lang_text(REINFORCE_PROB2, lang_text(REINFORCE_PROB_VERY_HIGH));
}

void etc::set_prob(const equipment_info* in_main, const equipment_info* in_sub, bool in_use_item_add) {
    txt_prob_->set_text(str_prob(reinforcement_manager::getInstance().get_prob(in_main, in_sub, in_use_item_add)));
}

// Returns the lines to their state without pieces and turns both switches off. The counts are read
// here as well, since init does not read them.
void etc::reset() {
    set_gold(nullptr);
    set_prob(nullptr, nullptr, false);
    refresh_safe(false);
    refresh_add(false);
    slot_safe_->refresh_count();
    slot_add_->refresh_count();
}

namespace result {

result::result(const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::point in_picture,
               const engine::rect& in_button)
    : atlas_(in_atlas), box_(in_box), picture_(in_picture), button_(in_button) {}

void result::init() {
    // It has no ground of its own: it lies on the screen's pictures, the panels under it hidden. The texts come
    // first, then the lines, the picture and the button.
    engine::rect room = box_.grown(-theme::MARGIN);
    txt_name_ = kit::add_text(this, kit::take_top(room, TITLE_HEIGHT), "", theme::BODY_LIGHT.sized(theme::SIZE_HEADING),
                              text_align_enum::LEFT);
    // Taken after the heading has been cut from room, so the stat lines start right under it.
    const double lines_y = room.y;
    // Room is kept for the full set of lines, so the outcome stays in one place however few stats
    // a piece has.
    const double result_line_y =
        room.y +
        overview::stat::stat_abstract::LINE_COUNT * packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT +
        6;
    kit::take_top(room, overview::stat::stat_abstract::LINE_COUNT *
                                packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT +
                            theme::GAP);
    // The outcome closes the upper band, under the piece's lines.
    txt_result_ = kit::add_text(this, {room.x, result_line_y, room.width, RESULT_LINE_HEIGHT}, "",
                                theme::BODY_LIGHT.sized(RESULT_LINE_SIZE));
    const engine::rect pic{picture_.x, picture_.y, PIC_SIZE, PIC_SIZE};
    // The name stands under the picture, and the outcome under both, across the page.
    const double half = std::min(pic.x + pic.width / 2 - room.x, room.right() - pic.x - pic.width / 2);
    txt_pic_name_ = kit::add_text(this, {pic.x + pic.width / 2 - half, pic.bottom() + 16, 2 * half, LINE_HEIGHT}, "",
                                  theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line :
         add_lines(this, room.x, lines_y, overview::stat::stat_abstract::LINE_COUNT))
        line_vec_.push_back(std::move(line));
    pic_ = add_child(engine::make<equipment_pic>());
    pic_->set_position(pic.x, pic.y);
    // Going on is where reinforcing was, so that the next attempt is under the same finger.
    add_child(engine::make<control::btn_reinforcement>(atlas_, button_,
                                                       engine::callback<>{this,
                                                                          [this] {
                                                                              // The first press goes through and sets the flag,
                                                                              // and later ones are dropped until show clears it,
                                                                              // so one outcome sends one event.
                                                                              if (std::exchange(did_click_, true))
                                                                                  return;
                                                                              dispatch_event(EVENT_CONTINUE);
                                                                          }}))
        ->set_text(lang_text(lang_enum::REINFORCE_AGAIN));
    // The panel stays out of sight until show is called.
    hide();
}

bool result::set_info(const equipment_info* in_info, bool in_is_succ) {
    // Without a piece the last outcome is left as it stands.
    if (!in_info) return false;
    const equipment_info& in_piece = *in_info;
    const theme::color color = in_is_succ ? TXT_COLOR_NAME_SUCC : TXT_COLOR_NAME_FAIL;
    // The heading and the line under the picture carry the same words and colour, and changing
    // them in one loop keeps them alike.
    for (engine::text_field* const name : {txt_name_.get(), txt_pic_name_.get()}) {
        name->set_text(lang_text(lang_enum::REINFORCE_LV2, piece_name(in_piece), in_piece.lv()));
        name->set_color(color);
    }
    // Unlike the overview's columns nothing is worked out here: the values are shown as the piece
    // gives them. If it gives none, an empty list hides every line.
    fill_lines(line_vec_, in_piece.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>()), color);
    // The words for a failure take the piece's level, and those for a success need no value.
    txt_result_->set_text(in_is_succ ? lang_text(lang_enum::REINFORCE_SUCC)
                                     : lang_text(lang_enum::REINFORCE_FAIL, in_piece.lv()));
    txt_result_->set_color(color);
    pic_->set_info(in_piece.equipment_index(), true);
    pic_->set_lv(in_piece.lv());
    return true;
}

// Clearing the flag makes the button live again. Without this the next outcome would ignore it, as
// the last press left the flag set.
void result::show() {
    did_click_ = false;
    set_visible(true);
}

} // namespace result

} // namespace packbound::contents::blacksmith_reinforcement
