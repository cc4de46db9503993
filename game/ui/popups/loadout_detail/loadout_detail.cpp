#include "game/ui/popups/loadout_detail/loadout_detail.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_detail/parts.h"
#include "game/contents/character_detail/view/character_view.h"
#include "game/contents/character_manage/inventory/info/info_stat.h"
#include "game/contents/character_manage/inventory/slot/slot_list.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_events.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/pvp_hero/pvp_hero_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::ui::popups {
namespace {

namespace manage = contents::character_manage;
namespace equipment_enum = logic::equipment::equipment_enum;
namespace rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;
namespace menu_icon = contents::character_detail::view::land_obj::menu_icon;

engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }
// The gear's slots are its "btn_type1" tiles, 124 apart, or 126 when there are three.
constexpr double SLOT_STRIP = 124;
constexpr double GEAR_SLOT = 112;
constexpr double GEAR_PITCH = 124;
constexpr double GEAR_PITCH_FEW = 126;
// The three skill slots, 145 apart.
constexpr engine::point SKILL_SLOT{117, 111};
constexpr double SKILL_PITCH = 145;
constexpr double PIECE_FRAME = 124;
constexpr double PIECE_PICTURE = 103;
constexpr double GRADE_HEIGHT = 30;
// The grade is written over 145 above the frame, the name over 310 beside it.
constexpr double GRADE_WIDTH = 145;
constexpr double NAME_WIDTH = 310;
// A piece of more than three lines is written closer, its name higher: the name's and the lines' tops from the
// panel's top, where the grade stands.
constexpr double INTERVAL_MANY = 27;
constexpr double INTERVAL_FEW = 31;
constexpr double NAME_Y_MANY = 2;
constexpr double NAME_Y_FEW = 32;
constexpr double LINES_Y_MANY = 34;
constexpr double LINES_Y_FEW = 67;
// The pieces stand two to a row in a list 633 wide, of cells 313 x 104, at most 400 high.
constexpr double PIECE_LIST_WIDTH = 633;
constexpr double PIECE_LIST_MAX_HEIGHT = 400;
constexpr double PIECE_WIDTH = 313;
constexpr double PIECE_ROW = 104;
constexpr double HELP_HEIGHT = 36;
constexpr double PIECE_GAP_H = 7;
constexpr double PIECE_GAP_V = 6;
// The dual piece, always the last, writes its four stat lines under its help line, below its cell: the list leaves
// room for them.
constexpr int KEEPER_SAMPLE_FLOOR = 385;
/// The pieces stand on the sheet itself: their lines in ink, the dual piece's help in a green that reads on paper.
constexpr theme::color PIECE_COLOR = theme::TEXT_GOOD;
constexpr double BACKING_ALPHA = 0.01;

using contents::character_detail::manage_part_abstract;
namespace detail = contents::character_detail;

/// The duel's own hero wears the loadout of the full set in use.
const obj::unit_inventory_data* own_loadout() {
    const auto* set = obj::outfit::current_info();
    return set ? &set->pvp_data() : nullptr;
}

/// One kind of piece that the keeper may drop: its picture, name and point, and the range of each stat. A dual piece
/// says that two of its four stats come, at random.
class piece_cell : public list_row<int> {
public:
    piece_cell(const std::vector<logic::rebirth_piece::rebirth_piece_overview_info>* in_kinds, double in_width)
        : kinds_(in_kinds), width_(in_width) {}

private:
    // The piece's picture stands at its own size.
    static constexpr double PICTURE = 112;
    static constexpr double TEXT_X = PICTURE + 2 * theme::GRID;
    // The name, the point and the help line, one under another.
    static constexpr double NAME_TOP = 4;
    static constexpr double POINT_TOP = 28;
    static constexpr double HELP_TOP = 50;
    // A stat line's box is twice its spacing, so its letters stand 20 below its top: a single piece's one line takes
    // the help line's place, and a dual piece's four follow the help line at their own spacing and end well inside
    // the cell.
    static constexpr double SINGLE_STATS_TOP = HELP_TOP;
    static constexpr double DUAL_STATS_TOP = HELP_TOP + 12;

