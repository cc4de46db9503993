#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/reward/dungeon_reward_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popups/result/result_gold.h"

namespace packbound::ui::popups {
namespace {

// Places on the panel "bg", from its top left corner: the title on its ribbon over the top edge, the dungeon and its
// acts on the paper with the clear mark beside them, the gold, the two views' tabs, and the views on the night ground.
constexpr engine::point TITLE_PLACE{160, -40};
constexpr engine::rect NAME_BOX{44, 70, 400, 40};
constexpr engine::rect ACT_BOX{44, 114, 400, 40};
constexpr double LINE_SIZE = 26;
constexpr engine::point CLEAR_PLACE{436, 84};
constexpr engine::point GOLD_PLACE{36, 164};
constexpr engine::point TAB_PLACE{44, 226};
constexpr double TAB_STEP = 75;
constexpr engine::rect DETAIL_AREA{36, 300, 608, 300};
constexpr double DETAIL_GAP = 6;
constexpr double LIST_TOP = 15;
constexpr int POOL_LINES = 4;
constexpr engine::rect THUMB_AREA{54, 300, 571, 290};
constexpr double THUMB_WIDTH = 104;
constexpr double THUMB_HEIGHT = 103;
constexpr int THUMB_COLUMNS = 5;
constexpr double THUMB_GAP_H = 13;
constexpr double THUMB_GAP_V = 16;
// A detail row: the slot at its left, the name at its top and the stat lines under it.
constexpr double ROW_HEIGHT = reward_name_fields::HEIGHT;
/// A reward slot at its default size.
constexpr double SLOT_SIZE = 103;
constexpr double SLOT_Y = (ROW_HEIGHT - SLOT_SIZE) / 2;
constexpr double NAME_TOP = 0;
constexpr double NAME_HEIGHT = 26;
constexpr double NAME_SIZE = 22;
constexpr double STAT_PITCH = 26;
constexpr double STAT_SIZE = 20;
constexpr theme::color UNIQUE_COLOR = 0x009999;
// A piece's legend mark on a row of pieces to win, at the top right of its picture.
constexpr engine::point SYMBOL_PLACE{65, -15};
constexpr double BACKDROP_ALPHA = 0.01;
constexpr theme::color TO_WIN_STAT_COLOR = 0x07D48E;
constexpr theme::color TO_WIN_ABILITY_COLOR = 0xF9680C;

/// What a row tells of a piece of equipment.
enum class reward_kind {
    /// A piece gained in a run: its stats as rolled and reinforced. Without the piece, no lines.
    gained,
    /// A piece still to win, from the tables: its main stat's range on the first line, then "???" on the second
    /// where it rolls extra stats and on the third where it rolls options. Its picture's legend mark stands at
    /// the picture's top right.
    to_win,
};

// The table row of an equipment reward: a piece, or the first piece of a design.
const logic::equipment::data::equipment_data* equipment_row_of(const obj::reward_data& in_reward) {
    const auto& table = logic::equipment::data::local_data::getInstance();
    if (const auto* const piece = additional_as<logic::equipment::info::equipment_info>(in_reward))
        return piece->data();
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT) return table.get_data_using_index(in_reward.index());
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX)
        return table.get_data_using_base_index(in_reward.index());
    return nullptr;
}

// The equipment row whose grade colours the name: a gained piece's own, or for a piece to win its table row.
const logic::equipment::data::equipment_data* graded_row_of(const obj::reward_data& in_reward, reward_kind in_kind) {
    if (in_kind == reward_kind::to_win) return equipment_row_of(in_reward);
    const auto* const piece = additional_as<logic::equipment::info::equipment_info>(in_reward);
    return in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT && piece ? piece->data() : nullptr;
}

// None where the name keeps the colour it has: a piece whose row is missing.
std::optional<theme::color> name_color(const obj::reward_data& in_reward, reward_kind in_kind) {
    if (const auto* const row = graded_row_of(in_reward, in_kind))
        return logic::equipment::equipment_enum::get_grade_color(row->grade());
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT_CARD)
        return logic::equipment::equipment_card::equipment_card_enum::get_grade_color_using_type(in_reward.index());
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT) return std::nullopt;
    return theme::LIGHT;
}

