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
#include "game/obj/reward/ui/reward_icons.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/pet_figure.h"
#include "game/ui/widgets/reward_slot.h"
#include "game/ui/widgets/stat_obj_pic.h"

namespace packbound::contents::album {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;
namespace deck_enum = logic::deck::deck_enum;

// The frame, on a screen of 1024: the reading room above, the book, the desk of tabs. A taller screen gives half of
// what it adds to the room and half to the book.
constexpr double SHORTEST_SCREEN = 1024;
constexpr double ROOM_HEIGHT = 262;
constexpr double DESK_HEIGHT = 150;
constexpr double BOOK_OVERLAP = 16;
constexpr engine::rect BOOK_GRID{0, 80, 768, 440};
constexpr engine::rect PAGES{36, 22, 696, -50}; // inside the book; a negative height is less than the book's
constexpr double TAB_SIZE = 112;
constexpr double TAB_STEP = 125;
// The captions' fixed grey would not read on the slate face, so they lie on a card.
constexpr icon_tab::look TAB_LOOK{.icon_size = 56,
                                  .caption_height = 28,
                                  .caption_size = 18,
                                  .selected = 0x00CCCC,
                                  .normal = 0x666666,
                                  .has_caption_card = true};
constexpr engine::point NOEL_FEET{130, -26}; // from the room's bottom left
constexpr theme::text_style CAPTION_STYLE = theme::BODY_LIGHT.sized(20);

constexpr double CELL_WIDTH = 250;
constexpr double CELL_GAP = 12;
constexpr double FIGURE_HEIGHT = 250;
constexpr double FIGURE_CELL_CONTENT = 450;
constexpr double MAX_FIGURE_SCALE = 1.6;
constexpr double NAME_SIZE = 20;
// A pet's line about itself is a little smaller than a monster's.
constexpr double PET_DESC_SIZE = 18;
constexpr double MONSTER_DESC_SIZE = 20;
// How far a figure keeps from its cell's edges.
constexpr double FIGURE_MARGIN = 6;
// Gear stands in a grid of cards, as many rows as the page holds.
constexpr double CARD_WIDTH = 188;
constexpr double CARD_HEIGHT = 246;
constexpr double CARD_GAP_H = 12;
constexpr double CARD_GAP_V = 8;
// Small enough that an ability of three lines fits below it.
constexpr double PIC_SIZE = 72;
// The card's frame stretches to fill the cell, so that its lines of text stay inside it.
constexpr engine::rect CARD_GRID{16, 16, 144, 230};
// Its gold rim, inside which its lines belong.
constexpr scale9_image::rim CARD_RIM{8, 8, 8, 10};
constexpr double CARD_TEXT_GAP = 2;
// A scene or note stands in a cell of 211, 35 from the next.
constexpr double STORY_CELL_WIDTH = 211;
constexpr double STORY_GAP = 35;
// A deck stands in an entry of its own size, at a short gap from the next.
constexpr engine::point DECK_CELL{208, 405};
constexpr double DECK_GAP = 17;
constexpr double DECK_START_X = 13;
constexpr double DECK_START_Y = 37;
constexpr double DECK_AREA_HEIGHT = 442;
constexpr engine::point STORY_PICTURE{200, 250};
// A scene or note still to come is greyed and faded to this.
constexpr double FADED_ALPHA = 0.7;

list_layout strip(double in_height, double in_width = CELL_WIDTH, double in_gap = CELL_GAP) {
    return {.axis = list_axis::horizontal,
            .item_width = in_width,
            .item_height = in_height - 2 * theme::GRID,
            .gap_h = in_gap,
            .start_x = theme::GRID,
            .start_y = theme::GRID};
}

list_layout card_grid(double in_height) {
    const int rows =
        std::max(1, static_cast<int>((in_height - 2 * theme::GRID + CARD_GAP_V) / (CARD_HEIGHT + CARD_GAP_V)));
    const double used = rows * CARD_HEIGHT + (rows - 1) * CARD_GAP_V;
    return {.axis = list_axis::horizontal,
            .item_width = CARD_WIDTH,
            .item_height = CARD_HEIGHT,
            .line_length = rows,
            .gap_h = CARD_GAP_H,
            .gap_v = CARD_GAP_V,
            .start_x = theme::GRID,
            .start_y = std::floor((in_height - used) / 2)};
}

/// A cell of the album: its ground, and a sprite that each record fills anew. A cell taller than its contents
/// centres them.
class album_cell : public list_row<int> {
public:
    album_cell(const engine::texture_atlas* in_atlas, double in_width, double in_height, double in_content_height)
        : atlas_(in_atlas), width_(in_width), height_(std::min(in_height, in_content_height)),
          top_(std::max(0.0, std::floor((in_height - in_content_height) / 2))) {}

protected:
    void init() override {
        contents_ = ui_util::init_sprite(this, 0, top_);
        add_ground();
    }
    virtual void add_ground() { kit::add_surface(contents_, kit::surface::inset, {0, 0, width_, height_}); }
    void reset() override {
        contents_->remove_children(true);
        add_ground();
    }
    /// The room below the picture, for lines of text.
    engine::rect text_room(double in_top) const {
        return {theme::GRID, in_top, width_ - 2 * theme::GRID, height_ - in_top - theme::GRID};
    }
    engine::text_field* add_line(engine::rect& io_room, std::string_view in_text, const theme::text_style& in_style,
                                 double in_height = 30, double in_gap = 4, text_align in_halign = text_align::center) {
        return kit::add_text(contents_, kit::take_top(io_room, in_height, in_gap), in_text, in_style, in_halign);
    }
    const engine::texture_atlas* atlas_;
    engine::ref<engine::sprite> contents_;
    double width_;
    double height_;
    double top_;
};

/// A card of one kind of gear: its picture, its name, who wears it, its main stat and its first option.
class equipment_cell : public album_cell {
public:
    explicit equipment_cell(const engine::texture_atlas* in_atlas)
        : album_cell(in_atlas, CARD_WIDTH, CARD_HEIGHT, CARD_HEIGHT) {}

private:
    static constexpr theme::text_style LINE_STYLE = CAPTION_STYLE.sized(16);
    /// The lines stand one under another from the left, a row apart.
    static constexpr double LINE_ROW = 21;
    static constexpr double OPTION_LEADING = -3;