    void init() override {
        img_pic_ = kit::add_icon(this, {theme::GRID, (PIECE_ROW - PICTURE) / 2, PICTURE, PICTURE}, nullptr);
        const double text_width = width_ - TEXT_X - theme::GRID;
        txt_name_ =
            kit::add_text(this, {TEXT_X, NAME_TOP, text_width, 26}, "", theme::HEADING.sized(20), text_align::left);
        txt_point_ =
            kit::add_text(this, {TEXT_X, POINT_TOP, text_width, 24}, "", theme::BODY.sized(18), text_align::left);
        txt_help_ = kit::add_text(this, {TEXT_X, HELP_TOP, text_width, 24}, "",
                                  theme::BODY.sized(18).colored(PIECE_COLOR), text_align::left);
        stats_ = add_child(engine::make<rebirth_piece_stat_list>(20, 18, theme::TEXT));
    }
    void refresh() override {
        if (is_strong_auto_move() || index() >= std::ssize(*kinds_)) return;
        const auto& kind = (*kinds_)[index()];
        if (auto* texture = common_texture(rebirth_piece_enum::get_tex_name(kind.type()))) {
            img_pic_->set_texture(texture);
            img_pic_->set_scale(1);
            img_pic_->set_position(theme::GRID, std::round((PIECE_ROW - texture->height()) / 2));
        }
        txt_name_->set_text(lang_text(lang_enum::REBIRTH_PIECE));
        txt_point_->set_text(lang_text(lang_enum::REBIRTH_PIECE_POINT) + " " + std::to_string(kind.point()));
        stats_->hide_all_item();
        if (kind.type() < 0 || kind.type() > static_cast<int>(rebirth_piece_enum::TYPE_MULTI)) return;
        const bool is_dual = kind.type() == rebirth_piece_enum::TYPE_MULTI;
        txt_help_->set_text(is_dual ? lang_text(lang_enum::RANDOM_SELECT) : "");
        txt_help_->set_visible(is_dual);
        stats_->set_position(TEXT_X, is_dual ? DUAL_STATS_TOP : SINGLE_STATS_TOP);
        const auto& words = obj::stat_manager::getInstance();
        int row = 0;
        for (const auto& range : kind.stat_vec()) {
            const std::string value = range.min() == range.max() ? fill_text("+{0}", range.min())
                                                                 : fill_text("+{0}~{1}", range.min(), range.max());
            stats_->set_info2(row++, words.str_name(range.index()), value);
        }
    }

    const std::vector<logic::rebirth_piece::rebirth_piece_overview_info>* kinds_;
    double width_;
    engine::ref<engine::image> img_pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_point_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<rebirth_piece_stat_list> stats_;
};

/// The help line above the pieces: how many single and dual pieces the keeper of the floor drops.
std::string str_drop_count(int in_floor) {
    const auto count = stages::infinite_bridge::util_rebirth_piece().get_drop_count(in_floor);
    if (!count) return {};
    const int text = count->single_count == 0 && count->multi_count > 0 ? lang_enum::REBIRTH_PIECE_DROP1
                     : count->multi_count == 0                          ? lang_enum::REBIRTH_PIECE_DROP2
                                                                        : lang_enum::REBIRTH_PIECE_DROP3;
    return lang_text(text, count->single_count, count->multi_count);
}

} // namespace

void loadout_detail::setup() { make_atlas("popups/character_manage/character_manage"); }

void loadout_detail::init_contents() {
    file_loader::getInstance().load_img(enums::img_path("full_img/character_manage/bg.jpg"),
                                        {this, &loadout_detail::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }});
}

