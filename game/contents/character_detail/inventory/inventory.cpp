#include "game/contents/character_detail/inventory/inventory.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/inventory/info/info_stat.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/util/lists.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::character_detail::inventory {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;

// The slots are "btn_type1" tiles, 124 apart, or 126 when there are three.
constexpr double SLOT_SIZE = 112;
constexpr double SLOT_PITCH = 124;
constexpr double SLOT_PITCH_FEW = 126;
/// The strip under the panel that holds the row.
constexpr double ROW_HEIGHT = 124;
constexpr double PIECE_FRAME = 124;
constexpr double PIECE_PICTURE = 103;
constexpr double GRADE_HEIGHT = 30;
// The grade is written over 145 above the frame, the name over 310 beside it.
constexpr double GRADE_WIDTH = 145;
constexpr double NAME_WIDTH = 310;
// The name and the lines start right of the frame.
constexpr double LINES_X = PIECE_FRAME + theme::GAP;
// A piece of more than three lines is written closer, its name higher: the name's and the lines' tops from the
// panel's top, where the grade stands.
constexpr int FEW_LINES = 3;
constexpr double INTERVAL_MANY = 27;
constexpr double INTERVAL_FEW = 31;
constexpr double NAME_Y_MANY = 2;
constexpr double NAME_Y_FEW = 32;
constexpr double LINES_Y_MANY = 34;
constexpr double LINES_Y_FEW = 67;
// A stat line, with room behind it for a difference that these views never show; its type fits the closer spacing.
constexpr double STAT_HEIGHT = 38;
constexpr double DIFFERENCE_WIDTH = 160;
constexpr double STAT_SIZE = 21;
// The option, sub-equipment and berserk lines are 250 x 47; a text longer than a line breaks itself with "\n".
constexpr double TEXT_LINE_WIDTH = 250;
constexpr double TEXT_LINE_HEIGHT = 47;
constexpr double TEXT_LINE_SIZE = 18;

} // namespace

