#include "game/contents/album/album.h"

#include <algorithm>

#include "game/logic/ability/ability_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/pet_figure.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::album {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
namespace deck_enum = logic::deck::deck_enum;

constexpr double MAX_HEIGHT = 1180;
constexpr double CELL_WIDTH = 250;
constexpr double CELL_GAP = 12;
constexpr double PIC_SIZE = 150;
constexpr double FIGURE_HEIGHT = 250;
constexpr double MAX_FIGURE_SCALE = 1.6;
constexpr kit::tab_colors TAB_COLORS{.selected = 0x00CCCC, .normal = theme::WHITE};
constexpr kit::tab_colors SUB_TAB_COLORS{.selected = 0x10A8A3, .normal = theme::BLACK};
constexpr theme::text_style CAPTION_STYLE = theme::BODY_LIGHT.sized(20);

list_layout strip(double in_height) {
    return {.axis = list_axis::horizontal,
            .item_width = CELL_WIDTH,
            .item_height = in_height - 2 * theme::GRID,
            .gap_h = CELL_GAP,
            .start_x = theme::GRID,
            .start_y = theme::GRID};
}

/// A cell of a strip: a night-blue card, and a sprite that each record fills anew.
class album_cell : public list_row<int> {
public:
    explicit album_cell(double in_height) : height_(in_height) {}

protected:
    void init() override {
        kit::add_surface(this, kit::surface::inset, {0, 0, CELL_WIDTH, cell_height()});
        contents_ = ui_util::init_sprite(this);
    }
    void reset() override { contents_->remove_children(true); }
    double cell_height() const { return height_; }
    /// The room below the picture, for lines of text.
    engine::rect text_room(double in_top) const {
        return {theme::GRID, in_top, CELL_WIDTH - 2 * theme::GRID, cell_height() - in_top - theme::GRID};
    }
    engine::text_field* add_line(engine::rect& io_room, std::string_view in_text, const theme::text_style& in_style,
                                 double in_height = 30) {
        return kit::add_text(contents_, kit::take_top(io_room, in_height, 4), in_text, in_style);
    }

    engine::ref<engine::sprite> contents_;
    double height_;
};

class equipment_cell : public album_cell {
public:
    using album_cell::album_cell;

private:
    void refresh() override {
        reset();
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(info());
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index)
                : nullptr;
        if (!base) return;
        const engine::rect slot{(CELL_WIDTH - PIC_SIZE) / 2, theme::GAP, PIC_SIZE, PIC_SIZE};
        kit::add_slot(contents_, equipment_grade_hue(row->grade), slot);
        if (!is_strong_auto_move()) {
            auto* pic = contents_->add_child(engine::make<equipment_pic>("", PIC_SIZE, PIC_SIZE));
            pic->set_position(slot.x, slot.y);
            pic->set_info(info());
        }
        const auto& words = logic::equipment::equipment_manager::getInstance();
        const auto grade_style =
            CAPTION_STYLE.sized(theme::SIZE_SMALL).colored(equipment_enum::get_grade_color(row->grade));
        engine::rect room = text_room(slot.bottom() + theme::GRID);
        add_line(room, words.str_name(base), grade_style, 56);
        const std::string wearer = words.str_equip_type(row->unit_type, row->unit_range, row->unit_index);
        if (!wearer.empty()) add_line(room, fill_text("({0})", wearer), grade_style);
        if (row->stat && row->stat->index >= 0) {
            const auto& stats = obj::stat_manager::getInstance();
            add_line(room,
                     fill_text("{0} {1}~{2}{3}", stats.str_name(row->stat->index),
                               stats.convert_value(row->stat->index, row->stat->min),
                               stats.convert_value(row->stat->index, row->stat->max), stats.str_unit(row->stat->index)),
                     CAPTION_STYLE);
        }
        if (!row->add_stat_vec.empty()) add_line(room, "???", CAPTION_STYLE.colored(theme::LIGHT_MUTED));
        if (!row->ability_vec.empty())
            add_line(room,
                     logic::ability::ability_manager::getInstance().str_ability_using_data(row->ability_vec.front()),
                     CAPTION_STYLE.colored(theme::LIGHT_GOOD), room.height);
    }
    void on_click() override {
        play_click();
        obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, info(), 1);
    }
};