void loadout_detail::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load();
    // Both views stand in a frame of the shortest screen's height in the middle of every screen; only the picture
    // reaches further.
    const manage::layout::fixed_frame frame;
    const double height = theme::MIN_SCREEN_HEIGHT;
    init_group();
    // A nearly clear backing fixes the popup's area and catches every touch on it.
    img_bg_ = ui_util::init_rect(group_, {0, 0, enums::WIDTH(), height}, theme::BLACK, BACKING_ALPHA, true);
    engine::image* const picture = ui_util::init_img_using_texture(group_, in_background);
    picture->set_y(std::round((height - picture->height()) / 2));
    // The duel's view greys its ground and figure itself, and keeps its captions red.
    view_ = group_->add_child(engine::make<detail::view::character_view>(atlas_, is_gray()));
    view_->figure()->set_figure_maker([this] { return make_figure(); });
    view_->add_event_listener(detail::view::character_view::EVENT_SELECT_MENU, this, &loadout_detail::on_select_menu);
    dress_view(*view_);
    if (is_gray()) picture->set_filter(engine::color_filter{.gray = true});
    const engine::rect sheet = manage::layout::sheet();
    engine::rect room = sheet;
    const engine::rect parts = kit::take_top(room, std::round(sheet.height * parts_share()), theme::GRID);
    if (parts_share() < 1) build_extra(room);
    btn_close_ = kit::add_close_button(group_, CLOSE_CENTER().x, CLOSE_CENTER().y, {this, &loadout_detail::onClose});
    complete_init();
    // The lower parts come last, each hidden until it is chosen.
    build_parts(parts);
}

void loadout_detail::build_parts(const engine::rect& in_room) {
    // The parts stand on the sheet itself, so their lines are written in ink, and the fixed reds of a piece read.
    stats_ = group_->add_child(make_stat_part(in_room));
    build_gear(in_room);
    build_skill(in_room);
    parts_ = {stats_, gear_, skill_};
    for (auto& part : parts_) {
        part->init_list(atlas_);
        part->hide();
    }
}

void loadout_detail::refresh() {
    remove_click_event();
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                   &loadout_detail::on_touch_unit);
    view_->refresh(is_own_hero());
    const auto shown = read_fighter();
    view_->figure()->set_name(shown ? shown->figure_name : "");
    fill(shown.value_or(fighter{}));
    select(TYPE_STAT);
    refresh_extra();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    on_shown();
}

bool loadout_detail::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    if (restores_stat_bar() && stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD)
        popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

void loadout_detail::fill(const fighter& in_fighter) {
    const auto* loadout = in_fighter.loadout;
    loadout_ = loadout;

    slots_->set_shows_level(shows_piece_level());
    if (loadout) {
        slots_->refresh(*loadout);
    } else {
        slots_->refresh(obj::unit_inventory_data{});
    }
    slots_->select_using_type(equipment_enum::TYPE_WEAPON);
    show_piece(equipment_enum::TYPE_WEAPON);
}

void loadout_detail::build_skill(const engine::rect& in_room) {
    constexpr int SLOT_COUNT = 3;
    // The duel uses the first slot alone and shows the other two faded.
    constexpr double DUEL_UNUSED_SLOT_ALPHA = 0.5;
    // A skill picked in a list elsewhere is described while the skills show; the slots stay as they are.
    skill_ = group_->add_child(engine::make<detail::skill_manage>(engine::callback<int>{
        this, [this](int in_skill_index) {
            const auto* skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
            if (!skill) return;
            info_skill_->set_visible(true);
            info_skill_->set_info_read_only(*skill);
        }}));
    engine::rect room = in_room.grown(-theme::GAP);
    const engine::rect strip = kit::take_bottom(room, SLOT_STRIP, theme::GAP);
    // A short room, as beside the keeper's pieces, puts the texts beside the picture.
    constexpr double SHOWCASE_HEIGHT = 400;
    const auto style = room.height < SHOWCASE_HEIGHT ? manage::info_skill::banner : manage::info_skill::showcase;
    // The panel stands on the sheet: the picture at 117 x 111, the texts in ink.
    info_skill_ = skill_->add_child(engine::make<manage::info_skill>(atlas_, room, style, SKILL_SLOT, false));
    info_skill_->set_text_color(theme::TEXT);
    skill_slots_ = skill_->add_child(engine::make<manage::slot_row>());
    skill_slots_->takes_off = false;
    skill_slots_->on_select = {this, &loadout_detail::show_skill};
    for (int at = 0; at < SLOT_COUNT; ++at) {
        const engine::rect box{std::round(strip.x + strip.width / 2 + (at - 1) * SKILL_PITCH - SKILL_SLOT.x / 2),
                               std::round(strip.y + (strip.height - SKILL_SLOT.y) / 2), SKILL_SLOT.x, SKILL_SLOT.y};
        auto* const added = skill_slot_vec_.emplace_back(engine::make<manage::skill_slot>(atlas_, at, box)).get();
        if (is_gray() && at > 0) added->set_alpha(DUEL_UNUSED_SLOT_ALPHA);
        skill_slots_->add_slot(added);
    }
}