// A gained piece shows its stats as reinforced, one a line; a piece still to win shows its main stat's range on the
// first line, and "???" on the second and the third for what is rolled when it drops. An empty line stays hidden.
std::vector<std::string> stat_texts(const obj::reward_data& in_reward, reward_kind in_kind) {
    std::vector<std::string> lines;
    const auto& stats = obj::stat_manager::getInstance();
    if (in_kind == reward_kind::gained) {
        if (!graded_row_of(in_reward, in_kind)) return lines;
        for (const obj::stat_data& stat : additional_as<logic::equipment::info::equipment_info>(in_reward)
                                              ->stat_include_reinforcement_vec()
                                              .value_or(std::vector<obj::stat_data>()))
            lines.push_back(stats.str_stat(stat.index(), stat.value(), true));
        return lines;
    }
    const auto* const row = equipment_row_of(in_reward);
    if (!row) return lines;
    lines.push_back(row->stat() ? stats.str_name(row->stat()->index()) + " " +
                                      logic::equipment::equipment_manager::getInstance().str_stat_min_max(*row->stat())
                                : std::string());
    lines.push_back(row->add_stat_vec().empty() ? std::string() : "???");
    lines.push_back(row->ability_vec().empty() ? std::string() : "???");
    return lines;
}

} // namespace

namespace {

// The reward that a row's record stands for: a gain is one, a table row gives its type, index and value.
obj::reward_data reward_of(const obj::reward_data& in_record) { return in_record; }
obj::reward_data reward_of(const logic::dungeon::reward::dungeon_reward_data* in_record) {
    return {in_record->reward_type(), in_record->reward_index(), in_record->reward_value(), 1};
}

template <class Lines>
constexpr reward_kind kind_of = std::is_same_v<Lines, gained_stat_lines> ? reward_kind::gained : reward_kind::to_win;

// A stat line at that place under the name, in its colour and with its text, hidden until a record fills it.
engine::text_field* add_stat_line(engine::container* in_row, double in_width, int in_at,
                                  theme::color in_color = theme::LIGHT, std::string_view in_text = {}) {
    const double x = SLOT_SIZE + theme::GAP * 2;
    engine::text_field* const line =
        kit::add_text(in_row, {x, NAME_TOP + NAME_HEIGHT + in_at * STAT_PITCH, in_width - x - theme::GAP, STAT_PITCH},
                      in_text, theme::BODY_LIGHT.sized(STAT_SIZE).colored(in_color).titled(), text_align_enum::LEFT);
    line->set_visible(false);
    return line;
}

// A row's stat lines, top to bottom.
std::vector<engine::text_field*> stat_lines_of(const to_win_stat_lines& in_lines) {
    return {in_lines.txt_stat_.get(), in_lines.txt_stat_add_.get(), in_lines.txt_ability_.get()};
}
std::vector<engine::text_field*> stat_lines_of(const gained_stat_lines& in_lines) {
    std::vector<engine::text_field*> lines;
    for (const engine::ref<engine::text_field>& line : in_lines.txt_stat_vec_) lines.push_back(line.get());
    return lines;
}

} // namespace