    void add_ground() override {
        if (engine::texture* card = atlas_->get_texture("slot")) {
            ui_util::init_scale9_img(contents_, card, {0, 0, CARD_WIDTH, CARD_HEIGHT}, CARD_GRID)->set_rim(CARD_RIM);
        } else {
            album_cell::add_ground();
        }
    }
    void refresh() override {
        reset();
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(info());
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index)
                : nullptr;
        if (!base) return;
        const engine::rect slot{(CARD_WIDTH - PIC_SIZE) / 2, theme::GRID, PIC_SIZE, PIC_SIZE};
        if (!is_strong_auto_move()) {
            auto* pic = contents_->add_child(engine::make<equipment_pic>("", PIC_SIZE, PIC_SIZE));
            pic->set_position(slot.x, slot.y);
            pic->set_info(info());
        }
        const auto& words = logic::equipment::equipment_manager::getInstance();
        const auto grade_style = LINE_STYLE.colored(equipment_enum::get_grade_color(row->grade));
        engine::rect room = text_room(slot.bottom() + 4);
        // The last line keeps off the gold rim.
        room.height = CARD_HEIGHT - CARD_RIM.bottom - CARD_TEXT_GAP - room.y;
        add_line(room, words.str_name(base), grade_style, LINE_ROW, 0, text_align::left);
        const std::string wearer = words.str_equip_type(row->unit_type, row->unit_range, row->unit_index);
        if (!wearer.empty()) add_line(room, fill_text("({0})", wearer), grade_style, LINE_ROW, 0, text_align::left);
        // The main stat, "???" and the option keep their rows, shown or not.
        const engine::rect stat_row = kit::take_top(room, LINE_ROW, 0);
        const engine::rect more_row = kit::take_top(room, LINE_ROW, 0);
        if (row->stat && row->stat->index >= 0) {
            const auto& stats = obj::stat_manager::getInstance();
            kit::add_text(contents_, stat_row,
                          fill_text("{0} {1}~{2}{3}", stats.str_name(row->stat->index),
                                    stats.convert_value(row->stat->index, row->stat->min),
                                    stats.convert_value(row->stat->index, row->stat->max),
                                    stats.str_unit(row->stat->index)),
                          LINE_STYLE, text_align::left);
        }
        if (!row->add_stat_vec.empty())
            kit::add_text(contents_, more_row, "???", LINE_STYLE.colored(theme::LIGHT_MUTED), text_align::left);
        if (!row->ability_vec.empty())
            kit::add_text(
                contents_, room,
                logic::ability::ability_manager::getInstance().str_ability_using_data(row->ability_vec.front()),
                LINE_STYLE.colored(theme::LIGHT_GOOD), text_align::left, text_align::top)
                ->set_leading(OPTION_LEADING);
    }
    void on_click() override {
        play_click();
        obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, info(), 1);
    }
};