void loadout_detail::show_skill(int in_slot) {
    // An empty slot leaves the panel with what it showed, blank at first.
    info_skill_->set_visible(true);
    const auto* loadout = in_slot == 0 ? loadout_ : nullptr;
    if (const auto* skill =
            loadout ? logic::skill::data::local_data::getInstance().get_data_using_index(loadout->skill_index)
                    : nullptr)
        info_skill_->set_info_read_only(*skill);
}

void loadout_detail::build_gear(const engine::rect& in_room) {
    gear_ = group_->add_child(engine::make<detail::inventory>());
    engine::rect room = in_room.grown(-theme::GAP);
    const bool has_armor = logic::equipment::info::equipment_info_manager::getInstance().is_exist_armor();
    const engine::rect strip = kit::take_bottom(room, SLOT_STRIP, theme::GAP);
    slots_ = gear_->add_child(engine::make<manage::slot_list>(atlas_, kit::centered(strip, strip.width, GEAR_SLOT),
                                                              has_armor, false,
                                                              (has_armor ? GEAR_PITCH : GEAR_PITCH_FEW) - GEAR_SLOT));
    // Only a piece's picture takes a touch; a second touch on the selected slot describes its piece anew.
    slots_->show_only();
    slots_->takes_off = false;
    slots_->reselects = true;
    slots_->on_select = {this, &loadout_detail::show_piece};

    piece_ = ui_util::init_sprite(gear_);
    engine::rect left = kit::take_left(room, PIECE_FRAME, theme::GAP);
    const engine::rect grade = kit::take_top(left, GRADE_HEIGHT, theme::GRID);
    txt_grade_ = kit::add_text(piece_, kit::centered(grade, GRADE_WIDTH, GRADE_HEIGHT), "", theme::BODY.sized(20));
    const engine::rect frame = kit::take_top(left, PIECE_FRAME, 0);
    if (engine::image* ground = ui_util::init_img(piece_, atlas_, "btn_type3")) kit::fit(ground, frame);
    piece_pic_ = piece_->add_child(engine::make<equipment_pic>("", PIECE_PICTURE, PIECE_PICTURE));
    piece_pic_->set_position(frame.x + (frame.width - PIECE_PICTURE) / 2, frame.y + (frame.height - PIECE_PICTURE) / 2);
    piece_pic_->set_symbol_pos(PIECE_PICTURE - 30, -5);
    piece_pic_->set_touchable(true);
    ui_util::on_tap(piece_pic_.get(), {this, [this] {
                                           auto* piece =
                                               loadout_ ? loadout_->get_equipment_info(slots_->select_type()) : nullptr;
                                           if (!piece) return;
                                           // The detail offers equipping only for a piece in the player's own bag.
                                           obj::reward_manager::getInstance().show_detail_popup_equipment(
                                               piece->obj_index(), piece, false, false, true, -1, -1);
                                       }});
    piece_top_ = room.y;
    txt_name_ = kit::add_text(piece_, {room.x, room.y, NAME_WIDTH, GRADE_HEIGHT}, "", theme::HEADING.sized(20),
                              text_align::left);
    kit::take_top(room, GRADE_HEIGHT, 0);
    // The view lists no set bonuses; should a ground for them ever show, it is the atlas's own.
    piece_lines_ = piece_->add_child(engine::make<manage::info_stat>(room.width));
    piece_lines_->set_position(room.x, room.y);
    piece_->set_visible(false);
}

