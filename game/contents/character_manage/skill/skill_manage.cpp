#include "game/contents/character_manage/skill/skill_manage.h"

#include <algorithm>
#include <optional>

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/contents/character_manage_pvp/skill/skill_manage.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage {
namespace {

using logic::skill::skill_manager;
using logic::skill::data::skill_data;
using skill_enum = logic::skill::skill_enum;

constexpr int TYPE_ALL = -1;
constexpr int ANY_SLOT = -1;
constexpr int NO_SKILL = -1;
constexpr theme::color TXT_COLOR_EQUIP = 0x00CCCC;
constexpr theme::color TXT_COLOR_NORMAL = 0xF9680C;
constexpr double CARD_WIDTH = 212;
constexpr double CHECK_OVERHANG = 26;
/// The card's lines keep the panels' margin inside its box.
constexpr double CARD_PADDING = 12;
constexpr double SLOT_PADDING = 8;

int full_set_index() { return obj::outfit::full_set_manager::getInstance().current_full_set_index(); }

const skill_data* find_skill(int in_index) {
    return logic::skill::data::local_data::getInstance().get_data_using_index(in_index);
}

bool set_equip(int in_slot, int in_skill_index) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    return skill_manager::getInstance().set_equip(in_slot, full_set_index(), in_skill_index, true, true, true);
}

} // namespace

void skill::list::card::on_click() {
    auto* const cards = dynamic_cast<card_list*>(owner());
    if (!cards) return;
    cards->select(this);
    play_click();
}

template <class Fields>
skill::list::card_of<Fields>::card_of(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                      engine::point in_picture, bool in_starts_at_picture, bool in_is_fixed) {
    // Rows are made as the list fills, long after the screen was built in its frame: they take its sizes again.
    std::optional<layout::fixed_frame> frame;
    if (in_is_fixed) frame.emplace();
    // The check stands over the picture's top right, where the picture stands once the card is laid.
    const auto add_check = [&](const engine::rect& in_picture_box) {
        const double top = in_starts_at_picture ? 0 : in_picture_box.y;
        this->img_check_ =
            ui_util::init_img(this, in_atlas, "check", in_picture_box.right() - CHECK_OVERHANG, top - theme::GRID);
    };
    // A card whose check comes right after its picture makes it before its lines.
    const engine::rect picture = info::init_column(*this, this, in_box.grown(-CARD_PADDING), false, in_picture,
                                                   Fields::MAKES_CHECK_FIRST ? info::picture_made(add_check) : nullptr);
    info::place_picture(*this, picture);
    if (in_starts_at_picture) info::shift_lines(*this, -picture.y);
    if (!Fields::MAKES_CHECK_FIRST) add_check(picture);
    // Only a touch that ends on the skill's picture selects it.
    set_click_area(this->pic_);
}

void skill::list::item::refresh() {
    // A fling redraws every card when it ends.
    if (!data_ || is_strong_auto_move()) return;
    const skill_data& skill = *data_;
    info::fill_hero_lines(*this, skill);
    // Without the set's record the colour stays as it was.
    if (const auto* const worn = obj::outfit::current_info())
        info::paint_lines(*this, worn->is_equipped_skill(skill.index()) ? TXT_COLOR_EQUIP : TXT_COLOR_NORMAL);
}

template <class Fields> void skill::list::card_of<Fields>::select() { this->img_check_->set_visible(true); }

template <class Fields> void skill::list::card_of<Fields>::unselect() { this->img_check_->set_visible(false); }

// A cleared card is still detached from its cell as the list lets go of it, with nothing left to reset.
template <class Fields> void skill::list::card_of<Fields>::reset() {
    if (this->pic_) this->pic_->reset();
    if (this->img_check_) this->img_check_->set_visible(false);
    card::reset();
}

void skill::list::item::clear() {
    img_check_.dispose_and_reset();
    txt_type_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    txt_cooltime_.dispose_and_reset();
    pic_.dispose_and_reset();
    data_ = nullptr;
    forget_record();
}

double skill::list::item::width() const { return card_of::item() ? card_of::item()->width() : card::width(); }

double skill::list::item::height() const { return card_of::item() ? card_of::item()->height() : card::height(); }

int skill::list::item::skill_index() const { return data_ ? static_cast<int>(data_->index()) : -1; }

template class skill::list::card_of<skill::info::lines_then_check>;
template class skill::list::card_of<skill::info::check_then_lines>;

void skill::list::hero_card_rules::equip(int in_skill_index) { set_equip(ANY_SLOT, in_skill_index); }