template <class Record, class Lines> void reward_name_row<Record, Lines>::init() {
    const engine::texture_atlas* const atlas = this->atlas();
    engine::texture* const face = atlas ? atlas->find_texture("slot") : nullptr;
    const double row_width = this->item()->width();
    const double x = SLOT_SIZE + theme::GAP * 2;
    const double width = row_width - x - theme::GAP;
    this->txt_name_ = kit::add_text(this, {x, NAME_TOP, width, NAME_HEIGHT}, "",
                                    theme::BODY_LIGHT.sized(NAME_SIZE).titled(), text_align_enum::LEFT);
    // The unique mark, right aligned at the row's very end, is never shown on these rows.
    this->txt_unique_ =
        kit::add_text(this, {x, NAME_TOP, row_width - x, NAME_HEIGHT}, lang_text(lang_enum::ITEM_UNIQUE),
                      theme::BODY_LIGHT.sized(NAME_SIZE).colored(UNIQUE_COLOR), text_align_enum::RIGHT);
    this->txt_unique_->set_visible(false);
    if constexpr (kind_of<Lines> == reward_kind::to_win) {
        // The main stat's range and the random extra stats in green, the random options in orange.
        this->txt_stat_ = add_stat_line(this, row_width, 0, TO_WIN_STAT_COLOR);
        this->txt_stat_add_ = add_stat_line(this, row_width, 1, TO_WIN_STAT_COLOR, "???");
        this->txt_ability_ = add_stat_line(this, row_width, 2, TO_WIN_ABILITY_COLOR, "???");
    } else {
        for (int at = 0; at < gained_stat_lines::STAT_LINES; ++at)
            this->txt_stat_vec_[at] = add_stat_line(this, row_width, at);
    }
    // The slot is the touch area, made once under the texts' row; the reward's picture over it lets touches through.
    if (face)
        this->btn_slot_ = ui_util::init_btn_using_texture(
            this, face, nullptr,
            this->unless_dragged({this,
                                  [this] {
                                      if (!this->data_) return;
                                      sound_manager::getInstance().play_effect(0);
                                      const obj::reward_data shown = reward_of(*this->data_);
                                      obj::reward_manager::getInstance().show_detail_popup(
                                          shown.type(), shown.index(), shown.value(), shown.additional_data());
                                  }}),
            0, SLOT_Y, false);
}

template <class Record, class Lines> void reward_name_row<Record, Lines>::refresh() {
    constexpr reward_kind kind = kind_of<Lines>;
    // A row in a fling waits for the list's redraw once it slows.
    if (!data_ || this->is_strong_auto_move()) return;
    if (this->slot_) this->slot_->remove_from_parent(true);
    const obj::reward_data shown = reward_of(*data_);
    if (const auto picture = reward_slot_factory::getInstance().make(shown, false, -1, -1)) {
        picture->set_position(0, SLOT_Y);
        this->slot_ = this->add_child(picture.get());
        // A piece to win has its legend mark moved once its picture stands on the row.
        if constexpr (kind == reward_kind::to_win)
            if (auto* const piece = dynamic_cast<reward_slot_equipment*>(picture.get()))
                piece->set_symbol_pos(SYMBOL_PLACE.x, SYMBOL_PLACE.y);
    }
    engine::text_field* const name = this->txt_name_.get();
    name->set_text(obj::reward_manager::getInstance().str_reward(shown.type(), shown.index(), shown.value()));
    this->txt_unique_->set_visible(false);
    // A gained piece takes its grade's colour only once its stat lines are emptied.
    const bool colours_after_lines = kind == reward_kind::gained && graded_row_of(shown, kind);
    if constexpr (kind == reward_kind::to_win) {
        // A piece to win takes its type's colour first (a piece by index keeps its own), then its row's grade.
        if (shown.type() == obj::reward_enum::TYPE_EQUIPMENT_CARD)
            name->set_color(
                logic::equipment::equipment_card::equipment_card_enum::get_grade_color_using_type(shown.index()));
        else if (shown.type() != obj::reward_enum::TYPE_EQUIPMENT)
            name->set_color(theme::LIGHT);
        if (const auto* const row = equipment_row_of(shown))
            name->set_color(logic::equipment::equipment_enum::get_grade_color(row->grade()));
    } else if (!colours_after_lines) {
        if (const std::optional<theme::color> color = name_color(shown, kind)) name->set_color(*color);
    }
    const std::vector<std::string> lines = stat_texts(shown, kind);
    const auto has_line = [&](int in_at) { return in_at < std::ssize(lines) && !lines[in_at].empty(); };
    const std::vector<engine::text_field*> rows = stat_lines_of(static_cast<const Lines&>(*this));
    if constexpr (kind == reward_kind::gained) {
        // Every line emptied and hidden, then one a stat, shown.
        for (engine::text_field* const line : rows) {
            line->set_text("");
            line->set_visible(false);
        }
        if (colours_after_lines) name->set_color(*name_color(shown, kind));
        for (int at = 0; at < std::ssize(rows); ++at) {
            if (!has_line(at)) continue;
            rows[at]->set_text(lines[at]);
            rows[at]->set_visible(true);
        }
    } else {
        // A piece to win writes its stat's range; its two marks keep their "???" and only show or hide.
        for (int at = 0; at < std::ssize(rows); ++at) {
            if (at == 0 && has_line(at)) rows[at]->set_text(lines[at]);
            rows[at]->set_visible(has_line(at));
        }
    }
}