void loadout_detail::show_piece(int in_slot) {
    auto* piece = loadout_ ? loadout_->get_equipment_info(in_slot) : nullptr;
    if (!piece || !piece->data() || !piece->base_data()) {
        piece_->set_visible(false);
        return;
    }
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    const auto& row = *piece->data();
    piece_pic_->set_info_using_info(piece);
    if (!shows_piece_level()) piece_pic_->set_lv(0);
    const std::string wearers = pieces.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
    const std::string name = pieces.str_name(piece->base_data());
    txt_name_->set_text(wearers.empty() ? name : fill_text("{0}({1})", name, wearers));
    // The view writes the whole panel in its one colour, whatever the grade.
    txt_name_->set_color(piece_color());
    const bool has_grade = pieces.has_grade(row.index(), piece->type());
    txt_grade_->set_visible(has_grade);
    txt_grade_->set_text(has_grade ? fill_text("<{0}>", equipment_enum::str_grade(row.grade(), true)) : "");
    txt_grade_->set_color(piece_color());
    const bool is_many = piece->total_stat_size() > 3;
    txt_name_->set_y(piece_top_ + (is_many ? NAME_Y_MANY : NAME_Y_FEW));
    piece_lines_->set_y(piece_top_ + (is_many ? LINES_Y_MANY : LINES_Y_FEW));
    piece_lines_->set_interval_y(is_many ? INTERVAL_MANY : INTERVAL_FEW);
    piece_lines_->set_info_read_only(piece, piece_color());
    piece_->set_visible(true);
}

void loadout_detail::refresh_skill() {
    // A loadout holds one skill, in the first slot; the others stay empty. Every showing reads it again.
    skill_slot_vec_.front()->set_info(
        loadout_ ? logic::skill::data::local_data::getInstance().get_data_using_index(loadout_->skill_index) : nullptr);
    skill_slots_->select_using_type(0);
    show_skill(0);
}

void loadout_detail::select(part_type in_type) {
    // The part already shown stays as it is.
    for (manage_part_abstract* part : parts_) {
        if (part->type() != in_type || part == selected_part_.get()) continue;
        if (in_type == TYPE_SKILL_MANAGE) refresh_skill();
        if (selected_part_) selected_part_->hide();
        part->show(is_own_hero());
        selected_part_ = part;
    }
    if (in_type == TYPE_STAT) view_->select_menu(menu_icon::MENU_ICON_HERO_STAT);
}

void loadout_detail::on_select_menu(int in_menu) {
    if (in_menu == menu_icon::MENU_ICON_SKILL) select(TYPE_SKILL_MANAGE);
    if (in_menu == menu_icon::MENU_ICON_INVENTORY) select(TYPE_INVENTORY);
}

void loadout_detail::on_touch_unit(const character_id& /*in_unit*/) { select(TYPE_STAT); }

engine::ref<detail::manage_part_abstract> loadout_detail::make_stat_part(const engine::rect& in_room) const {
    return engine::make<detail::hero_stat>(in_room);
}

std::optional<loadout_detail::fighter> character_detail::read_fighter() const {
    fighter shown;
    if (arg_.is_hero) {
        shown.loadout = own_loadout();
        if (!shown.loadout) return std::nullopt;
        return shown;
    }
    auto& duel = logic::pvp_hero::pvp_hero_manager::getInstance();
    shown.loadout = &duel.enemy_data();
    if (!duel.make_enemy_stat(shown.loadout, nullptr)) return std::nullopt;
    // The name stands under the figure, not among the stats.
    shown.figure_name = duel.enemy_name();
    return shown;
}

character_detail_arg character_detail::sample_arg() {
    // The duel's editor fills the loadout before it offers this view; a sample fills it from what the hero wears.
    logic::pvp_hero::pvp_hero_manager::getInstance().set_default_my_data();
    return {true};
}

engine::ref<obj::unit> character_detail::make_figure() const {
    auto& duel = logic::pvp_hero::pvp_hero_manager::getInstance();
    if (duel.enemy_data().lv < 0) return {};
    return obj::monster_factory::make(
        {.index = obj::monster_enum::INDEX_VARID, .level = duel.enemy_data().lv, .inventory = &duel.enemy_data()});
}

rebirth_keeper_detail_arg rebirth_keeper_detail::sample_arg() {
    // The bridge dresses its keeper before it offers this view; a sample dresses one of its own.
    stages::infinite_bridge::util_rebirth_keeper().set_info(KEEPER_SAMPLE_FLOOR);
    return {KEEPER_SAMPLE_FLOOR};
}

std::optional<loadout_detail::fighter> rebirth_keeper_detail::read_fighter() const {
    return fighter{.loadout =
                       &logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data()};
}