namespace info {

piece_panel::piece_panel(const engine::texture_atlas* in_atlas, theme::color in_color, bool in_shows_level)
    : color_(in_color), shows_level_(in_shows_level) {
    // From the panel's top, where the grade stands: the frame under the grade, the name and the lines beside it.
    const engine::rect frame{0, GRADE_HEIGHT + theme::GRID, PIECE_FRAME, PIECE_FRAME};
    // Frame and picture first, then the grade and the name.
    img_frame_ = ui_util::init_img(this, in_atlas, "btn_type3");
    if (img_frame_) kit::fit(img_frame_.get(), frame);
    pic_ = add_child(engine::make<equipment_pic>("", PIECE_PICTURE, PIECE_PICTURE));
    pic_->set_position(frame.x + (frame.width - PIECE_PICTURE) / 2, frame.y + (frame.height - PIECE_PICTURE) / 2);
    pic_->set_symbol_pos(PIECE_PICTURE - 30, -5);
    pic_->set_touchable(true);
    pic_->add_event_listener(engine::TOUCH, this, &piece_panel::onTouch);
    txt_grade_ = kit::add_text(this, {(PIECE_FRAME - GRADE_WIDTH) / 2, 0, GRADE_WIDTH, GRADE_HEIGHT}, "",
                               theme::BODY.sized(20).colored(in_color).titled());
    txt_name_ = kit::add_text(this, {LINES_X, NAME_Y_FEW, NAME_WIDTH, GRADE_HEIGHT}, "",
                              theme::HEADING.sized(20).colored(in_color).titled(), text_align_enum::LEFT);
}

void piece_panel::init() {
    stat_ = add_child(make_stat(color_));
    stat_->set_position(LINES_X, LINES_Y_FEW);
}

bool piece_panel::set_info(equipment_info* in_piece) {
    if (!in_piece || !in_piece->data() || !in_piece->base_data()) return false;
    item_ = in_piece;
    pic_->set_info(in_piece->equipment_index(), true);
    if (shows_level_) pic_->set_lv(in_piece->lv());
    set_name(*in_piece);
    set_grade(*in_piece);
    refresh_pos(*in_piece);
    stat_->set_info(in_piece, in_piece->data()->grade());
    return true;
}

void piece_panel::set_name(const equipment_info& in_piece) {
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    const auto& row = *in_piece.data();
    const std::string name = pieces.str_name(in_piece.base_data());
    const std::string wearers = pieces.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
    txt_name_->set_text(wearers.empty() ? name : fill_text("{0}({1})", name, wearers));
}

void piece_panel::set_grade(const equipment_info& in_piece) {
    const auto& row = *in_piece.data();
    const bool has_grade = logic::equipment::equipment_manager::getInstance().has_grade(row.index(), in_piece.type());
    if (has_grade) txt_grade_->set_text(fill_text("<{0}>", equipment_enum::str_grade(row.grade(), true)));
    txt_grade_->set_visible(has_grade);
}

void piece_panel::refresh_pos(const equipment_info& in_piece) {
    const bool is_many = in_piece.total_stat_size() > FEW_LINES;
    txt_name_->set_y(is_many ? NAME_Y_MANY : NAME_Y_FEW);
    stat_->set_y(is_many ? LINES_Y_MANY : LINES_Y_FEW);
    stat_->interval_y(is_many ? INTERVAL_MANY : INTERVAL_FEW);
}

void piece_panel::on_dispose() {
    // The frame, the texts, then the picture with its listener.
    img_frame_.dispose_and_reset();
    txt_grade_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    if (pic_) pic_->remove_event_listener(engine::TOUCH, this);
    pic_.dispose_and_reset();
    engine::sprite::on_dispose();
}

void piece_panel::hide() {
    set_visible(false);
    reset();
}

void piece_panel::reset() {
    item_.reset();
    stat_->reset();
}

void piece_panel::onTouch(const engine::touch_event& in_touch) {
    if (!ui_util::is_touch_end(in_touch, pic_.get()) || !item_) return;
    // The detail offers equipping only for a piece in the player's own bag.
    obj::reward_manager::getInstance().show_detail_popup_equipment(item_->equipment_index(), item_, false, false, true,
                                                                   logic::equipment::equipment_kind::NONE,
                                                                   logic::equipment::equipment_kind::NONE);
}

piece_lines::piece_lines(theme::color in_color) {
    // Each stat line takes the colour as it is made; the text lines are made in it.
    for (auto& line : stats_) {
        line = add_child(engine::make<character_manage::inventory::info::stat_obj>(
            NAME_WIDTH, DIFFERENCE_WIDTH, STAT_HEIGHT, theme::BODY_LIGHT.sized(STAT_SIZE)));
        line->color(in_color);
    }
    for (auto& line : lines_) {
        line = kit::add_text(this, {0, 0, TEXT_LINE_WIDTH, TEXT_LINE_HEIGHT}, "",
                             theme::BODY_LIGHT.sized(TEXT_LINE_SIZE).colored(in_color), text_align_enum::LEFT,
                             text_align_enum::TOP);
        line->set_visible(false);
    }
}

bool piece_lines::set_info(const equipment_info* in_piece, int /*in_grade*/) {
    // Every line keeps the panel's colour, whatever the grade.
    if (!in_piece) return false;
    set_stat(*in_piece);
    std::size_t used = 0;
    set_ability(*in_piece, used);
    set_equipment_sub(*in_piece, used);
    set_set_ability(*in_piece, used);
    refresh_ability_pos(*in_piece);
    return true;
}

void piece_lines::reset() {
    for (const auto& line : stats_) {
        line->hide();
        line->reset();
    }
    for (const auto& line : lines_) {
        line->set_visible(false);
        line->set_text("");
    }
}

void piece_lines::set_stat(const equipment_info& in_piece) {
    for (const auto& line : stats_) {
        line->hide();
        line->reset();
    }
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const std::vector<obj::stat_data> stats =
        in_piece.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
    for (std::size_t at = 0; at < stats_.size() && at < stats.size(); ++at) {
        character_manage::inventory::info::stat_obj& line = *stats_[at];
        line.set_info(stats[at].index(), words.str_stat(stats[at].index(), stats[at].value(), true));
        line.reset_diff_stat();
        line.set_y(static_cast<double>(at) * interval_y_);
        line.show();
    }
}

void piece_lines::set_ability(const equipment_info& in_piece, std::size_t& io_used) {
    for (const auto& line : lines_) {
        line->set_visible(false);
        line->set_text("");
    }
    io_used = 0;
    const auto& words = logic::ability::ability_manager::getInstance();
    for (const auto& option : lists::or_empty(in_piece.ability_vec()))
        add_line(words.str_ability_using_data(option, in_piece.type()), io_used);
}

void piece_lines::set_equipment_sub(const equipment_info& in_piece, std::size_t& io_used) {
    const auto* const row =
        logic::equipment::data::local_data::getInstance().get_data_using_index(in_piece.equipment_index());
    if (!row || row->equipment_sub_index() == -1) return;
    if (const auto* const sub =
            obj::equipment_sub_table::getInstance().get_data_using_index(row->equipment_sub_index()))
        add_line(sub->str(), io_used);
}

void piece_lines::set_set_ability(const equipment_info& in_piece, std::size_t& io_used) {
    if (equipment_kind::is_lava_berserker_piece(in_piece.equipment_index()))
        add_line(lang_text(lang_enum::BERSERKER_ADD), io_used);
}

void piece_lines::add_line(const std::string& in_text, std::size_t& io_used) {
    if (io_used >= lines_.size()) return;
    engine::text_field& line = *lines_[io_used++];
    line.set_text(in_text);
    line.set_visible(true);
}

void piece_lines::refresh_ability_pos(const equipment_info& in_piece) {
    // The text lines begin under the piece's last stat, also when a fifth one is not shown.
    double y = static_cast<double>(in_piece.stat_size()) * interval_y_;
    for (const auto& line : lines_) {
        if (!line->visible()) continue;
        line->set_y(y);
        y += interval_y_;
        if (line->text().find('\n') != std::string::npos) y += interval_y_;
    }
}

} // namespace info