class deck_row : public list_row<int> {
public:
    explicit deck_row(double in_width) : width_(in_width) {}

private:
    void init() override { contents_ = ui_util::init_sprite(this); }
    void reset() override { contents_->remove_children(true); }
    void refresh() override {
        reset();
        if (const auto* deck = logic::deck::data::local_data::getInstance().get_data_using_index(info()))
            contents_->add_child(engine::make<deck_brief>(*deck, width_, engine::callback<>{}));
    }

    double width_;
    engine::ref<engine::sprite> contents_;
};

/// A figure on a plinth, with its name and a line about it. The figure goes when the cell leaves its record.
class figure_cell : public album_cell {
public:
    using album_cell::album_cell;

protected:
    void add_plinth() {
        const engine::rect plinth{24, FIGURE_HEIGHT - 12, CELL_WIDTH - 48, 40};
        kit::add_surface(contents_, kit::surface::pill, plinth);
        if (index() + 1 < static_cast<int>(static_cast<const list_view<int>*>(owner())->records().size()))
            ui_util::init_rect(contents_, {CELL_WIDTH - 4, FIGURE_HEIGHT + 4, CELL_GAP + 8, 6}, 0x8A7A5A);
    }
    void add_caption(std::string_view in_name, std::string_view in_line) {
        engine::rect room = text_room(FIGURE_HEIGHT + 40);
        add_line(room, in_name, theme::HEADING_LIGHT.sized(theme::SIZE_BODY), 36);
        add_line(room, in_line, CAPTION_STYLE.colored(theme::LIGHT_MUTED), room.height);
    }
    engine::rect figure_box() const { return {16, 24, CELL_WIDTH - 32, FIGURE_HEIGHT - 24}; }
};

class pet_cell : public figure_cell {
public:
    using figure_cell::figure_cell;

private:
    void refresh() override {
        reset();
        const auto* pet = obj::pet_table::getInstance().get_data_using_index(info());
        if (!pet) return;
        add_plinth();
        if (!is_strong_auto_move()) add_pet_figure(contents_, pet->index, figure_box());
        add_caption(pet->name(), pet->job());
    }
};

class monster_cell : public figure_cell {
public:
    using figure_cell::figure_cell;

private:
    void refresh() override {
        reset();
        const auto* row = obj::monster_table::getInstance().get_data_using_index(info());
        if (!row) return;
        add_plinth();
        if (!is_strong_auto_move()) add_model();
        add_caption(row->name(), row->desc());
    }
    void add_model() {
        const engine::rect box = figure_box();
        engine::sprite* const stand = ui_util::init_sprite(contents_, box.x + box.width / 2, box.bottom());
        stand->set_touchable(false);
        obj::monster* const model = stand->add_child(obj::monster_factory::make({.index = info()}));
        model->remove_touch_event();
        model->hide_hp_gauge();
        model->show();
        if (model->width() > 0 && model->height() > 0)
            stand->set_scale(std::min({MAX_FIGURE_SCALE, box.width / model->width(), box.height / model->height()}));
    }
};

class scene_cell : public album_cell {
public:
    using album_cell::album_cell;

private:
    void refresh() override {
        reset();
        const auto* scene = logic::story::story_manager::getInstance().get_data(info());
        if (!scene) return;
        const bool is_seen = logic::story::story_data_manager::getInstance().is_exist(info());
        const engine::rect frame{theme::GRID, theme::GAP, CELL_WIDTH - 2 * theme::GRID, CELL_WIDTH};
        kit::add_surface(contents_, kit::surface::well, frame);
        user_pic* pic = kit::add_pic(contents_, frame.grown(-6));
        if (!is_strong_auto_move()) pic->set_pic_using_url("", enums::img_path(scene->full_img_path + "1.jpg"));
        if (!is_seen) pic->set_gray_filter();
        pic->set_alpha(is_seen ? 1 : 0.5);
        engine::rect room = text_room(frame.bottom() + theme::GRID);
        add_line(room, lang_text(lang_enum::SCENE) + " " + scene->str_number(),
                 theme::HEADING_LIGHT.sized(theme::SIZE_BODY), 36);
    }
    void on_click() override {
        const auto* scene = logic::story::story_manager::getInstance().get_data(info());
        if (!scene) return;
        play_click();
        if (logic::story::story_data_manager::getInstance().is_exist(info())) {
            popup_manager::getInstance().show(popup_enums::POPUP_STORY, {info()});
            return;
        }
        popup_manager::getInstance().show_common_popup(
            lang_text(lang_enum::SHOW_AFTER_CLEAR, logic::stage_data::stage_data_enum::str_lv(scene->show_lv),
                      scene->show_stage_lv),
            common_popup_btn_data{});
    }
};

