/*
 * Lays out, fills, colours and moves the picture and text lines that show a skill, as a column or
 * as a banner, and runs the panel that equips or unequips the skill on show. The line holders
 * share field names but not always a base, so templates do the work and the overloads forward to
 * them. The layout functions make an empty picture and return its box, which the caller hands to
 * place_picture once the lines exist. The panel stores a skill and a set in set_info, and
 * refresh_btn and both button handlers read that pair.
 */
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/layout.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"

namespace packbound::contents::character_manage {
namespace {

using logic::skill::skill_manager;
using logic::skill::data::skill_data;
using skill_enum = logic::skill::skill_enum;

// Goes into the slot argument of set_equip, while NO_SKILL goes into the skill argument: the
// number is the same, so only the position tells them apart.
constexpr int ANY_SLOT = -1;
constexpr int NO_SKILL = -1;
constexpr double PADDING = 12;
/// The buttons stand at the size of their picture; a panel whose atlas has none keeps room of this width.
constexpr double BUTTON_WIDTH = 160;
// init_banner_room measures this picture and init_btn puts it on the buttons, so one name keeps
// the reserved room and the buttons in step.
constexpr const char* BUTTON_FACE = "btn_type2";
/// The height of a line of text, as a share of its type size.
constexpr double LINE = 1.45;

/// The type sizes of a skill whose texts stand under its picture.
struct column_sizes {
    // The picture's height, and its width too when the caller gives none.
    double picture;
    // Shared by the type line and the cost line, which is why the column's height counts it twice.
    double small;
    double name;
    double desc;
    // Lines of description allowed for when the height is reckoned; the text's box is whatever the
    // column has left, not this count.
    int desc_lines;
};

} // namespace

// Without an atlas the panel still gets its picture and texts but no buttons, and refresh_btn then
// answers false.
skill::info::info_skill::info_skill(const engine::texture_atlas* in_atlas) {
    engine::rect sheet = layout::sheet();
    // The empty picture size leaves the choice to init_banner, which falls back to its own
    // stretched square.
    const banner_boxes boxes =
        init_banner_room(*this, this, in_atlas, kit::take_top(sheet, layout::skill_panel_height(), 0), {});
    place_picture(*this, boxes.picture);
    if (in_atlas) init_btn(in_atlas, boxes.button);
}

skill::info::banner_boxes skill::info::init_banner_room(skill_lines& io_lines, engine::container* in_parent,
                                                        const engine::texture_atlas* in_atlas,
                                                        const engine::rect& in_box, engine::point in_picture,
                                                        std::optional<theme::color> in_color) {
    // The texts leave room at the right for a button of that picture.
    const engine::texture* const face = in_atlas ? in_atlas->find_texture(BUTTON_FACE) : nullptr;
    return init_banner(io_lines, in_parent, in_box.grown(-PADDING), in_picture,
                       face ? engine::point{face->width(), face->height()}
                            : engine::point{BUTTON_WIDTH, kit::BUTTON_HEIGHT},
                       in_color);
}

namespace {

// The fields of a picture with its lines, whichever order they are kept in.

template <class Lines> void place_lines_picture(const Lines& in_lines, const engine::rect& in_box) {
    in_lines.pic_->pic_width(in_box.width);
    in_lines.pic_->pic_height(in_box.height);
    in_lines.pic_->set_position(in_box.x, in_box.y);
}

// The picture must exist, while a text that was not made is skipped. Each piece moves by the same
// distance from where it stands, so calling this twice moves the lines twice.
template <class Lines> void shift_cost_lines(const Lines& in_lines, double in_dy) {
    in_lines.pic_->set_y(in_lines.pic_->y() + in_dy);
    for (engine::text_field* text :
         {in_lines.txt_type_.get(), in_lines.txt_name_.get(), in_lines.txt_desc_.get(), in_lines.txt_cooltime_.get()})
        if (text) text->set_y(text->y() + in_dy);
}

template <class Lines> void paint_cost_lines(const Lines& in_lines, theme::color in_color) {
    for (engine::text_field* const text :
         {in_lines.txt_type_.get(), in_lines.txt_name_.get(), in_lines.txt_desc_.get(), in_lines.txt_cooltime_.get()})
        if (text) text->set_color(in_color);
}

template <class Lines>
void fill_three_lines(const Lines& in_lines, const skill_data& in_skill, int in_duration, double in_ratio,
                      bool in_is_picture_first) {
    // The duration and the ratio come from the caller rather than from the skill, so the
    // description can show figures other than the skill's own.
    const std::string strength = logic::skill::skill_manager::getInstance().str_ratio(in_skill.index(), in_ratio);
    // The flag only decides whether the picture is set before or after the name: exactly one of
    // the two calls runs.
    if (in_is_picture_first) in_lines.pic_->set_pic_using_url("", in_skill.icon_file_path());
    in_lines.txt_name_->set_text(in_skill.name());
    if (!in_is_picture_first) in_lines.pic_->set_pic_using_url("", in_skill.icon_file_path());
    in_lines.txt_type_->set_text(fill_text("<{0}>", logic::skill::skill_enum::get_type_str(in_skill.type())));
    // The description is a pattern: the duration is its first value and the strength text its
    // second, so swapping them would put each figure in the other's place.
    in_lines.txt_desc_->set_text(fill_text(in_skill.desc(), in_duration, strength));
}

} // namespace

void skill::info::place_picture(const skill_lines& in_lines, const engine::rect& in_box) {
    place_lines_picture(in_lines, in_box);
}

void skill::info::place_picture(const check_then_lines& in_lines, const engine::rect& in_box) {
    place_lines_picture(in_lines, in_box);
}

void skill::info::shift_lines(const skill_lines_with_cost& in_lines, double in_dy) {
    shift_cost_lines(in_lines, in_dy);
}

void skill::info::shift_lines(const check_then_lines& in_lines, double in_dy) { shift_cost_lines(in_lines, in_dy); }

namespace {

/// A column's lines, and the room kept at its foot for a last line with that line's type size.
struct column_boxes {
    engine::rect picture;
    engine::rect foot;
    double foot_size;
};

template <class Lines>
column_boxes add_column(Lines& io_lines, engine::container* in_parent, engine::rect in_room, bool in_is_large,
                        engine::point in_picture, const skill::info::picture_made& in_after_picture) {
    using layout::stretched;
    // The large column allows for two lines of description and the narrow one for four, as a
    // narrower line breaks sooner.
    column_sizes size =
        in_is_large ? column_sizes{stretched(124, 220), stretched(22, 28), stretched(32, 42), stretched(24, 30), 2}
                    : column_sizes{stretched(84, 136), stretched(18, 20), stretched(22, 26), stretched(18, 22), 4};
    // A height given by the caller replaces the stretched one before anything is reckoned from it,
    // so the column's height and the default width both follow it.
    if (in_picture.y > 0) size.picture = in_picture.y;
    // The height without gaps. With a picture of 84, small and description sizes of 18 and a name
    // of 22 over four description lines, it is 84 + 1.45 * (36 + 22 + 72) = 272.5.
    const double height = size.picture + LINE * (2 * size.small + size.name + size.desc * size.desc_lines);
    // Spare height is cut into six shares though only four gaps are used, so the rest stays above
    // and below the centred column. With 60 to spare the gap is 10, if the margin allows it, and
    // 20 remain outside. In a room that is too low the gap is 0 rather than negative.
    const double gap = std::clamp((in_room.height - height) / 6, 0.0, theme::MARGIN);
    // The column never grows past its room. When the room is too low the description bears the
    // loss, since it takes what the other boxes leave.
    engine::rect room = kit::centered(in_room, in_room.width, std::min(in_room.height, height + 4 * gap));

    // The boxes are laid first, so that everything is made once, in its place.
    const theme::text_style type_style = theme::CAPTION_LIGHT.sized(size.small);
    const theme::text_style name_style = theme::HEADING_LIGHT.sized(size.name);
    engine::rect type_box{};
    // Each take_top cuts from what is left of the room, so taking the type line before the picture
    // puts it above, and the later take for a narrow column puts it below.
    if (in_is_large) type_box = kit::take_top(room, type_style.size * LINE, gap);
    // With only a height given the picture is a square of that height.
    const double picture_width = in_picture.x > 0 ? in_picture.x : size.picture;
    const engine::rect picture = kit::centered(kit::take_top(room, size.picture, gap), picture_width, size.picture);
    if (!in_is_large) type_box = kit::take_top(room, type_style.size * LINE, gap);
    const engine::rect name_box = kit::take_top(room, name_style.size * LINE, gap);
    // The cost line closes the column: its place is kept at the foot before the description takes the rest.
    const engine::rect cost = kit::take_bottom(room, size.small * LINE, gap);

    // The picture comes first, under the lines that follow it; it takes its place once the lines are laid.
    io_lines.pic_ = kit::add_pic(in_parent, {});
    // Called between the picture and the texts, so that what it adds lies over the picture and
    // under the lines. The test is needed because calling an empty std::function throws.
    if (in_after_picture) in_after_picture(picture);
    // Every skill's lines, the list's cards as well as the panels, are written in the title font.
    io_lines.txt_type_ = kit::add_text(in_parent, type_box, "", type_style.titled());
    io_lines.txt_name_ = kit::add_text(in_parent, name_box, "", name_style.titled());
    io_lines.txt_desc_ = kit::add_text(in_parent, room, "", theme::BODY_LIGHT.sized(size.desc).titled());
    // The foot is handed back unfilled: only a holder with a cost line has a field to put there.
    return {picture, cost, size.small};
}

} // namespace

engine::rect skill::info::init_column(skill_lines& io_lines, engine::container* in_parent, engine::rect in_room,
                                      bool in_is_large, engine::point in_picture) {
    // Only the picture's box is passed on. The room for a cost line stays blank at the foot, so
    // these lines stand where they would in a column that has one.
    return add_column(io_lines, in_parent, in_room, in_is_large, in_picture, {}).picture;
}

namespace {

/// The column closed by its cost line.
template <class Lines>
engine::rect add_cost_column(Lines& io_lines, engine::container* in_parent, engine::rect in_room, bool in_is_large,
                             engine::point in_picture, const skill::info::picture_made& in_after_picture) {
    const column_boxes boxes = add_column(io_lines, in_parent, in_room, in_is_large, in_picture, in_after_picture);
    // Made last, in the strip that add_column kept free and at the size it was measured for;
    // another size would no longer match the strip's height.
    io_lines.txt_cooltime_ = kit::add_text(
        in_parent, boxes.foot, "", theme::BODY_LIGHT.colored(theme::LIGHT_BLUE).sized(boxes.foot_size).titled());
    return boxes.picture;
}

} // namespace

engine::rect skill::info::init_column(skill_lines_with_cost& io_lines, engine::container* in_parent,
                                      engine::rect in_room, bool in_is_large, engine::point in_picture,
                                      const picture_made& in_after_picture) {
    return add_cost_column(io_lines, in_parent, in_room, in_is_large, in_picture, in_after_picture);
}

engine::rect skill::info::init_column(check_then_lines& io_lines, engine::container* in_parent, engine::rect in_room,
                                      bool in_is_large, engine::point in_picture,
                                      const picture_made& in_after_picture) {
    return add_cost_column(io_lines, in_parent, in_room, in_is_large, in_picture, in_after_picture);
}

skill::info::banner_boxes skill::info::init_banner(skill_lines& io_lines, engine::container* in_parent,
                                                   engine::rect in_room, engine::point in_picture,
                                                   engine::point in_button, std::optional<theme::color> in_color) {
    // Without a colour each style keeps its own.
    const auto painted = [&](const theme::text_style& in_style) {
        return in_color ? in_style.colored(*in_color) : in_style;
    };
    io_lines.pic_ = kit::add_pic(in_parent, {});
    const double size = in_picture.y > 0 ? in_picture.y : layout::stretched(104, 144);
    const double picture_width = in_picture.x > 0 ? in_picture.x : size;
    const double name_size = layout::stretched(28, 34);
    // The room is higher than the picture by one heading size. Once the picture's box is cut from
    // the left part, that surplus is the strip in which the type line stands.
    engine::rect room = kit::centered(in_room, in_room.width - theme::GRID, size + theme::SIZE_HEADING);
    engine::rect left = kit::take_left(room, picture_width);
    banner_boxes boxes{};
    boxes.picture = kit::take_top(left, size, 0);
    io_lines.txt_type_ =
        kit::add_text(in_parent, left, "", painted(theme::CAPTION_LIGHT.sized(theme::SIZE_CAPTION)).titled());
    // The button's width must leave the room before the name and the description are laid, or they
    // would run under it. Without a width nothing is cut and the button's box stays empty.
    if (in_button.x > 0)
        boxes.button = kit::centered(kit::take_right(room, in_button.x, theme::GRID), in_button.x, in_button.y);
    io_lines.txt_name_ = kit::add_text(in_parent, kit::take_top(room, name_size * LINE, 0), "",
                                       painted(theme::HEADING_LIGHT.sized(name_size)).titled(), text_align_enum::LEFT);
    // The description gets what remains below the name and beside the button, and starts at the
    // top so that a short text stays close to the name.
    io_lines.txt_desc_ =
        kit::add_text(in_parent, room, "", painted(theme::BODY_LIGHT.sized(layout::stretched(22, 26))).titled(),
                      text_align_enum::LEFT, text_align_enum::TOP);
    return boxes;
}

void skill::info::fill_hero_lines(const skill_lines_with_cost& in_lines, const skill_data& in_skill) {
    // A card draws its picture first, then its lines from the top down.
    const std::string strength = skill_manager::getInstance().str_ratio(in_skill.index(), in_skill.ratio());
    in_lines.pic_->set_pic_using_url("", in_skill.icon_file_path());
    in_lines.txt_name_->set_text(in_skill.name());
    in_lines.txt_type_->set_text(fill_text("<{0}>", skill_enum::get_type_str(in_skill.type())));
    in_lines.txt_desc_->set_text(fill_text(in_skill.desc(), in_skill.duration(), strength));
    in_lines.txt_cooltime_->set_text(lang_text(lang_enum::SKILL_MP, in_skill.cooltime(), in_skill.need_mp()));
}

void skill::info::fill_lines(const skill_lines& in_lines, const skill_data& in_skill, int in_duration, double in_ratio,
                             bool in_is_picture_first) {
    fill_three_lines(in_lines, in_skill, in_duration, in_ratio, in_is_picture_first);
}

void skill::info::fill_lines(const skill_lines_with_cost& in_lines, const skill_data& in_skill, int in_duration,
                             double in_ratio, const std::string& in_last_line, bool in_is_picture_first) {
    fill_three_lines(in_lines, in_skill, in_duration, in_ratio, in_is_picture_first);
    // The caller brings this line ready made; it is set as it is, after the other three.
    in_lines.txt_cooltime_->set_text(in_last_line);
}

void skill::info::fill_lines(const check_then_lines& in_lines, const skill_data& in_skill, int in_duration,
                             double in_ratio, const std::string& in_last_line, bool in_is_picture_first) {
    fill_three_lines(in_lines, in_skill, in_duration, in_ratio, in_is_picture_first);
    in_lines.txt_cooltime_->set_text(in_last_line);
}

void skill::info::info_skill::init_btn(const engine::texture_atlas* in_atlas, const engine::rect& in_button) {
    // A second call leaves the existing buttons alone.
    if (btn_equip_) return;
    // Text buttons on the screen's light "btn_type2", in ink.
    engine::texture* const face = in_atlas->get_texture(BUTTON_FACE);
    // Without the picture neither button is made, so both references stay empty together.
    if (!face) return;
    const kit::text_btn_label caption{.color = theme::INK};
    const auto add_wear_button = [&](bool in_is_worn, void (info_skill::*in_press)()) {
        text_button* const made = kit::init_text_btn(this, face, {this, in_press}, equip_caption(in_is_worn),
                                                     in_button.x, in_button.y, caption);
        // No skill is known yet, so both buttons start hidden until refresh_btn decides between
        // them.
        made->hide();
        return made;
    };
    btn_equip_ = add_wear_button(false, &info_skill::on_press_equip);
    btn_unequip_ = add_wear_button(true, &info_skill::on_press_unequip);
}

bool skill::info::info_skill::set_info(int in_skill_index, int in_full_set_index) {
    const skill_data* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    // An unknown skill is turned away before anything is stored, so the texts, the remembered pair
    // and the buttons still agree with each other.
    if (!skill) return false;
    skill_index_ = in_skill_index;
    full_set_index_ = in_full_set_index;
    fill_lines(*this, *skill, skill->duration(), skill->ratio());
    // Must follow the two assignments above, because it reads the skill and the set from the
    // fields.
    refresh_btn();
    return true;
}

bool skill::info::info_skill::refresh_btn() {
    // One test covers both buttons, as init_btn makes the two or neither.
    if (!btn_equip_) return false;
    const bool is_owned = logic::skill::info::skill_info_manager::getInstance().get_item(skill_index_) != nullptr;
    const bool is_worn = skill_manager::getInstance().is_equipped(skill_index_, full_set_index_);
    // The two conditions exclude each other: an owned skill shows the first button or the second
    // by whether it is worn, and a skill that is not owned hides both.
    btn_equip_->set_visible(is_owned && !is_worn);
    btn_unequip_->set_visible(is_owned && is_worn);
    return true;
}

// The equip sound comes before the request and the button's own click after it.
void skill::info::info_skill::on_press_equip() {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    // The buttons are not switched here. The skill part listens for the manager's
    // EVENT_EQUIP_SKILL and then has this panel decide its buttons again.
    skill_manager::getInstance().set_equip(ANY_SLOT, full_set_index_, skill_index_, true, true, true);
    play_click();
}

void skill::info::info_skill::on_press_unequip() {
    // Without the set's record or a slot that holds the skill nothing happens, not even the sound.
    const auto* const set = logic::dress::full_set::full_set_info_manager::getInstance().get_item(full_set_index_);
    // A missing set gives the same -1 as a skill found in no slot, so one test below handles both.
    const int slot = set ? set->get_skill_slot_index(skill_index_) : -1;
    if (slot < 0) return;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    // Unequipping writes NO_SKILL into the very slot that holds the skill: found in slot 2, the
    // call gets 2 and -1. The panel's own skill_index_ is kept, so it can offer the same skill for
    // equipping again.
    skill_manager::getInstance().set_equip(slot, full_set_index_, NO_SKILL, true, true, true);
    play_click();
}

// Only the texts take the colour, the cost line included; the picture is left as it is.
void skill::info::paint_lines(const skill_lines_with_cost& in_lines, theme::color in_color) {
    paint_cost_lines(in_lines, in_color);
}

void skill::info::paint_lines(const check_then_lines& in_lines, theme::color in_color) {
    paint_cost_lines(in_lines, in_color);
}

} // namespace packbound::contents::character_manage