/// A deck, standing in a row of tall entries: a boss deck as a wanted poster of its boss card and bounty, any other
/// as its reward, whether it is owned, how many of its cards are placed, and a mark for each card. Touching it opens
/// the deck's detail.
class deck_cell : public list_row<int> {
public:
    deck_cell(const engine::texture_atlas* in_atlas, double in_top) : atlas_(in_atlas), top_(in_top) {}

private:
    static constexpr theme::text_style NAME_STYLE = CAPTION_STYLE;
    static constexpr theme::color OWNED_COLOR = 0x00CCCC;
    static constexpr theme::color BOUNTY_COLOR = theme::BLACK;

    void init() override { contents_ = ui_util::init_sprite(this, 0, top_); }
    void reset() override { contents_->remove_children(true); }
    void refresh() override {
        if (is_strong_auto_move()) return;
        reset();
        const auto* deck = logic::deck::data::local_data::getInstance().get_data_using_index(info());
        if (!deck) return;
        if (deck->type == deck_enum::TYPE_BOSS) {
            fill_boss(*deck);
        } else {
            fill_normal(*deck);
        }
    }
    void on_click() override {
        play_click();
        const auto& decks = logic::deck::deck_manager::getInstance();
        if (logic::deck::info::deck_info_manager::getInstance().get_item(info())) {
            decks.show_detail_have_popup(info(), false);
        } else {
            decks.show_detail_popup(info());
        }
    }

    engine::text_field* add_line(const engine::rect& in_box, std::string_view in_text,
                                 const theme::text_style& in_style) {
        return kit::add_text(contents_, in_box, in_text, in_style);
    }

    void fill_boss(const logic::deck::data::deck_data& in_deck) {
        ui_util::init_img(contents_, atlas_, "deck/list_boss");
        if (engine::image* wanted = ui_util::init_img(contents_, atlas_, "deck/wanted"))
            wanted->set_position(std::round((DECK_CELL.x - wanted->width()) / 2), BOSS_WANTED_TOP);
        const bool is_received = logic::deck::info::deck_info_manager::getInstance().did_receive_reward(in_deck.index);
        if (const auto card = reward_slot_factory::make_for_deck(&in_deck, false, is_received ? 1 : 0, BOSS_CARD.width,
                                                                 BOSS_CARD.height)) {
            card->set_touchable(false);
            contents_->add_child(card)->set_position(BOSS_CARD.x, BOSS_CARD.y);
        }
        const std::string name = in_deck.boss_appear_level == -1
                                     ? in_deck.name()
                                     : lang_text(lang_enum::TXT_DECK_LV, in_deck.name(),
                                                 logic::stage_data::stage_data_enum::str_lv(in_deck.boss_appear_level));
        add_line(BOSS_NAME, name, NAME_STYLE.colored(theme::WHITE));
        if (is_received) return;
        user_pic* const prize = kit::add_pic(contents_, BOSS_PRIZE);
        obj::set_reward_pic(prize, in_deck.reward_type, in_deck.reward_index);
        const std::string amount = to_text(in_deck.reward_value);
        if (in_deck.reward_type == obj::reward_enum::TYPE_GOLD_BOX)
            add_line(BOSS_BOUNTY, fill_text("{0}G", amount), theme::LABEL.sized(30).colored(BOUNTY_COLOR));
        else if (in_deck.reward_type == obj::reward_enum::TYPE_RUBY)
            add_line(BOSS_BOUNTY, amount, theme::LABEL.sized(30).colored(BOUNTY_COLOR));
    }