class note_cell : public album_cell {
public:
    using album_cell::album_cell;

private:
    void refresh() override {
        reset();
        const auto* note = logic::story_note::story_note_manager::getInstance().get_data(info());
        if (!note) return;
        const bool is_found = logic::story_note::story_note_data_manager::getInstance().is_exist(info());
        const engine::rect frame{theme::GRID, theme::GAP, CELL_WIDTH - 2 * theme::GRID, CELL_WIDTH};
        kit::add_surface(contents_, kit::surface::paper, frame);
        kit::add_text(contents_, kit::centered(frame, frame.width, 96), note->str_number(),
                      theme::HEADING.sized(64).colored(is_found ? theme::TEXT : theme::TEXT_MUTED));
        contents_->set_alpha(is_found ? 1 : 0.5);
        engine::rect room = text_room(frame.bottom() + theme::GRID);
        add_line(room, is_found ? note->name : "???", theme::HEADING_LIGHT.sized(theme::SIZE_BODY), room.height);
    }
    void reset() override {
        album_cell::reset();
        contents_->set_alpha(1);
    }
    void on_click() override {
        if (!logic::story_note::story_note_data_manager::getInstance().is_exist(info())) return;
        play_click();
        logic::story_note::story_note_manager::getInstance().show_detail_popup(info(), true);
    }
};

/// A tab whose records stand side by side in cells of one kind.
template <class Cell> class strip_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        return add_list<Cell>(this, in_room, strip(in_room.height), in_room.height - 2 * theme::GRID);
    }
};

/// The scenes and the notes are cells of two kinds in one tab.
class story_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        scenes_ = add_list<scene_cell>(this, in_room, strip(in_room.height), in_room.height - 2 * theme::GRID);
        notes_ = add_list<note_cell>(this, in_room, strip(in_room.height), in_room.height - 2 * theme::GRID);
        return nullptr;
    }
    void on_fill(int in_type, std::vector<int> in_records) override {
        scenes_->set_visible(in_type == 0);
        notes_->set_visible(in_type == 1);
        (in_type == 0 ? scenes_ : notes_)->make_list(std::move(in_records));
        list_obj_ = in_type == 0 ? scenes_ : notes_;
    }

    engine::ref<list_view<int>> scenes_;
    engine::ref<list_view<int>> notes_;
};

class deck_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        return add_list<deck_row>(this, in_room.grown(-theme::GRID),
                                  {.item_height = deck_brief::HEIGHT, .gap_v = theme::GRID}, in_room.width - 16);
    }
};

std::vector<int> equipment_of_type(int in_type) {
    std::vector<const logic::equipment::data::equipment_data*> rows;
    for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
        if (equipment_enum::is_blacksmith_piece(row.index)) continue;
        const auto* base = logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index);
        if (base && base->type == in_type) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](auto* in_left, auto* in_right) {
        const int left = equipment_enum::grade_rank(in_left->grade);
        const int right = equipment_enum::grade_rank(in_right->grade);
        return left != right ? left > right : in_left->index > in_right->index;
    });
    std::vector<int> indexes;
    for (const auto* row : rows) indexes.push_back(row->index);
    return indexes;
}

std::vector<int> decks_of_type(int in_type) {
    const auto offer = logic::deck::deck_manager::getInstance().get_shop_item_vec_part(in_type, true);
    std::vector<int> indexes;
    for (const auto* deck : logic::deck::data::local_data::getInstance().get_data_vec_using_type(in_type)) {
        const bool is_offered =
            std::any_of(offer.begin(), offer.end(), [&](auto* in_offer) { return in_offer->index == deck->index; });
        if (logic::deck::info::deck_info_manager::getInstance().get_item(deck->index) || is_offered)
            indexes.push_back(deck->index);
    }
    return indexes;
}

std::vector<int> all_pets(int /*in_type*/) {
    std::vector<int> indexes;
    for (const auto& row : obj::pet_table::getInstance().data()) indexes.push_back(row.index);
    return indexes;
}