bool skill::list::card_list::select_using_skill_index(int in_skill_index) {
    const auto& listed = records();
    const auto found =
        in_skill_index < 0 ? listed.end() : std::find(listed.begin(), listed.end(), find_skill(in_skill_index));
    if (found == listed.end()) {
        unselect();
        return false;
    }
    // The card already selected stays so; another takes the selection and shows its check.
    auto* const chosen = dynamic_cast<card*>(row_at(static_cast<int>(found - listed.begin())));
    if (!chosen || chosen == select_item_) return chosen != nullptr;
    if (select_item_) select_item_->unselect();
    select_item_ = chosen;
    chosen->select();
    return true;
}

bool skill::list::card_list::select(card* in_card, bool in_is_dispatch) {
    if (!in_card) return false;
    const int skill_index = in_card->skill_index();
    if (in_card == select_item_) {
        equip(skill_index);
        return true;
    }
    // The check of the card that was selected goes first; then this one is the selection and shows its check.
    if (select_item_) select_item_->unselect();
    select_item_ = in_card;
    in_card->select();
    if (in_is_dispatch) game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, skill_index);
    return true;
}

bool skill::list::card_list::make(const engine::texture_atlas* /*in_atlas*/, int in_type) {
    // The list is reset first, its selection with it; only then are the owned skills walked. New cards take the
    // list's own atlas.
    select_item_ = nullptr;
    make_list_gathered(
        [this, in_type] {
            std::vector<const skill_data*> listed;
            for (const auto& owned : logic::skill::info::skill_info_manager::getInstance().item_vec()) {
                const skill_data* const skill = find_skill(owned.index());
                if (!skill || (in_type != TYPE_ALL && skill->type() != in_type)) continue;
                if (!is_listed(*skill)) continue;
                listed.push_back(skill);
            }
            return listed;
        },
        false, atlas_);
    return true;
}

void skill::list::list::clear() {
    // The atlas and the selection go first; the cards let go of their pictures and lines as the list drops them.
    atlas_ = nullptr;
    select_item_ = nullptr;
    for (int at = 0; at < static_cast<int>(records().size()); ++at)
        if (auto* const shown = dynamic_cast<item*>(row_at(at))) shown->clear();
    if (ui::vexel::list::list* const cards = list_obj::list()) cards->clear();
}

bool skill::list::card_list::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

template <theme::color Select, theme::color Normal>
skill::tab::tab_btn_of<Select, Normal>::tab_btn_of(int in_type, engine::texture* in_face, std::string_view in_label)
    : type_(in_type) {
    // The label in the string font, across the face clear of its sides, in its plain colour until selected.
    constexpr double LABEL_SIZE = 24;
    constexpr double LABEL_Y = 14;
    btn_ = kit::init_text_btn(this, in_face, {this, &tab_btn_of::onClick}, in_label, 0, 0,
                              {.box = {5, LABEL_Y, in_face->width() - 10, 32},
                               .size = LABEL_SIZE,
                               .color = TXT_COLOR_NORMAL,
                               .need_click_ani = false});
}

template <theme::color Select, theme::color Normal> bool skill::tab::tab_btn_of<Select, Normal>::select() {
    btn_->enabled(false);
    btn_->fontColor(TXT_COLOR_SELECT);
    return true;
}

template <theme::color Select, theme::color Normal> bool skill::tab::tab_btn_of<Select, Normal>::unselect() {
    btn_->enabled(true);
    btn_->fontColor(TXT_COLOR_NORMAL);
    return true;
}

template <theme::color Select, theme::color Normal> void skill::tab::tab_btn_of<Select, Normal>::onClick() {
    // The bar it stands in selects it.
    auto* const bar = dynamic_cast<tab_list_interface*>(parent());
    if (!bar) return;
    bar->select(this);
    play_click();
}

template <theme::color Select, theme::color Normal> void skill::tab::tab_btn_of<Select, Normal>::on_dispose() {
    btn_ = ui_util::clear_text_btn(btn_);
    sprite::on_dispose();
}

template <class Tab>
skill::tab::tab_list_of<Tab>::tab_list_of(const engine::texture_atlas* in_atlas,
                                          const std::vector<tab_entry>& in_tabs) {
    engine::texture* const face = in_atlas ? in_atlas->get_texture("tab") : nullptr;
    if (!face) return;
    for (const auto& [type, label] : in_tabs) {
        const auto tab = engine::make<Tab>(type, face, label);
        tab->set_x(duel::TAB_PITCH * static_cast<double>(item_vec_.size()));
        item_vec_.emplace_back(add_child(tab.get()));
    }
}