    void fill_normal(const logic::deck::data::deck_data& in_deck) {
        ui_util::init_img(contents_, atlas_, "deck/list");
        if (const auto prize =
                reward_slot_factory::make_for_deck(&in_deck, false, 1, NORMAL_PRIZE.width, NORMAL_PRIZE.height)) {
            kit::add_slot(contents_, reward_hue({in_deck.reward_type, in_deck.reward_index}), NORMAL_PRIZE.grown(6));
            prize->set_touchable(false);
            contents_->add_child(prize)->set_position(NORMAL_PRIZE.x, NORMAL_PRIZE.y);
        }
        const bool is_owned = logic::deck::info::deck_info_manager::getInstance().get_item(in_deck.index);
        engine::rect room{theme::GRID, NORMAL_PRIZE.bottom() + 20, DECK_CELL.x - 2 * theme::GRID,
                          DECK_CELL.y - NORMAL_PRIZE.bottom() - 20};
        add_line(kit::take_top(room, 52, 10), lang_text(lang_enum::TXT_DECK_NAME, in_deck.name()),
                 NAME_STYLE.colored(is_owned ? OWNED_COLOR : theme::WHITE));
        add_line(kit::take_top(room, 26, 4),
                 lang_text(is_owned ? lang_enum::TXT_DECK_HAVE : lang_enum::TXT_DECK_NOT_HAVE),
                 CAPTION_STYLE.colored(theme::LIGHT_MUTED));
        const engine::rect count = kit::take_top(room, 28, 18);
        if (is_owned)
            add_line(count,
                     lang_text(lang_enum::TXT_DECK_CARD_COUNT,
                               logic::deck::deck_manager::getInstance().get_have_count_using_data(&in_deck, false),
                               in_deck.card_count()),
                     CAPTION_STYLE.sized(22));
        card_list* const marks =
            contents_->add_child(engine::make<card_list>(card_list::look{.marks_every_deck = true,
                                                                         .atlas = atlas_,
                                                                         .fill_frame = "deck/card_fill",
                                                                         .empty_frame = "deck/card_empty",
                                                                         .pitch = MARK_PITCH,
                                                                         .mark_size = 28}));
        marks->refresh(&in_deck);
        const double width = (in_deck.card_count() - 1) * MARK_PITCH + MARK_WIDTH;
        marks->set_position(std::round((DECK_CELL.x - width) / 2), room.y);
    }

    static constexpr double BOSS_WANTED_TOP = 12;
    static constexpr engine::rect BOSS_CARD{49, 70, 110, 132};
    static constexpr engine::rect BOSS_NAME{14, 208, 180, 50};
    static constexpr engine::rect BOSS_PRIZE{52.5, 262, 103, 103};
    static constexpr engine::rect BOSS_BOUNTY{10, 352, 188, 38};
    static constexpr engine::rect NORMAL_PRIZE{36, 32, 136, 136};
    static constexpr double MARK_PITCH = 38;
    static constexpr double MARK_WIDTH = 34;

    const engine::texture_atlas* atlas_;
    double top_;
    engine::ref<engine::sprite> contents_;
};