std::vector<int> monsters_of(int in_type) {
    std::vector<const obj::monster_data*> rows;
    for (const auto& row : obj::monster_table::getInstance().data()) {
        if (row.name() == "-" || !row.is_album_enable) continue;
        if ((in_type == 0 && row.sort_order == -1) || (in_type == 1 && row.sort_order != -1)) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* in_left, auto* in_right) { return in_left->sort_order < in_right->sort_order; });
    std::vector<int> indexes;
    for (const auto* row : rows) indexes.push_back(row->index);
    return indexes;
}

std::vector<int> story_of(int in_type) {
    std::vector<int> indexes;
    if (in_type == 0)
        for (const auto& scene : logic::story::story_manager::getInstance().item_vec()) indexes.push_back(scene.index);
    if (in_type == 1)
        for (const auto& note : logic::story_note::story_note_manager::getInstance().item_vec())
            indexes.push_back(note.index);
    return indexes;
}

} // namespace

void album_part_abstract::init() {
    engine::rect room = room_;
    if (!sub_tabs_.empty()) {
        std::vector<std::string> labels;
        std::vector<int> types;
        for (const sub_tab& each : sub_tabs_) {
            labels.push_back(lang_text(each.caption_id));
            types.push_back(each.type);
        }
        tabs_ = kit::add_tabs(this, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID), labels,
                              {this, &album_part_abstract::fill}, types, SUB_TAB_COLORS);
    }
    kit::add_surface(this, kit::surface::well, room);
    list_ = make_list_view(room);
    list_obj_ = list_;
}

bool album_part_abstract::reset() {
    const int type = requested_type_ >= 0 ? std::exchange(requested_type_, -1) : default_type_;
    if (tabs_) {
        tabs_->reset(type);
    } else {
        fill(type);
    }
    return true;
}

void album_part_abstract::fill(int in_type) { on_fill(in_type, lister_(in_type)); }

void album_part_abstract::on_fill(int /*in_type*/, std::vector<int> in_records) {
    if (list_) list_->make_list(std::move(in_records));
}

void album::init_contents() {
    const engine::rect room =
        init_tabbed_panel(lang_text(lang_enum::DECK_ALBUM), MAX_HEIGHT,
                          {lang_text(lang_enum::TXT_ALBUM_EQUIPMENT), lang_text(lang_enum::TXT_ALBUM_DECK),
                           lang_text(lang_enum::TXT_ALBUM_PET), lang_text(lang_enum::TXT_ALBUM_MONSTER),
                           lang_text(lang_enum::TXT_ALBUM_STORY)},
                          TAB_COLORS);
    using sub = album_part_abstract::sub_tab;
    album_parts_ = {
        engine::make<strip_part<equipment_cell>>(
            room,
            std::vector<sub>{{equipment_enum::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                             {equipment_enum::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                             {equipment_enum::TYPE_ACCESSORY, lang_enum::TXT_RING}},
            equipment_enum::TYPE_WEAPON, equipment_of_type),
        engine::make<deck_part>(room,
                                std::vector<sub>{{deck_enum::TYPE_BOSS, lang_enum::DECK_BOSS},
                                                 {deck_enum::TYPE_PET, lang_enum::DECK_PET},
                                                 {deck_enum::TYPE_EQUIPMENT, lang_enum::DECK_EQUIPMENT},
                                                 {deck_enum::TYPE_ITEM, lang_enum::DECK_ETC}},
                                deck_enum::TYPE_BOSS, decks_of_type),
        engine::make<strip_part<pet_cell>>(room, std::vector<sub>{}, 0, all_pets),
        engine::make<strip_part<monster_cell>>(
            room, std::vector<sub>{{0, lang_enum::ALBUM_NORMAL}, {1, lang_enum::ALBUM_BOSS}}, 0, monsters_of),
        engine::make<story_part>(room, std::vector<sub>{{0, lang_enum::SCENE}, {1, lang_enum::TXT_STORY_NOTE}}, 0,
                                 story_of),
    };
    for (album_part_abstract* part : album_parts_) add_part(part);
    complete_init();
}

void album::refresh() {
    const int tab = first_tab();
    if (tab < static_cast<int>(album_parts_.size())) album_parts_[tab]->request_sub_tab(std::max(arg_.sub_tab, 0));
    popup_with::refresh();
}

} // namespace packbound::contents::album