template <class Record, class Lines> void reward_name_row<Record, Lines>::on_dispose() {
    const auto release = [](engine::display_object* in_part) {
        if (in_part) in_part->remove_from_parent(true);
    };
    const auto release_lines = [&] {
        for (engine::text_field* const line : stat_lines_of(static_cast<const Lines&>(*this))) release(line);
    };
    // A row of pieces to win lets go of its slot button, its texts, then the picture; a row of gains of its name and
    // mark, the picture, then its stat lines.
    if constexpr (kind_of<Lines> == reward_kind::to_win) {
        release(this->btn_slot_.get());
        release(this->txt_name_.get());
        release(this->txt_unique_.get());
        release_lines();
        release(this->slot_.get());
    } else {
        release(this->txt_name_.get());
        release(this->txt_unique_.get());
        release(this->slot_.get());
        release_lines();
    }
    data_.reset();
    row_layer::on_dispose();
}

template <class Record, class Lines> void reward_name_row<Record, Lines>::reset() {
    if (auto* const picture = dynamic_cast<reward_slot_abstract*>(this->slot_.get())) picture->reset();
}

// The two kinds of rows with a reward's name: gains of a run, and the table's rewards of a dungeon still to win.
template class reward_name_row<obj::reward_data, gained_stat_lines>;
template class reward_name_row<const logic::dungeon::reward::dungeon_reward_data*, to_win_stat_lines>;

void reward_cell_row::reset() {
    if (auto* const picture = dynamic_cast<reward_slot_abstract*>(slot_.get())) picture->reset();
}

void reward_cell_row::on_dispose() {
    if (btn_slot_) btn_slot_->remove_from_parent(true);
    if (slot_) slot_->remove_from_parent(true);
    data_.reset();
    list_row::on_dispose();
}

void reward_cell_row::init() {
    // The slot is the touch area; the reward's picture over it lets touches through.
    btn_slot_ =
        ui_util::init_btn(this, atlas(), "slot", "",
                          unless_dragged({this,
                                          [this] {
                                              if (!data_) return;
                                              sound_manager::getInstance().play_effect(0);
                                              const obj::reward_data& shown = *data_;
                                              obj::reward_manager::getInstance().show_detail_popup(
                                                  shown.type(), shown.index(), shown.value(), shown.additional_data());
                                          }}),
                          0, 0, false);
}

void reward_cell_row::refresh() {
    if (!data_ || is_strong_auto_move()) return;
    if (slot_) slot_->remove_from_parent(true);
    if (const auto picture = reward_slot_factory::getInstance().make(*data_, false, -1, -1)) {
        slot_ = add_child(picture.get());
    }
}