bool rebirth_keeper_detail::stat::refresh() {
    auto& bridge = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    const int level = bridge.rebirth_keeper_lv();
    obj::unit_stat record;
    logic::infinite_bridge::infinite_bridge_manager::getInstance().reset_rebirth_keeper_stat(level, record);
    return set_info(bridge.rebirth_keeper_name(), level, record, false);
}

rebirth_keeper_detail::hero_stat::hero_stat(const engine::rect& in_room) : manage_part_abstract(TYPE_HERO_STAT) {
    stat_ = add_child(engine::make<stat>(in_room));
}

void rebirth_keeper_detail::hero_stat::show() {
    manage_part_abstract::show();
    stat_->refresh();
}

engine::ref<detail::manage_part_abstract> rebirth_keeper_detail::make_stat_part(const engine::rect& in_room) const {
    return engine::make<hero_stat>(in_room);
}

engine::ref<obj::unit> rebirth_keeper_detail::make_figure() const {
    const int level = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_lv();
    if (level < 0) return {};
    return obj::monster_factory::make({.index = obj::monster_enum::INDEX_REBIRTH_KEEPER, .level = level});
}

void rebirth_keeper_detail::dress_view(contents::character_detail::view::character_view& io_view) {
    io_view.land()->land_obj()->set_captions(lang_text(lang_enum::TXT_SKILL), lang_text(lang_enum::TXT_EQUIPMENT),
                                             piece_color());
}

void rebirth_keeper_detail::build_extra(const engine::rect& in_room) {
    rebirth_piece_ = group_->add_child(engine::make<rebirth_piece>(in_room));
    rebirth_piece_->init_list();
}

void rebirth_keeper_detail::refresh_extra() { rebirth_piece_->refresh(arg_.floor); }

rebirth_keeper_detail::rebirth_piece::rebirth_piece(const engine::rect& in_room) : room_(in_room.grown(-theme::GRID)) {
    txt_help_ = kit::add_text(this, kit::take_top(room_, HELP_HEIGHT, theme::GRID), "", theme::BODY);
}

void rebirth_keeper_detail::rebirth_piece::init_list() {
    if (list_obj_) return;
    const engine::rect list{std::round((enums::WIDTH() - PIECE_LIST_WIDTH) / 2), room_.y, PIECE_LIST_WIDTH,
                            std::min(PIECE_LIST_MAX_HEIGHT, room_.height)};
    list_obj_ = add_list<piece_cell>(
        this, list,
        {.item_width = PIECE_WIDTH,
         .item_height = PIECE_ROW,
         .line_length = 2,
         .gap_h = PIECE_GAP_H,
         .gap_v = PIECE_GAP_V},
        static_cast<const std::vector<logic::rebirth_piece::rebirth_piece_overview_info>*>(&kinds_), PIECE_WIDTH);
    // The scrolling starts with the first refresh.
    list_obj_->remove_event();
}

bool rebirth_keeper_detail::rebirth_piece::refresh(int in_stage_lv) {
    kinds_ = stages::infinite_bridge::util_rebirth_piece()
                 .make_overview_info(in_stage_lv)
                 .value_or(std::vector<logic::rebirth_piece::rebirth_piece_overview_info>{});
    std::vector<int> positions;
    for (size_t at = 0; at < kinds_.size(); ++at) positions.push_back(static_cast<int>(at));
    if (list_obj_) list_obj_->make_list(std::move(positions));
    txt_help_->set_text(str_drop_count(in_stage_lv));
    add_event();
    return true;
}

bool rebirth_keeper_detail::rebirth_piece::add_event() {
    if (!list_obj_ || std::exchange(did_add_event_, true)) return false;
    list_obj_->add_event();
    return true;
}

bool rebirth_keeper_detail::rebirth_piece::remove_event() {
    if (!list_obj_ || !std::exchange(did_add_event_, false)) return false;
    list_obj_->remove_event();
    return true;
}

void rebirth_keeper_detail::rebirth_piece::on_dispose() {
    remove_event();
    if (list_obj_) list_obj_->dispose();
    engine::sprite::on_dispose();
}

void rebirth_keeper_detail::on_shown() {
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_INVENTORY);
}

} // namespace packbound::ui::popups