namespace slot {

slot::slot(int in_type, const engine::texture_atlas* in_atlas, character_manage::gear_slot_row* in_owner,
           engine::texture* in_icon, double in_icon_x, double in_icon_y)
    : gear_slot_of(in_type, in_atlas, in_owner, in_icon, in_icon_x, in_icon_y) {}

slot_strip::slot_strip(
    const engine::texture_atlas* in_atlas,
    std::function<engine::ref<character_manage::gear_slot>(int, std::string_view, engine::point)> in_make) {
    const bool has_armor = logic::equipment::info::equipment_info_manager::getInstance().is_exist_armor();
    spacing_ = has_armor ? SLOT_PITCH : SLOT_PITCH_FEW;
    // As wide as the part inside its margins, and as tall as the strip the part leaves it.
    const engine::rect strip{0, 0, character_manage::layout::sheet().width - 2 * theme::GAP, ROW_HEIGHT};
    build(kit::centered(strip, strip.width, SLOT_SIZE), has_armor, spacing_,
          [in_atlas, &in_make](int in_type, std::string_view in_icon) {
              // The icon of the type in the middle of the tile.
              const engine::texture* const icon = in_atlas->get_texture(std::string(in_icon));
              const engine::point at = icon ? engine::point{std::round((SLOT_SIZE - icon->width()) / 2),
                                                            std::round((SLOT_SIZE - icon->height()) / 2)}
                                            : engine::point{};
              return in_make(in_type, in_icon, at);
          });
}

bool slot_strip::select(ui::common::tab::tab_btn_interface* in_tab, bool in_is_touch) {
    auto* const chosen = dynamic_cast<character_manage::gear_slot_of<character_manage::gear_slot_fields>*>(in_tab);
    if (!chosen) return false;
    mark(chosen);
    if (in_is_touch) dispatch_event(EVENT_SELECT, chosen->equipment_info());
    return true;
}

bool slot_strip::select_using_type(int in_type) {
    character_manage::gear_slot* const found = find(in_type);
    if (!found) return false;
    return select(found);
}

slot_list::slot_list(const engine::texture_atlas* in_atlas)
    : slot_strip(in_atlas, [this, in_atlas](int in_type, std::string_view in_icon, engine::point in_at) {
          return engine::ref<character_manage::gear_slot>(
              engine::make<slot>(in_type, in_atlas, this, in_atlas->get_texture(in_icon), in_at.x, in_at.y));
      }) {}

bool slot_list::refresh(bool in_is_hero) {
    reset();
    return in_is_hero ? refresh_hero() : refresh_monster_varid();
}

bool slot_list::refresh_hero() {
    const auto* const set = obj::outfit::current_info();
    return refresh_equipment(set ? &set->pvp_data() : nullptr);
}

bool slot_list::refresh_monster_varid() {
    return refresh_equipment(&logic::pvp_hero::pvp_hero_manager::getInstance().enemy_data());
}

bool slot_list::reset() {
    if (slots().empty()) return false;
    for (character_manage::gear_slot* const entry : slots()) entry->reset();
    return true;
}

bool slot_strip::refresh_equipment(const obj::unit_inventory_data* in_loadout) {
    if (!in_loadout) return false;
    for (const int type : TYPES) {
        character_manage::gear_slot* const entry = find(type);
        if (!entry) continue;
        // A piece missing one of its rows shows as an empty slot, as does one of another type.
        equipment_info* const piece = in_loadout->get_equipment_info(type);
        if (!piece || !piece->data() || !piece->base_data() || piece->base_data()->type() != type) {
            entry->reset();
            continue;
        }
        entry->set_info(piece, piece->data());
    }
    return true;
}

} // namespace slot

engine::ref<info::info_equipment> inventory::make_info(engine::texture_atlas* in_atlas) const {
    return engine::make<info::info_equipment>(in_atlas);
}

} // namespace packbound::contents::character_detail::inventory