namespace dungeon_result_detail {

bool fill_rewards(list_view<obj::reward_data>& io_list, const std::any& in_data,
                  const engine::texture_atlas* in_atlas) {
    const auto* const rewards = std::any_cast<std::vector<obj::reward_data>>(&in_data);
    if (!rewards || rewards->empty()) {
        io_list.reset_list();
        return false;
    }
    io_list.make_list(*rewards, false, in_atlas);
    return true;
}

bool dungeon_result_detail_reward_abstract::reset(const std::vector<obj::reward_data>& in_rewards) {
    if (std::exchange(did_reset_, true)) return false;
    make_list(in_rewards);
    return true;
}

namespace reward_detail {

list::list::list(const engine::texture_atlas* in_atlas, engine::container* in_page)
    : reward_rows(DETAIL_AREA,
                  {.item_height = ROW_HEIGHT,
                   .gap_v = DETAIL_GAP,
                   .start_y = LIST_TOP,
                   .pool_lines = POOL_LINES,
                   .starts_scrolling = false,
                   .rows_hold_records = true},
                  in_atlas, in_page) {}

reward_detail::reward_detail() : dungeon_result_detail_reward_abstract(tab::tab_list::TYPE_DETAIL) {}

bool reward_detail::make_list(const std::vector<obj::reward_data>& in_data) {
    return list_obj_ && static_cast<list::list*>(list_obj_)->make(nullptr, in_data);
}

void reward_detail::init_list(const engine::texture_atlas* in_atlas) {
    list_obj_ = engine::make<list::list>(in_atlas, this).get();
}

} // namespace reward_detail

namespace reward_thumbnail {

list::list::list(const engine::texture_atlas* in_atlas, engine::container* in_page)
    : reward_rows(THUMB_AREA,
                  {.item_width = THUMB_WIDTH,
                   .item_height = THUMB_HEIGHT,
                   .line_length = THUMB_COLUMNS,
                   .gap_h = THUMB_GAP_H,
                   .gap_v = THUMB_GAP_V,
                   .start_y = LIST_TOP,
                   .pool_lines = POOL_LINES,
                   .starts_scrolling = false,
                   .rows_hold_records = true},
                  in_atlas, in_page) {}

reward_thumbnail::reward_thumbnail() : dungeon_result_detail_reward_abstract(tab::tab_list::TYPE_THUMBNAIL) {}

bool reward_thumbnail::make_list(const std::vector<obj::reward_data>& in_data) {
    return list_obj_ && static_cast<list::list*>(list_obj_)->make(nullptr, in_data);
}

void reward_thumbnail::init_list(const engine::texture_atlas* in_atlas) {
    list_obj_ = engine::make<list::list>(in_atlas, this).get();
}

} // namespace reward_thumbnail

tab::tab_btn::tab_btn(int in_type, engine::texture* in_normal, engine::texture* in_selected,
                      tab_list_interface* in_owner) {
    type_ = in_type;
    owner_ = in_owner;
    btn_ = ui_util::init_btn_using_texture(this, in_normal, nullptr, {this, &tab_btn::onClick}, 0, 0, true);
    if (btn_) {
        btn_->mAlphaWhenDisabled = 1;
        btn_->set_texture(in_selected, engine::button_state::disabled);
    }
    reset();
}

bool tab::tab_btn::select() {
    if (btn_) btn_->set_enabled(false);
    return true;
}

bool tab::tab_btn::unselect() {
    if (btn_) btn_->set_enabled(true);
    return true;
}

void tab::tab_btn::onClick() {
    if (!owner_) return;
    play_click();
    owner_->select(this);
}

void tab::tab_btn::on_dispose() {
    btn_ = ui_util::clear_btn(btn_.get());
    owner_ = nullptr;
    type_ = -1;
    sprite::on_dispose();
}

void tab::tab_list::init(const engine::texture_atlas* in_atlas) {
    if (!in_atlas) return;
    for (const auto& [type, face] : {std::pair{tab::tab_list::TYPE_DETAIL, "btn_detail"},
                                     std::pair{tab::tab_list::TYPE_THUMBNAIL, "btn_thumbnail"}}) {
        engine::texture* const normal = in_atlas->get_texture(face);
        // A tab needs its picture.
        if (!normal) continue;
        const auto tab = engine::make<tab_btn>(type, normal, in_atlas->get_texture(std::string(face) + "_on"), this);
        tab->set_x(type * TAB_STEP);
        tab_vec_.emplace_back(add_child(tab.get()));
    }
}

bool tab::tab_list::select_using_type(int in_type) {
    for (tab_btn* const tab : tab_vec_)
        if (tab->type() == in_type) return select(tab);
    return false;
}

void tab::tab_list::on_dispose() {
    for (tab_btn* const tab : tab_vec_) ui_util::clear_sprite(tab);
    tab_vec_.clear();
    tab_list_abstract::on_dispose();
}

void dungeon_result_detail::init_contents() {
    // The close button comes after the tab bar, and the pages once the rest is built.
    builds_close_later_ = true;
    init_panel({});
    img_title_ = ui_util::init_img(group_, atlas_, "result", TITLE_PLACE.x, TITLE_PLACE.y);
    img_clear_ = ui_util::init_img(group_, atlas_, "clear", CLEAR_PLACE.x, CLEAR_PLACE.y);
    txt_dungeon_ = kit::add_text(group_, NAME_BOX, "", theme::BODY.sized(LINE_SIZE), text_align_enum::LEFT);
    txt_act_ = kit::add_text(group_, ACT_BOX, "", theme::BODY.sized(LINE_SIZE), text_align_enum::LEFT);
    result_gold_ = group_->add_child(engine::make<result_gold>().get());
    result_gold_->set_position(GOLD_PLACE.x, GOLD_PLACE.y);
    // The two views' picture tabs, from the left.
    tabs_ = group_->add_child(engine::make<tab::tab_list>(atlas_.get()));
    tabs_->set_position(TAB_PLACE.x, TAB_PLACE.y);
    add_panel_close();
    complete_init();
    // The two pages, the rows first, then their lists, and both wait hidden for their tab.
    for (engine::ref<dungeon_result_detail_reward_abstract> page :
         {engine::ref<dungeon_result_detail_reward_abstract>(engine::make<reward_detail::reward_detail>()),
          engine::ref<dungeon_result_detail_reward_abstract>(engine::make<reward_thumbnail::reward_thumbnail>())}) {
        group_->add_child(page.get());
        part_vec_.push_back(page);
    }
    for (const engine::ref<dungeon_result_detail_reward_abstract>& page : part_vec_) page->init_list(atlas_.get());
    for (const engine::ref<dungeon_result_detail_reward_abstract>& page : part_vec_) page->hide();
}

bool dungeon_result_detail::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    tabs_->add_event_listener(tab_enum::EVENT_SELECT, this, &dungeon_result_detail::select);
    set_info();
    return true;
}