/// A figure on its plinth, with its name and a line about it, and a chain to the next plinth. The figure goes when
/// the cell leaves its record.
class figure_cell : public album_cell {
public:
    figure_cell(const engine::texture_atlas* in_atlas, double in_height, const char* in_plinth)
        : album_cell(in_atlas, CELL_WIDTH, in_height, FIGURE_CELL_CONTENT), plinth_(in_plinth) {}

protected:
    /// The last row of the table, whose figure the chain leaves out wherever it stands in the list.
    virtual int last_row() const = 0;
    void add_plinth() {
        const std::string frame = plinth_ + std::to_string(1 + info() % 2);
        if (engine::image* plinth = ui_util::init_img(contents_, atlas_, frame)) {
            plinth->set_position(std::round((CELL_WIDTH - plinth->width()) / 2), FIGURE_HEIGHT - 22);
        }
        if (info() == last_row()) return;
        if (engine::image* chain = ui_util::init_img(contents_, atlas_, "character/chain")) {
            chain->set_position(CELL_WIDTH - chain->width() / 2 + CELL_GAP / 2, FIGURE_HEIGHT - 8);
        }
    }
    // The plinths stand on the page itself, and their lines are written on it in ink.
    void add_ground() override {}
    void add_caption(std::string_view in_name, std::string_view in_line, double in_line_size) {
        engine::rect room = text_room(FIGURE_HEIGHT + 48);
        add_line(room, fill_text("<{0}>", in_name), theme::HEADING.sized(NAME_SIZE), 36);
        add_line(room, in_line, theme::BODY.sized(in_line_size).colored(theme::TEXT_MUTED),
                 std::min(room.height, 120.0));
    }
    engine::rect figure_box() const { return {16, 24, CELL_WIDTH - 32, FIGURE_HEIGHT - 24}; }
    /// Shrinks a figure about its feet, a point of the cell, when its drawing (in its own units) would reach past
    /// the cell's sides or top; one that fits keeps its size.
    static void fit_in_cell(engine::display_object* in_figure, engine::point in_feet, const engine::rect& in_drawn) {
        const double scale = in_figure->scale_x();
        if (scale <= 0 || in_drawn.width <= 0) return;
        const engine::point feet{(in_feet.x - in_figure->x()) / scale, (in_feet.y - in_figure->y()) / scale};
        const double left = feet.x - in_drawn.x;
        const double right = in_drawn.right() - feet.x;
        const double above = feet.y - in_drawn.y;
        double fit = scale;
        if (left > 0) fit = std::min(fit, (in_feet.x - FIGURE_MARGIN) / left);
        if (right > 0) fit = std::min(fit, (CELL_WIDTH - FIGURE_MARGIN - in_feet.x) / right);
        if (above > 0) fit = std::min(fit, (in_feet.y - FIGURE_MARGIN) / above);
        if (fit >= scale) return;
        in_figure->set_scale(fit);
        in_figure->set_position(in_feet.x - feet.x * fit, in_feet.y - feet.y * fit);
    }

private:
    std::string plinth_;
};

class pet_cell : public figure_cell {
public:
    pet_cell(const engine::texture_atlas* in_atlas, double in_height)
        : figure_cell(in_atlas, in_height, "character/btm_soldier") {}

private:
    void refresh() override {
        reset();
        const auto* pet = obj::pet_table::getInstance().get_data_using_index(info());
        if (!pet) return;
        add_plinth();
        if (!is_strong_auto_move()) add_figure(pet->index);
        add_caption(pet->name(), pet->desc(), PET_DESC_SIZE);
    }
    int last_row() const override { return obj::pet_table::getInstance().last_pet_index(); }
    void add_figure(int in_pet_index) {
        const engine::rect box = figure_box();
        decoration* const figure = add_pet_figure(contents_, in_pet_index, box);
        if (!figure) return;
        figure->add_event_listener(decoration::EVENT_LOADED, this, [box](decoration* in_figure) {
            fit_in_cell(in_figure, {box.x + box.width / 2, box.bottom()}, in_figure->local_bounds());
        });
    }
};