template <class Tab> bool skill::tab::tab_list_of<Tab>::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    if (!in_tab) return false;
    unselect();
    in_tab->select();
    select_item_ = in_tab;
    if (in_need_dispatch) dispatch_event(tab_enum::EVENT_SELECT, in_tab->type());
    return true;
}

template <class Tab> bool skill::tab::tab_list_of<Tab>::select_using_type(int in_type) {
    for (Tab* const tab : item_vec_) {
        if (tab->type() == in_type) return select(tab);
    }
    return false;
}

template <class Tab> bool skill::tab::tab_list_of<Tab>::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

template <class Tab> void skill::tab::tab_list_of<Tab>::on_dispose() {
    for (Tab* const tab : item_vec_) ui_util::clear_sprite(tab);
    item_vec_.clear();
    select_item_ = nullptr;
    sprite::on_dispose();
}

template class skill::tab::tab_btn_of<TAB_SELECTED, theme::BLACK>;
template class skill::tab::tab_btn_of<0xFF0000, 0x000000>;
template class skill::tab::tab_list_of<skill::tab::tab_btn>;
template class skill::tab::tab_list_of<character_manage_pvp::skill::tab::tab_btn>;

skill::skill_manage::skill_manage(engine::texture_atlas* in_atlas)
    : skill_part_of(character_manage::TYPE_SKILL_MANAGE, in_atlas) {}

namespace {

/// The hero's skill sheet from the top: the info panel, the strip of slots, the tab bar, and what is left for the
/// list.
struct skill_sheet {
    engine::rect strip;
    engine::rect tabs;
    engine::rect list;
};

skill_sheet skill_sheet_rooms() {
    engine::rect room = layout::sheet();
    const double gap = layout::stretched(layout::GAP, theme::GAP);
    kit::take_top(room, layout::skill_panel_height(), gap);
    const engine::rect strip = kit::take_top(room, layout::stretched(104, 152), gap);
    const engine::rect tabs = kit::take_top(room, layout::TAB_HEIGHT, gap);
    return {strip, tabs, room};
}

} // namespace

void skill::skill_manage::init(engine::texture_atlas* /*in_atlas*/) {
    const skill_sheet rooms = skill_sheet_rooms();
    // The panel places itself at the sheet's top; the slots and tabs stand below it.
    info_ = add_child(engine::make<info::info_skill>(atlas_));

    const engine::rect strip = rooms.strip;
    // The slots stand at their picture's own size in the middle of their strip.
    const engine::texture* const ground = atlas_->get_texture("slot_skill_empty");
    const engine::point size = ground ? engine::point{ground->width(), ground->height()}
                                      : engine::point{strip.height - 2 * SLOT_PADDING, strip.height - 2 * SLOT_PADDING};
    slot_ = add_child(engine::make<skill::slot::slot_list>(atlas_, [strip, size](int in_at) {
        constexpr int COUNT = logic::dress::full_set::SKILL_SLOT_COUNT;
        const double row = COUNT * size.x + (COUNT - 1) * theme::MARGIN;
        return engine::point{std::round(strip.x + (strip.width - row) / 2 + in_at * (size.x + theme::MARGIN)),
                             std::round(strip.center().y - size.y / 2)};
    }));
    const std::vector<tab_entry> tabs = {{TYPE_ALL, lang_text(lang_enum::TXT_ALL)},
                                         {skill_enum::TYPE_ATTACK, skill_enum::get_type_str(skill_enum::TYPE_ATTACK)},
                                         {skill_enum::TYPE_SUB, skill_enum::get_type_str(skill_enum::TYPE_SUB)}};
    const engine::point tabs_at = tab_bar_origin(atlas_, static_cast<int>(tabs.size()), rooms.tabs);
    // The part hears its tabs only while it listens, as it hears its slots.
    tab_ = add_child(engine::make<skill::tab::tab_list>(atlas_, tabs).get());
    tab_->set_position(tabs_at.x, tabs_at.y);
}