void dungeon_result_detail::set_info() {
    const auto* const dungeon = logic::dungeon::data::local_data::getInstance().get_data_using_index(dungeon_index_);
    txt_dungeon_->set_text(dungeon ? dungeon->name() : std::string());
    txt_act_->set_text(lang_text(lang_enum::ACT_CLEAR, clear_wave_));
    img_clear_->set_visible(clear_wave_ >= logic::dungeon::dungeon_enum::MAX_ACT);
    if (gold_ >= 0) result_gold_->set_info(gold_);
    result_gold_->set_visible(gold_ >= 0);
    tabs_->select_using_type(tab::tab_list::TYPE_THUMBNAIL);
}

void dungeon_result_detail::select(int in_type) {
    if (in_type < 0 || in_type >= std::ssize(part_vec_)) return;
    dungeon_result_detail_reward_abstract* const page = part_vec_[in_type].get();
    if (page == select_part_.get()) return;
    if (select_part_) select_part_->hide();
    page->show();
    page->reset(reward_vec_);
    select_part_ = page;
}

dungeon_result_detail::dungeon_result_detail() : popup_with(true, true, BACKDROP_ALPHA) {}

void dungeon_result_detail::set_arg(const dungeon_result_detail_arg& in_arg) {
    popup_with::set_arg(in_arg);
    dungeon_index_ = in_arg.dungeon_index;
    clear_wave_ = in_arg.clear_wave;
    gold_ = engine::to_int(in_arg.gold);
    reward_vec_ = in_arg.reward_vec;
}

void dungeon_result_detail::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void dungeon_result_detail::on_dispose() {
    if (tabs_) tabs_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    // The pictures, the texts, the button, the pages, the gold and the tabs, then what the result told.
    img_title_.dispose_and_reset();
    img_clear_.dispose_and_reset();
    txt_dungeon_.dispose_and_reset();
    txt_act_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    for (const engine::ref<dungeon_result_detail_reward_abstract>& page : part_vec_) page->dispose();
    part_vec_.clear();
    select_part_ = {};
    result_gold_.dispose_and_reset();
    tabs_.dispose_and_reset();
    popup_with::on_dispose();
    dungeon_index_ = -1;
    clear_wave_ = -1;
    gold_ = 0;
    reward_vec_.clear();
}

bool dungeon_result_detail::hide(bool in_use_tween) {
    if (!popup_with::hide(in_use_tween)) return false;
    if (tabs_) tabs_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    return true;
}

} // namespace dungeon_result_detail

} // namespace packbound::ui::popups