class monster_cell : public figure_cell {
public:
    monster_cell(const engine::texture_atlas* in_atlas, double in_height)
        : figure_cell(in_atlas, in_height, "character/btm_monster") {}

private:
    void refresh() override {
        reset();
        const auto* row = obj::monster_table::getInstance().get_data_using_index(info());
        if (!row) return;
        add_plinth();
        if (!is_strong_auto_move()) add_model();
        add_caption(row->name(), row->desc(), MONSTER_DESC_SIZE);
    }
    int last_row() const override { return obj::monster_table::getInstance().last_monster_index(); }
    void add_model() {
        const engine::rect box = figure_box();
        engine::sprite* const stand = ui_util::init_sprite(contents_, box.x + box.width / 2, box.bottom());
        stand->set_touchable(false);
        obj::monster* const model = stand->add_child(obj::monster_factory::make({.index = info()}));
        model->remove_touch_event();
        model->hide_hp_gauge();
        model->show();
        // Its battle model, as the field draws it.
        model->show_back();
        if (model->width() <= 0 || model->height() <= 0) return;
        const double scale = std::min({MAX_FIGURE_SCALE, box.width / model->width(), box.height / model->height()});
        stand->set_scale(scale);
        // The body sets the size; a boss's horns, wings and weapons that would reach past the cell shrink it, once
        // its skeleton is in.
        model->model()->add_event_listener(obj::unit_enum::EVENT_LOADED_ARMATURE_SET, this, [stand, model] {
            fit_in_cell(stand, {stand->x(), stand->y()}, model->transform().apply(model->model()->bounds()));
        });
    }
};

/// A scene or a note: its small picture over its caption.
class story_cell : public album_cell {
public:
    story_cell(const engine::texture_atlas* in_atlas, double in_height)
        : album_cell(in_atlas, STORY_CELL_WIDTH, in_height, STORY_PICTURE.y + 72) {}

protected:
    /// The picture, at its own size, greyed and faded while its record is still to come.
    user_pic* add_picture(const std::string& in_path, bool in_is_open, double in_faded_alpha) {
        const engine::rect box{(STORY_CELL_WIDTH - STORY_PICTURE.x) / 2, theme::GRID, STORY_PICTURE.x, STORY_PICTURE.y};
        user_pic* pic = kit::add_pic(contents_, box);
        if (!is_strong_auto_move()) pic->set_pic_using_url("", enums::img_path(in_path));
        if (!in_is_open) pic->set_gray_filter();
        pic->set_alpha(in_is_open ? 1 : in_faded_alpha);
        return pic;
    }
    // The pictures lie on the page itself, their captions written under them in ink.
    void add_ground() override {}
    void add_caption(std::string_view in_text) {
        engine::rect room = text_room(STORY_PICTURE.y + theme::GAP);
        add_line(room, in_text, theme::HEADING.sized(22), std::min(room.height, 56.0));
    }
};

class scene_cell : public story_cell {
public:
    using story_cell::story_cell;

private:
    void refresh() override {
        reset();
        const auto* scene = logic::story::story_manager::getInstance().get_data(info());
        if (!scene) return;
        const bool is_seen = logic::story::story_data_manager::getInstance().is_exist(info());
        add_picture("overview_img/story_album/story/" + std::to_string(info()) + ".png", is_seen, FADED_ALPHA);
        add_caption(lang_text(lang_enum::TXT_SCENE, scene->str_number()));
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

class note_cell : public story_cell {
public:
    using story_cell::story_cell;

private:
    void refresh() override {
        reset();
        const auto* note = logic::story_note::story_note_manager::getInstance().get_data(info());
        if (!note) return;
        const bool is_found = logic::story_note::story_note_data_manager::getInstance().is_exist(info());
        add_picture("overview_img/story_album/note/" + std::to_string(info()) + ".png", is_found, FADED_ALPHA);
        add_caption(lang_text(lang_enum::TXT_NOTE_ALBUM_NAME, note->str_number(), note->name));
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
        return add_list<Cell>(this, in_room, strip(in_room.height), atlas_.get(), in_room.height - 2 * theme::GRID);
    }
};

class equipment_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        return add_list<equipment_cell>(this, in_room, card_grid(in_room.height), atlas_.get());
    }
};