void skill::skill_manage::init_list(engine::texture_atlas* in_atlas) {
    if (list_obj_) return;
    const engine::rect room = skill_sheet_rooms().list;
    constexpr double BLEED = 4;
    const list_layout cards{.axis = list_axis::horizontal,
                            .item_width = CARD_WIDTH,
                            .item_height = room.height,
                            .gap_h = theme::GRID,
                            .start_x = theme::MARGIN,
                            .start_y = BLEED,
                            .pool_lines = 5,
                            .starts_scrolling = false};
    const engine::rect card_box{0, 0, CARD_WIDTH, room.height};
    const bool is_fixed = layout::fixed_frame::active();
    // Cards are made as the list fills, with the list's atlas; the list joins the part as it is made.
    list_obj_ = engine::make<skill::list::list>(
        in_atlas, layout::edge_to_edge(room.grown(BLEED)), cards,
        [card_box, is_fixed](const engine::texture_atlas* in_list_atlas) -> engine::ref<skill::list::card> {
            return engine::make<skill::list::item>(in_list_atlas, card_box, is_fixed);
        },
        this);
}

namespace {

/// The part's list of cards.
skill::list::card_list* cards_of(list_obj* in_holder) { return static_cast<skill::list::card_list*>(in_holder); }

} // namespace

template <class Pieces> bool skill::skill_part_of<Pieces>::add_event() {
    if (!slot_ || !atlas_manage_part::add_event()) return false;
    if constexpr (!Pieces::HEARS_RULES_FIRST) {
        listen(*slot_, skill::slot::skill_slot_row::EVENT_SELECT, this, &skill_part_of::on_select_slot);
        listen(*tab_, tab_enum::EVENT_SELECT, this, &skill_part_of::on_select_tab);
    }
    listen(game_manager::getInstance(), game_enum::EVENT_SELECT_SKILL, this, &skill_part_of::show_info);
    listen(skill_manager::getInstance(), skill_manager::EVENT_EQUIP_SKILL, this, &skill_part_of::on_equip_skill);
    if constexpr (Pieces::HEARS_RULES_FIRST) {
        listen(*slot_, skill::slot::skill_slot_row::EVENT_SELECT, this, &skill_part_of::on_select_slot);
        listen(*tab_, tab_enum::EVENT_SELECT, this, &skill_part_of::on_select_tab);
    }
    return true;
}

template <class Pieces> void skill::skill_part_of<Pieces>::on_dispose() {
    remove_event();
    info_.dispose_and_reset();
    slot_.dispose_and_reset();
    tab_.dispose_and_reset();
    atlas_manage_part::on_dispose();
}

template <class Pieces> void skill::skill_part_of<Pieces>::show() {
    atlas_manage_part::show();
    if (!std::exchange(did_reset_, true)) {
        info_->set_visible(false);
        if (tab_) tab_->select_using_type(TYPE_ALL);
    }
    // Without the set's row or its owned record the slots keep what they show.
    if (obj::outfit::current_row() && obj::outfit::current_info()) slot_->refresh();
}

template <class Pieces> bool skill::skill_part_of<Pieces>::make_list(const engine::json& in_data) {
    // A rebuild asks for its tab's type; all types are -1.
    if (!list_obj_ || in_data.is_null()) return false;
    return cards_of(list_obj_.get())->make(nullptr, in_data.as_int(TYPE_ALL));
}

template <class Pieces> void skill::skill_part_of<Pieces>::on_select_tab(int in_type) { make_list(in_type); }

// The panel shows first; a skill missing from the table leaves what it showed.
template <class Pieces> void skill::skill_part_of<Pieces>::show_info(int in_skill_index) {
    info_->set_visible(true);
    info_->set_info(in_skill_index, full_set_index());
}

template <class Pieces> void skill::skill_part_of<Pieces>::on_select_slot(const skill::slot::select_data& in_data) {
    cards_of(list_obj_.get())->unselect();
    show_info(in_data.skill_index);
}

template <class Pieces> void skill::skill_part_of<Pieces>::on_equip_skill(int in_slot, int in_skill_index) {
    skill::list::card_list* const cards = cards_of(list_obj_.get());
    // The placed cards take their colours again before the slots, then the selection moves.
    cards->refresh();
    slot_->refresh();
    if (in_skill_index != NO_SKILL) {
        cards->unselect();
        if constexpr (Pieces::EQUIP_SHOWS_INFO)
            show_info(in_skill_index);
        else
            info_->set_info(in_skill_index, full_set_index());
        if constexpr (Pieces::SELECTS_EQUIPPED_SLOT) {
            slot_->unselect();
            slot_->select_using_type(in_slot);
        }
        return;
    }
    // The panel keeps its skill and its set; only its buttons are decided again.
    info_->refresh_btn();
    slot_->unselect();
    cards->select_using_skill_index(info_->skill_index());
}

template class skill::skill_part_of<skill::hero_pieces>;
template class skill::skill_part_of<character_manage_pvp::skill::duel_pieces>;

} // namespace packbound::contents::character_manage