/// The scenes and the notes are cells of two kinds in one tab.
class story_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        const list_layout layout = strip(in_room.height, STORY_CELL_WIDTH, STORY_GAP);
        const double height = in_room.height - 2 * theme::GRID;
        scenes_ = add_list<scene_cell>(this, in_room, layout, atlas_.get(), height);
        notes_ = add_list<note_cell>(this, in_room, layout, atlas_.get(), height);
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

/// The decks of a type side by side, each a tall entry in the middle of the page's height.
class deck_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_room) override {
        // The entries stand 37 below the top of a list area 442 high, which lies in the middle of the page.
        const double top = std::max(theme::GRID, std::floor((in_room.height - DECK_AREA_HEIGHT) / 2) + DECK_START_Y);
        return add_list<deck_cell>(this, in_room,
                                   {.axis = list_axis::horizontal,
                                    .item_width = DECK_CELL.x,
                                    .item_height = DECK_CELL.y,
                                    .gap_h = DECK_GAP,
                                    .start_x = DECK_START_X,
                                    .start_y = top},
                                   atlas_.get(), 0.0);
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
        // Without its face picture the bar stands empty, and so does the list.
        engine::texture* const face = atlas_->get_texture("btn_tab");
        const engine::rect bar = kit::take_top(room, kit::TAB_HEIGHT, theme::GRID);
        tabs_ = add_child(engine::make<sub_tab_list>());
        tabs_->set_position(bar.x, bar.y);
        for (const sub_tab& each : sub_tabs_)
            tabs_->init_item(each.type, face, lang_text(each.caption_id), each.font_size, each.caption_y);
        tabs_->add_event_listener(tab_enum::EVENT_SELECT, this, &album_part_abstract::fill);
    }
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

// The room, the book and the desk cover the whole screen, so no picture lies behind them.
void album::setup() { make_atlas("popups/album/album"); }

void album::init_contents() {
    init_group();
    const double height = enums::HEIGHT();
    const double extra = std::floor(std::max(0.0, height - SHORTEST_SCREEN) / 2);
    const double room_height = ROOM_HEIGHT + extra;
    const engine::rect book{0, room_height - BOOK_OVERLAP, enums::WIDTH,
                            height - DESK_HEIGHT + BOOK_OVERLAP - (room_height - BOOK_OVERLAP)};
    // Catches touches and sizes the panel; at alpha 0 it costs no drawing, and the room, the book and the desk hide it.
    img_bg_ = ui_util::init_rect(group_, {0, 0, enums::WIDTH, height}, theme::BLACK, 0, true);
    // The reading room, whose wall shows more of itself on a taller screen.
    if (engine::image* wall = ui_util::init_img(group_, atlas_, "bg_mid")) wall->set_y(room_height - wall->height());
    noel_ = deco_util::init_deco(group_, "kinemo/deck_home/noel", NOEL_FEET.x, room_height + NOEL_FEET.y);
    talk_ = ui_util::init_rect(group_, {0, 0, enums::WIDTH, room_height}, theme::BLACK, 0.5, true);
    talk_->set_visible(false);
    ui_util::init_img(group_, atlas_, "bg_top");
    if (engine::image* desk = ui_util::init_img(group_, atlas_, "bg_btm")) desk->set_y(height - desk->height());
    if (engine::texture* pages = atlas_->get_texture("book")) ui_util::init_scale9_img(group_, pages, book, BOOK_GRID);
    book_ = deco_util::init_deco(group_, "kinemo/deck_home/noel_book", 0, book.y);
    btn_close_ = kit::add_close_button(group_, enums::WIDTH - 52, 52, {this, &album::onClose});
    init_frame();

    const engine::rect pages{book.x + PAGES.x, book.y + PAGES.y, PAGES.width, book.height + PAGES.height};
    using sub = album_part_abstract::sub_tab;
    part_vec_ = {
        engine::make<equipment_part>(atlas_.get(), pages,
                                     std::vector<sub>{{equipment_enum::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                                                      {equipment_enum::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                                                      {equipment_enum::TYPE_ACCESSORY, lang_enum::TXT_RING}},
                                     equipment_enum::TYPE_WEAPON, equipment_of_type),
        engine::make<deck_part>(atlas_.get(), pages,
                                std::vector<sub>{{deck_enum::TYPE_BOSS, lang_enum::DECK_BOSS},
                                                 {deck_enum::TYPE_PET, lang_enum::DECK_PET},
                                                 {deck_enum::TYPE_EQUIPMENT, lang_enum::DECK_EQUIPMENT},
                                                 {deck_enum::TYPE_ITEM, lang_enum::DECK_ETC}},
                                deck_enum::TYPE_BOSS, decks_of_type),
        engine::make<strip_part<pet_cell>>(atlas_.get(), pages, std::vector<sub>{}, 0, all_pets),
        engine::make<strip_part<monster_cell>>(
            atlas_.get(), pages, std::vector<sub>{{0, lang_enum::ALBUM_NORMAL}, {1, lang_enum::ALBUM_BOSS}}, 0,
            monsters_of),
        engine::make<story_part>(atlas_.get(), pages,
                                 std::vector<sub>{{0, lang_enum::SCENE}, {1, lang_enum::TXT_STORY_NOTE, 20, 18}}, 0,
                                 story_of),
    };
    for (album_part_abstract* part : part_vec_) {
        part->hide();
        group_->add_child(part);
    }
    complete_init();
}

void album::init_frame() {
    struct tab_row {
        const char* icon;
        int caption;
    };
    constexpr tab_row TABS[] = {
        {"menu/equipment", lang_enum::TXT_ALBUM_EQUIPMENT},
        {"menu/deck", lang_enum::TXT_ALBUM_DECK},
        {"menu/pet", lang_enum::TXT_ALBUM_PET},
        {"menu/monster", lang_enum::TXT_ALBUM_MONSTER},
        {"menu/story", lang_enum::TXT_ALBUM_STORY},
    };
    tab_ = group_->add_child(engine::make<tab_list_abstract>());
    const int count = static_cast<int>(std::size(TABS));
    const double top = enums::HEIGHT() - DESK_HEIGHT + std::floor((DESK_HEIGHT - TAB_SIZE) / 2) + 4;
    for (int at = 0; at < count; ++at) {
        const double center = enums::WIDTH / 2 + (at - (count - 1) / 2.0) * TAB_STEP;
        tab_->add_tab(engine::make<icon_tab>(at, atlas_, engine::rect{center - TAB_SIZE / 2, top, TAB_SIZE, TAB_SIZE},
                                             TABS[at].icon, lang_text(TABS[at].caption), TAB_LOOK));
    }
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
}

void album::refresh() {
    remove_click_event();
    const int tab = arg_.tab < 0 ? 0 : arg_.tab;
    tab_->select_using_type(tab, false);
    select(tab, std::max(arg_.sub_tab, 0));
}

bool album::select(int in_tab, int in_sub_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(part_vec_) || select_part_ == part_vec_[in_tab]) return false;
    if (select_part_) select_part_->hide();
    select_part_ = part_vec_[in_tab];
    select_part_->request_sub_tab(in_sub_tab);
    select_part_->show();
    talk_->set_visible(true);
    return true;
}

void album::onHide() {
    if (select_part_) select_part_->hide();
    popup_with::onHide();
}

} // namespace packbound::contents::album
