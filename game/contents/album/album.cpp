#include "game/contents/album/album.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/font/font_finder.h"
#include "game/conf.h"
#include "game/loading/loading_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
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
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popups/deck_home/noel.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound::contents::album {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
namespace deck_enum = logic::deck::deck_enum;

// The album is 768 x 1024 on every screen. The room with the guide and the talk panel above the ledge, the tabs'
// lists in the middle, the desk with the five tabs below.
constexpr double ALBUM_HEIGHT = 1024;
constexpr double BASE_ALPHA = 0.01;
constexpr engine::rect TALK_BOX{0, 0, 768, 262};
constexpr double LEDGE_Y = 246;
constexpr double DESK_Y = 848;
constexpr engine::point NOEL_FEET{130, 250};
constexpr engine::point CLOSE_PLACE{682, 14};
constexpr double TAB_STEP = 125;
constexpr double TAB_Y = DESK_Y + 14;
/// A main tab's caption: grey, and aqua while its tab is shown.
constexpr theme::color TXT_COLOR_NORMAL = 0x666666;
constexpr theme::color TXT_COLOR_SELECT = 0x00CCCC;
constexpr tab::tab_btn::look TAB_LOOK{.caption_width = TAB_STEP,
                                      .caption_size = 18,
                                      .caption_height = 26,
                                      .selected = TXT_COLOR_SELECT,
                                      .normal = TXT_COLOR_NORMAL};
// A tab's part: its sub-tabs at the top, its list under them, its panel picture behind both.
constexpr double PART_Y = 292;
constexpr engine::point SUB_TAB_PLACE{24, 0};
constexpr double LIST_Y = 66;
constexpr double PET_LIST_Y = 24;
constexpr double LAYER_Y = 16;
constexpr double EQUIPMENT_LIST_HEIGHT = 473;
constexpr double PET_LIST_HEIGHT = 513;
constexpr double MONSTER_LIST_HEIGHT = 483;
constexpr double STORY_LIST_HEIGHT = 420;
constexpr double DECK_LIST_HEIGHT = 442;
constexpr theme::text_style CAPTION_STYLE = theme::BODY_LIGHT.sized(20);
/// The queue's category of the gear pictures.
constexpr const char* EQUIPMENT_CATEGORY = "album_equipment";

// Gear: cells of 193 x 222 drawn at 0.86, two rows scrolled sideways, 12 apart and rows 28 apart.
constexpr engine::point CARD{193, 222};
constexpr double SCALE_OFFSET = 0.86;
constexpr double CARD_GAP_H = 12;
constexpr double CARD_GAP_V = 28;
constexpr double CARD_START_X = 12;
constexpr engine::point CARD_PIC{45, 4};
constexpr engine::point LEGEND_PLACE{70, -5};
constexpr engine::rect CARD_LINES{10, 100, 175, 21};
constexpr double OPTION_HEIGHT = 80;
// Figures: cells of 264 x 261, 110 apart, the figure's feet at (131, 103) on its plinth, which the cell's top leaves
// room above for.
constexpr engine::point FIGURE_CELL{264, 261};
constexpr double FIGURE_GAP = 110;
constexpr engine::point FEET{131, 103};
constexpr double FIGURE_ROOM_ABOVE = 200;
constexpr double PLINTH_TOP = FEET.y - 22;
constexpr engine::point CHAIN_PLACE{236, FEET.y - 6};
// The names stand in one row above the tallest figures; the lines about them are written under the plinths.
constexpr engine::rect FIGURE_NAME{-18, 20 - FIGURE_ROOM_ABOVE, 300, 30};
constexpr engine::rect PET_DESC{-18, 130, 300, 99};
constexpr engine::rect MONSTER_DESC{-18, 130, 300, 160};
constexpr double NAME_SIZE = 20;
constexpr double PET_DESC_SIZE = 18;
constexpr double MONSTER_DESC_SIZE = 20;
// Scenes and notes: cells of 211 x 420, 35 apart, the picture at its own size over its caption.
constexpr engine::point STORY_CELL{211, 420};
constexpr double STORY_GAP = 35;
constexpr double STORY_TOP = 40;
constexpr double STORY_CAPTION_Y = STORY_TOP + 262;
constexpr double STORY_CAPTION_HEIGHT = 60;
constexpr double STORY_CAPTION_SIZE = 22;
// Decks: entries of 208 x 405, 17 apart, the first 13 from the left and 37 from the top.
constexpr engine::point DECK_CELL{208, 405};
constexpr double DECK_GAP = 17;
constexpr double DECK_START_X = 13;
constexpr double DECK_START_Y = 37;
// A scene or note still to come is greyed and faded to this.
constexpr double FADED_ALPHA = 0.7;

/// A cell of the album: a sprite that each record fills anew.
class album_cell : public list_row<int> {
public:
    explicit album_cell(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

protected:
    void init() override { contents_ = ui_util::init_sprite(this); }
    void reset() override { contents_->remove_children(true); }

    const engine::texture_atlas* atlas_;
    engine::ref<engine::sprite> contents_;
};

namespace equipment::list {

/// A card of one kind of gear: its picture, its name, who wears it, its main stat and its first option, drawn at
/// 0.86 of its size.
class item : public album_cell {
public:
    using album_cell::album_cell;

private:
    static constexpr theme::text_style LINE_STYLE = CAPTION_STYLE.sized(16);
    static constexpr double OPTION_LEADING = -3;

    void init() override {
        album_cell::init();
        contents_->set_scale(SCALE_OFFSET);
    }
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        reset();
        ui_util::init_img(contents_, atlas_, "slot");
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(info());
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return;
        if (!is_strong_auto_move()) {
            auto* pic = contents_->add_child(engine::make<equipment_pic>(EQUIPMENT_CATEGORY));
            pic->set_position(CARD_PIC.x, CARD_PIC.y);
            pic->set_symbol_pos(LEGEND_PLACE.x, LEGEND_PLACE.y);
            pic->set_info(info());
            pic->set_touchable(true);
            // Only the picture opens the kind's detail.
            ui_util::on_tap(pic, unless_dragged({this, &item::open}));
        }
        const auto& words = logic::equipment::equipment_manager::getInstance();
        const auto grade_style = LINE_STYLE.colored(equipment_enum::get_grade_color(row->grade()));
        // Every line of the card is written in the title font.
        const auto add_line = [this](const engine::rect& in_box, std::string_view in_text,
                                     const theme::text_style& in_style, text_align_enum in_valign) {
            engine::text_field* const line =
                kit::add_text(contents_, in_box, in_text, in_style, text_align_enum::LEFT, in_valign);
            line->set_font(font_finder::title_font_vexel());
            return line;
        };
        // The name, who wears it (taking a row only when shown), then three rows kept whether shown or not.
        engine::rect line = CARD_LINES;
        const auto next_row = [&line] {
            const engine::rect at = line;
            line.y += CARD_LINES.height;
            return at;
        };
        add_line(next_row(), words.str_name(base), grade_style, text_align_enum::CENTER);
        const std::string wearer = words.str_equip_type(row->unit_type(), row->unit_range(), row->unit_index());
        if (!wearer.empty()) add_line(next_row(), fill_text("({0})", wearer), grade_style, text_align_enum::CENTER);
        const engine::rect stat_row = next_row();
        const engine::rect more_row = next_row();
        const engine::rect option_row{line.x, line.y, line.width, OPTION_HEIGHT};
        if (row->stat() && row->stat()->index() >= 0) {
            const auto& stats = obj::stat_manager::getInstance();
            add_line(stat_row,
                     fill_text("{0} {1}", stats.str_name(row->stat()->index()), words.str_stat_min_max(*row->stat())),
                     LINE_STYLE, text_align_enum::CENTER);
        }
        if (!row->add_stat_vec().empty())
            add_line(more_row, "???", LINE_STYLE.colored(theme::LIGHT_MUTED), text_align_enum::CENTER);
        if (!row->ability_vec().empty())
            add_line(option_row,
                     logic::ability::ability_manager::getInstance().str_ability_using_data(row->ability_vec().front()),
                     LINE_STYLE.colored(theme::LIGHT_GOOD), text_align_enum::TOP)
                ->set_leading(OPTION_LEADING);
    }
    void on_click() override {}
    void open() {
        if (index() < 0) return;
        play_click();
        obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_EQUIPMENT, info(), 1);
        // A test build hands the tester one piece of the kind.
        if (conf::is_test() && logic::equipment::info::equipment_info_manager::getInstance().add_item_using_data_index(
                                   info(), -1, 0, true, true) >= 0)
            notice_manager::getInstance().show_notice(
                logic::equipment::equipment_manager::getInstance().str_name(
                    logic::equipment::base_data::local_data::getInstance().get_data_using_index(
                        logic::equipment::data::local_data::getInstance().get_data_using_index(info())->base_index())) +
                " +1");
    }
};

} // namespace equipment::list

namespace deck::list {

/// The marks of a deck's cards: the strip that the deck screens share.
namespace card {
using packbound::card_item_abstract;
using packbound::card_item_empty;
using packbound::card_item_fill;
using packbound::card_item_have;
using packbound::card_list;
} // namespace card

namespace contents {

/// What an entry shows of one deck, built and filled at once; the entry makes it anew on every refresh.
class contents_abstract : public engine::sprite {
public:
    contents_abstract(const engine::texture_atlas* in_atlas, const logic::deck::data::deck_data& in_deck,
                      engine::callback<> in_touch)
        : atlas_(in_atlas), deck_(in_deck), touch_(std::move(in_touch)) {}

protected:
    /// The unseen button over the whole entry, over its ground, that opens the deck's detail.
    void add_touch() { add_touch_area(this, {0, 0, DECK_CELL.x, DECK_CELL.y}, touch_, atlas_, "deck/list"); }

    static constexpr theme::text_style NAME_STYLE = CAPTION_STYLE;

    engine::text_field* add_line(const engine::rect& in_box, std::string_view in_text,
                                 const theme::text_style& in_style) {
        return kit::add_text(this, in_box, in_text, in_style);
    }

    const engine::texture_atlas* atlas_;
    const logic::deck::data::deck_data& deck_;
    engine::callback<> touch_;
};

/// A boss deck as a wanted poster: its boss card, its name and, until it is paid, its bounty.
class contents_boss : public contents_abstract {
public:
    contents_boss(const engine::texture_atlas* in_atlas, const logic::deck::data::deck_data& in_deck,
                  engine::callback<> in_touch)
        : contents_abstract(in_atlas, in_deck, std::move(in_touch)) {
        ui_util::init_img(this, atlas_, "deck/list_boss");
        if (engine::image* wanted = ui_util::init_img(this, atlas_, "deck/wanted"))
            wanted->set_position(std::round((DECK_CELL.x - wanted->width()) / 2), WANTED_TOP);
        add_touch();
        const bool is_received = logic::deck::info::deck_info_manager::getInstance().did_receive_reward(deck_.index());
        if (const auto card = reward_slot_factory::getInstance().make_for_deck(&deck_, false, is_received ? 1 : 0,
                                                                               CARD_BOX.width, CARD_BOX.height)) {
            card->set_touchable(false);
            add_child(card)->set_position(CARD_BOX.x, CARD_BOX.y);
        }
        const std::string name = deck_.boss_appear_level() == -1
                                     ? deck_.name()
                                     : lang_text(lang_enum::TXT_DECK_LV, deck_.name(),
                                                 logic::stage_data::stage_data_enum::str_lv(deck_.boss_appear_level()));
        add_line(NAME_BOX, name, NAME_STYLE.colored(theme::WHITE));
        if (is_received) return;
        user_pic* const prize = kit::add_pic(this, PRIZE_BOX);
        obj::set_reward_pic(prize, deck_.reward_type(), deck_.reward_index());
        const std::string amount = to_text(deck_.reward_value());
        if (deck_.reward_type() == obj::reward_enum::TYPE_GOLD_BOX)
            add_line(BOUNTY_BOX, fill_text("{0}G", amount), theme::BODY.sized(30).colored(BOUNTY_COLOR));
        else if (deck_.reward_type() == obj::reward_enum::TYPE_RUBY)
            add_line(BOUNTY_BOX, amount, theme::BODY.sized(30).colored(BOUNTY_COLOR));
    }

private:
    static constexpr theme::color BOUNTY_COLOR = theme::BLACK;
    static constexpr double WANTED_TOP = 12;
    static constexpr engine::rect CARD_BOX{49, 70, 110, 132};
    static constexpr engine::rect NAME_BOX{14, 208, 180, 50};
    static constexpr engine::rect PRIZE_BOX{52.5, 262, 103, 103};
    static constexpr engine::rect BOUNTY_BOX{10, 352, 188, 38};
};

/// Any other deck: its reward, whether it is owned, how many of its cards are placed, and a mark for each card.
class contents_normal : public contents_abstract {
public:
    contents_normal(const engine::texture_atlas* in_atlas, const logic::deck::data::deck_data& in_deck,
                    engine::callback<> in_touch)
        : contents_abstract(in_atlas, in_deck, std::move(in_touch)) {
        ui_util::init_img(this, atlas_, "deck/list");
        add_touch();
        if (const auto prize =
                reward_slot_factory::getInstance().make_for_deck(&deck_, false, 1, PRIZE_BOX.width, PRIZE_BOX.height)) {
            prize->set_touchable(false);
            add_child(prize)->set_position(PRIZE_BOX.x, PRIZE_BOX.y);
        }
        const bool is_owned = logic::deck::info::deck_info_manager::getInstance().get_item(deck_.index());
        engine::rect room{theme::GRID, PRIZE_BOX.bottom() + 20, DECK_CELL.x - 2 * theme::GRID,
                          DECK_CELL.y - PRIZE_BOX.bottom() - 20};
        add_line(kit::take_top(room, 52, 10), lang_text(lang_enum::TXT_DECK_NAME, deck_.name()),
                 NAME_STYLE.colored(is_owned ? OWNED_COLOR : theme::WHITE));
        add_line(kit::take_top(room, 26, 4),
                 lang_text(is_owned ? lang_enum::TXT_DECK_HAVE : lang_enum::TXT_DECK_NOT_HAVE),
                 CAPTION_STYLE.colored(theme::LIGHT_MUTED));
        const engine::rect count = kit::take_top(room, 28, 18);
        if (is_owned)
            add_line(count,
                     lang_text(lang_enum::TXT_DECK_CARD_COUNT,
                               logic::deck::deck_manager::getInstance().get_have_count_using_data(&deck_, false),
                               deck_.card_count()),
                     CAPTION_STYLE.sized(22));
        card::card_list* const marks =
            add_child(engine::make<card::card_list>(card::card_list::look{.marks_every_deck = true,
                                                                          .atlas = atlas_,
                                                                          .fill_frame = "deck/card_fill",
                                                                          .empty_frame = "deck/card_empty",
                                                                          .pitch = MARK_PITCH,
                                                                          .mark_size = 28}));
        marks->refresh(&deck_);
        const double width = (deck_.card_count() - 1) * MARK_PITCH + MARK_WIDTH;
        marks->set_position(std::round((DECK_CELL.x - width) / 2), room.y);
    }

private:
    static constexpr theme::color OWNED_COLOR = 0x00CCCC;
    static constexpr engine::rect PRIZE_BOX{36, 32, 136, 136};
    static constexpr double MARK_PITCH = 38;
    static constexpr double MARK_WIDTH = 34;
};

} // namespace contents

/// A deck in a row of tall entries, as a boss deck's poster or another deck's reward and cards. Touching it opens the
/// deck's detail.
class item : public list_row<int> {
public:
    item(const engine::texture_atlas* in_atlas, double in_top) : atlas_(in_atlas), top_(in_top) {}

private:
    void init() override { holder_ = ui_util::init_sprite(this, 0, top_); }
    void reset() override { holder_->remove_children(true); }
    void refresh() override {
        if (is_strong_auto_move()) return;
        reset();
        const auto* deck = logic::deck::data::local_data::getInstance().get_data_using_index(info());
        if (!deck) return;
        const engine::callback<> touch = unless_dragged({this, &item::open});
        if (deck->type() == deck_enum::TYPE_BOSS) {
            holder_->add_child(engine::make<contents::contents_boss>(atlas_, *deck, touch));
        } else {
            holder_->add_child(engine::make<contents::contents_normal>(atlas_, *deck, touch));
        }
    }
    // The contents' own button takes the touch.
    void on_click() override {}
    void open() {
        play_click();
        const auto& decks = logic::deck::deck_manager::getInstance();
        if (logic::deck::info::deck_info_manager::getInstance().get_item(info())) {
            decks.show_detail_have_popup(info(), false);
        } else {
            decks.show_detail_popup(info());
        }
    }

    const engine::texture_atlas* atlas_;
    double top_;
    engine::ref<engine::sprite> holder_;
};

} // namespace deck::list

/// A figure on its plinth, with its name above it, a line about it under the plinth, and a chain to the next plinth.
/// The figure goes when the cell leaves its record.
class figure_cell : public album_cell {
public:
    figure_cell(const engine::texture_atlas* in_atlas, const char* in_plinth)
        : album_cell(in_atlas), plinth_(in_plinth) {}

protected:
    /// The last row of the table, whose figure the chain leaves out wherever it stands in the list.
    virtual int last_row() const = 0;
    void add_plinth() {
        const std::string frame = plinth_ + std::to_string(1 + info() % 2);
        if (engine::image* plinth = ui_util::init_img(contents_, atlas_, frame))
            plinth->set_position(std::round(FEET.x - plinth->width() / 2), PLINTH_TOP);
        if (info() == last_row()) return;
        ui_util::init_img(contents_, atlas_, "character/chain", CHAIN_PLACE.x, CHAIN_PLACE.y);
    }
    // The plinths stand on the page, and their lines are written on it in ink, in the title font.
    void add_caption(std::string_view in_name, std::string_view in_line, const engine::rect& in_line_box,
                     double in_line_size) {
        kit::add_text(contents_, FIGURE_NAME, fill_text("<{0}>", in_name), theme::HEADING.sized(NAME_SIZE))
            ->set_font(font_finder::title_font_vexel());
        kit::add_text(contents_, in_line_box, in_line, theme::BODY.sized(in_line_size).colored(theme::TEXT_MUTED),
                      text_align_enum::CENTER, text_align_enum::TOP)
            ->set_font(font_finder::title_font_vexel());
    }

private:
    std::string plinth_;
};

namespace pet::list {

class item : public figure_cell {
public:
    explicit item(const engine::texture_atlas* in_atlas) : figure_cell(in_atlas, "character/btm_soldier") {}

private:
    void refresh() override {
        // A fast fling draws nothing, figures least of all; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        reset();
        const auto* pet = obj::pet_table::getInstance().get_data_using_index(info());
        if (!pet) return;
        add_plinth();
        add_figure(pet->index());
        add_caption(pet->name(), pet->desc(), PET_DESC, PET_DESC_SIZE);
    }
    int last_row() const override { return obj::pet_table::getInstance().last_pet_index(); }
    void add_figure(int in_pet_index) {
        const auto* pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
        decoration* const figure = deco_util::init_deco(nullptr, "kinemo/pet/" + pet->armature_name_front(), 0, 0);
        // Above the plinth, beneath the lines.
        contents_->add_child_at(figure, 1);
        deco_util::set_deco_pos(
            figure, FEET.x, FEET.y,
            {pet->offset_x_front(), pet->offset_y_front(), pet->offset_width_front(), pet->offset_height_front()});
        figure->add_event_listener(decoration::EVENT_LOADED, this,
                                   [](decoration* in_figure) { in_figure->start_ani("normal"); });
    }
};

} // namespace pet::list

namespace monster::list {

class item : public figure_cell {
public:
    explicit item(const engine::texture_atlas* in_atlas) : figure_cell(in_atlas, "character/btm_monster") {}

private:
    void refresh() override {
        // A fast fling draws nothing, figures least of all; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        reset();
        const auto* row = obj::monster_table::getInstance().get_data_using_index(info());
        if (!row) return;
        add_plinth();
        add_model();
        add_caption(row->name(), row->desc(), MONSTER_DESC, MONSTER_DESC_SIZE);
    }
    int last_row() const override { return obj::monster_table::getInstance().last_monster_index(); }
    void add_model() {
        obj::monster* const model = obj::monster_factory().make({.index = info()});
        // Above the plinth, beneath the lines.
        contents_->add_child_at(model, 1);
        model->set_position(FEET.x, FEET.y);
        model->remove_touch_event();
        model->hide_hp_gauge();
        model->show();
        // Its battle model, as the field draws it.
        model->show_back();
    }
};

} // namespace monster::list

/// A scene or a note: its picture at its own size over its caption.
class story_cell : public album_cell {
public:
    using album_cell::album_cell;

protected:
    /// The picture, greyed and faded while its record is still to come.
    user_pic* add_picture(const std::string& in_path, bool in_is_open, double in_faded_alpha) {
        user_pic* pic = contents_->add_child(engine::make<user_pic>());
        pic->set_position(0, STORY_TOP);
        pic->add_event_listener(user_pic::EVENT_REFRESH_SIZE, pic, [pic](double in_width, double) {
            pic->set_x(std::round((STORY_CELL.x - in_width) / 2));
        });
        pic->set_pic_using_url("", enums::img_path(in_path));
        if (!in_is_open) pic->set_gray_filter();
        pic->set_alpha(in_is_open ? 1 : in_faded_alpha);
        return pic;
    }
    void add_caption(std::string_view in_text) {
        kit::add_text(contents_, {0, STORY_CAPTION_Y, STORY_CELL.x, STORY_CAPTION_HEIGHT}, in_text,
                      theme::HEADING.sized(STORY_CAPTION_SIZE), text_align_enum::CENTER, text_align_enum::TOP)
            ->set_font(font_finder::title_font_vexel());
    }
};

class item_story : public story_cell {
public:
    using story_cell::story_cell;

private:
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        reset();
        const auto* scene = logic::story::story_manager::getInstance().get_data(info());
        if (!scene) return;
        const bool is_seen = logic::story::story_data_manager::getInstance().is_exist(info());
        user_pic* pic =
            add_picture("overview_img/story_album/story/" + std::to_string(info()) + ".png", is_seen, FADED_ALPHA);
        ui_util::on_tap(pic, unless_dragged({this, &item_story::open}));
        add_caption(lang_text(lang_enum::TXT_SCENE, scene->str_number()));
    }
    void on_click() override {}
    void open() {
        const auto* scene = logic::story::story_manager::getInstance().get_data(info());
        if (!scene) return;
        play_click();
        if (logic::story::story_data_manager::getInstance().is_exist(info())) {
            popup_manager::getInstance().show(popup_enums::POPUP_STORY, {info()});
            return;
        }
        popup_manager::getInstance().show_common_popup(
            lang_text(lang_enum::SHOW_AFTER_CLEAR, logic::stage_data::stage_data_enum::str_lv(scene->show_lv()),
                      scene->show_stage_lv()),
            common_popup_btn_data{common_popup_btn_data::BTN_CONFIRM, {}});
    }
};

class item_note : public story_cell {
public:
    using story_cell::story_cell;

private:
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        reset();
        const auto* note = logic::story_note::story_note_manager::getInstance().get_data(info());
        if (!note) return;
        const bool is_found = logic::story_note::story_note_data_manager::getInstance().is_exist(info());
        user_pic* pic =
            add_picture("overview_img/story_album/note/" + std::to_string(info()) + ".png", is_found, FADED_ALPHA);
        // A note still to be found takes no touch.
        if (is_found) ui_util::on_tap(pic, unless_dragged({this, &item_note::open}));
        add_caption(lang_text(lang_enum::TXT_NOTE_ALBUM_NAME, note->str_number(), note->name()));
    }
    void on_click() override {}
    void open() {
        if (!logic::story_note::story_note_data_manager::getInstance().is_exist(info())) return;
        play_click();
        logic::story_note::story_note_manager::getInstance().show_detail_popup(info(), true);
    }
};

/// Pets and monsters stand side by side on their plinths, one row scrolled sideways; the cells' top leaves the
/// figures room.
template <class Cell> class figure_part : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_area) override {
        return add_list<Cell>(this, in_area,
                              {.axis = list_axis::horizontal,
                               .item_width = FIGURE_CELL.x,
                               .item_height = FIGURE_CELL.y,
                               .gap_h = FIGURE_GAP,
                               .start_x = FIGURE_GAP / 2,
                               .start_y = FIGURE_ROOM_ABOVE,
                               .pool_lines = 4},
                              atlas_.get());
    }
};

using album_pet = figure_part<pet::list::item>;

class album_monster : public figure_part<monster::list::item> {
public:
    /// The sub-tabs: monsters of the fields, and bosses.
    static constexpr int TAB_NORMAL = 0;
    static constexpr int TAB_BOSS = 1;

    using figure_part::figure_part;
};

class album_equipment : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_area) override {
        const double width = CARD.x * SCALE_OFFSET;
        const double height = CARD.y * SCALE_OFFSET;
        return add_list<equipment::list::item>(this, in_area,
                                               {.axis = list_axis::horizontal,
                                                .item_width = width,
                                                .item_height = height,
                                                .line_length = 2,
                                                .gap_h = CARD_GAP_H,
                                                .gap_v = CARD_GAP_V,
                                                .start_x = CARD_START_X,
                                                .start_y = std::floor((in_area.height - 2 * height - CARD_GAP_V) / 2),
                                                .pool_lines = 6},
                                               atlas_.get());
    }
};

/// The scenes and the notes are cells of two kinds in one tab's one list: each listing disposes every row and cell of
/// the one before and makes its own anew, so nothing is kept from the one before.
class album_story : public album_part_abstract {
public:
    /// The sub-tabs: the scenes, and the notes.
    static constexpr int TAB_STORY = 0;
    static constexpr int TAB_NOTE = 1;

    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_area) override {
        const list_layout layout{.axis = list_axis::horizontal,
                                 .item_width = STORY_CELL.x,
                                 .item_height = STORY_CELL.y,
                                 .gap_h = STORY_GAP,
                                 .start_x = STORY_GAP / 2,
                                 .pool_lines = 5};
        const row_factory make_row = [this]() -> engine::ref<row_layer> {
            if (kind_ == TAB_STORY) return engine::make<item_story>(atlas_.get());
            return engine::make<item_note>(atlas_.get());
        };
        view_ = add_child(engine::make<list_view<int>>(in_area, layout, make_row).get());
        view_->refresh_scroll_rect();
        return view_;
    }
    // A sub-tab other than the scenes' and the notes' leaves the list empty.
    void on_fill(int in_type, std::vector<int> in_records) override {
        if (!view_) return;
        view_->drop_rows();
        if (in_type != TAB_STORY && in_type != TAB_NOTE) return;
        kind_ = in_type;
        view_->make_list(std::move(in_records));
    }

    list_view<int>* view_ = nullptr;
    /// The kind of cell that new rows are made of.
    int kind_ = TAB_STORY;
};

class album_deck : public album_part_abstract {
public:
    using album_part_abstract::album_part_abstract;

private:
    list_view<int>* make_list_view(const engine::rect& in_area) override {
        return add_list<deck::list::item>(this, in_area,
                                          {.axis = list_axis::horizontal,
                                           .item_width = DECK_CELL.x,
                                           .item_height = DECK_CELL.y,
                                           .gap_h = DECK_GAP,
                                           .start_x = DECK_START_X,
                                           .start_y = DECK_START_Y,
                                           .pool_lines = 5},
                                          atlas_.get(), 0.0);
    }
};

std::vector<int> equipment_of_type(unsigned in_type) {
    std::vector<const logic::equipment::data::equipment_data*> rows;
    for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
        if (equipment_enum::is_blacksmith_piece(row.index())) continue;
        const auto* base =
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(row.base_index());
        if (base && base->type() == in_type) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](auto* in_left, auto* in_right) {
        const int left = equipment_enum::grade_rank(in_left->grade());
        const int right = equipment_enum::grade_rank(in_right->grade());
        return left != right ? left > right : in_left->index() > in_right->index();
    });
    std::vector<int> indexes;
    for (const auto* row : rows) indexes.push_back(row->index());
    return indexes;
}

std::vector<int> decks_of_type(int in_type) {
    const auto offer = logic::deck::deck_manager::getInstance()
                           .get_shop_item_vec_part(in_type, true)
                           .value_or(logic::deck::util_deck_shop::deck_list{});
    std::vector<int> indexes;
    for (const auto* deck : *logic::deck::data::local_data::getInstance().get_data_vec_using_type(in_type)) {
        const bool is_offered =
            std::any_of(offer.begin(), offer.end(), [&](auto* in_offer) { return in_offer->index() == deck->index(); });
        if (logic::deck::info::deck_info_manager::getInstance().get_item(deck->index()) || is_offered)
            indexes.push_back(deck->index());
    }
    return indexes;
}

std::vector<int> all_pets(int /*in_type*/) {
    std::vector<int> indexes;
    for (const auto& row : obj::pet_table::getInstance().data()) indexes.push_back(row.index());
    return indexes;
}

std::vector<int> monsters_of(int in_type) {
    std::vector<const obj::monster_data*> rows;
    for (const auto& row : obj::monster_table::getInstance().data()) {
        if (row.name() == "-" || !row.is_album_enable()) continue;
        if ((in_type == album_monster::TAB_NORMAL && row.sort_order() == -1) ||
            (in_type == album_monster::TAB_BOSS && row.sort_order() != -1))
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* in_left, auto* in_right) { return in_left->sort_order() < in_right->sort_order(); });
    std::vector<int> indexes;
    for (const auto* row : rows) indexes.push_back(row->index());
    return indexes;
}

std::vector<int> story_of(int in_type) {
    std::vector<int> indexes;
    if (in_type == album_story::TAB_STORY)
        for (const auto& scene : logic::story::story_manager::getInstance().item_vec())
            indexes.push_back(scene.index());
    if (in_type == album_story::TAB_NOTE)
        for (const auto& note : logic::story_note::story_note_manager::getInstance().item_vec())
            indexes.push_back(note.index());
    return indexes;
}

} // namespace

noel_talk::noel_talk(const engine::texture_atlas* /*in_atlas*/) {
    ui_util::init_rect(this, TALK_BOX, theme::BLACK, 0.5, true);
}

void album_part_abstract::init() {
    if (place_.has_layer) ui_util::init_img(this, atlas_, "layer", 0, LAYER_Y);
    if (!sub_tabs_.empty()) init_tab();
}

void album_part_abstract::init_tab() {
    tabs_ = add_child(engine::make<sub_tab_list>());
    tabs_->set_position(SUB_TAB_PLACE.x, SUB_TAB_PLACE.y);
    init_tab_item();
}

void album_part_abstract::init_tab_item() {
    // Without its face picture the bar stands empty, and so does the list.
    engine::texture* const face = atlas_->get_texture("btn_tab");
    if (!face) return;
    for (const sub_tab& each : sub_tabs_)
        tabs_->init_item(each.type, face, lang_text(each.caption_id),
                         {sub_tab_caption_box(face, each.caption_y), each.font_size});
}

bool album_part_abstract::add_event() {
    if (!list_obj_ || !part_abstract::add_event()) return false;
    if (tabs_) tabs_->add_event_listener(tab_enum::EVENT_SELECT, this, &album_part_abstract::fill);
    return true;
}

bool album_part_abstract::remove_event() {
    if (!part_abstract::remove_event()) return false;
    if (tabs_) tabs_->remove_event_listener(tab_enum::EVENT_SELECT, this, &album_part_abstract::fill);
    return true;
}

void album_part_abstract::init_list() {
    list_ = make_list_view({0, sub_tabs_.empty() ? PET_LIST_Y : LIST_Y, enums::WIDTH(), place_.list_height});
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

// The backdrop's picture first, straight from its file, then the album's atlas.
void album::init() {
    waits_for_picture_ = true;
    loading_manager::getInstance().show_circle();
    file_loader::getInstance().load_img(
        enums::img_path("full_img/character_manage/bg.jpg"), {this, &album::on_backdrop_loaded},
        {this, [this](const std::string& in_url) { on_backdrop_loaded(in_url, nullptr); }});
}

// The picture goes on the popup's own backdrop, tinted white so that it shows as it is; without it the album stands
// on black.
void album::on_backdrop_loaded(const std::string&, engine::texture* in_picture) {
    waits_for_picture_ = false;
    backdrop_ = in_picture;
    if (in_picture && img_dark_) {
        // It covers the screen at its own proportions, centred, as it stands behind the character screen.
        const double width = img_dark_->width(), height = img_dark_->height();
        const double scale = std::max(width / in_picture->width(), height / in_picture->height());
        img_dark_->set_texture(in_picture);
        img_dark_->set_scale(scale, scale);
        img_dark_->set_position(std::round(img_dark_->x() + (width - in_picture->width() * scale) / 2),
                                std::round(img_dark_->y() + (height - in_picture->height() * scale) / 2));
        img_dark_->set_color(theme::WHITE);
    }
    make_atlas("popups/album/album");
}

void album::on_dispose() {
    if (std::exchange(waits_for_picture_, false)) loading_manager::getInstance().hide_circle();
    popup_with::on_dispose();
}

void album::init_contents() {
    init_group();
    // Nearly clear, it sizes the album and catches touches.
    img_bg_ = ui_util::init_rect(group_, {0, 0, enums::WIDTH(), ALBUM_HEIGHT}, theme::BLACK, BASE_ALPHA, true);
    ui_util::init_img(group_, atlas_, "bg_mid");
    noel_ = group_->add_child(engine::make<ui::popups::noel>());
    noel_->set_position(NOEL_FEET.x, NOEL_FEET.y);
    talk_ = group_->add_child(engine::make<noel_talk>(atlas_.get()));
    talk_->hide();
    ui_util::init_img(group_, atlas_, "bg_top", 0, LEDGE_Y);
    ui_util::init_img(group_, atlas_, "bg_btm", 0, DESK_Y);
    book_ = deco_util::init_deco(group_, "kinemo/deck_home/noel_book", 0, LEDGE_Y, {.play_after_init = false});
    init_frame();
    if (engine::texture* const close = atlas_->get_texture("btn_close"))
        ui_util::init_text_btn(group_, close,
                               {this,
                                [this] {
                                    if (!claim_click()) return;
                                    play_click();
                                    hide();
                                }},
                               "", CLOSE_PLACE.x, CLOSE_PLACE.y);

    complete_init();
    build_parts();
}

void album::build_parts() {
    // Once the frame is complete, each tab's part is made, placed in the lower area in front of everything, given its
    // list and hidden, in tab order.
    const auto add = [this](engine::ref<album_part_abstract> in_part) {
        in_part->set_y(PART_Y);
        group_->add_child(in_part.get());
        part_vec_.emplace_back(in_part);
        in_part->init_list();
        in_part->hide();
    };
    using sub = album_part_abstract::sub_tab;
    std::vector<sub> gear_tabs{{equipment_enum::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                               {equipment_enum::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                               {equipment_enum::TYPE_ACCESSORY, lang_enum::TXT_RING}};
    // A test build also shows the body armour.
    if (conf::is_test()) gear_tabs.push_back({equipment_enum::TYPE_ARMOR, lang_enum::TXT_ARMOR});
    add(engine::make<album_equipment>(atlas_.get(), album_part_abstract::place{EQUIPMENT_LIST_HEIGHT, false},
                                      std::move(gear_tabs), equipment_enum::TYPE_WEAPON, equipment_of_type));
    add(engine::make<album_deck>(atlas_.get(), album_part_abstract::place{DECK_LIST_HEIGHT},
                                 std::vector<sub>{{deck_enum::TYPE_BOSS, lang_enum::DECK_BOSS},
                                                  {deck_enum::TYPE_PET, lang_enum::DECK_PET},
                                                  {deck_enum::TYPE_EQUIPMENT, lang_enum::DECK_EQUIPMENT},
                                                  {deck_enum::TYPE_ITEM, lang_enum::DECK_ETC}},
                                 deck_enum::TYPE_BOSS, decks_of_type));
    add(engine::make<album_pet>(atlas_.get(), album_part_abstract::place{PET_LIST_HEIGHT}, std::vector<sub>{}, 0,
                                all_pets));
    add(engine::make<album_monster>(atlas_.get(), album_part_abstract::place{MONSTER_LIST_HEIGHT},
                                    std::vector<sub>{{album_monster::TAB_NORMAL, lang_enum::ALBUM_NORMAL},
                                                     {album_monster::TAB_BOSS, lang_enum::ALBUM_BOSS}},
                                    album_monster::TAB_NORMAL, monsters_of));
    add(engine::make<album_story>(atlas_.get(), album_part_abstract::place{STORY_LIST_HEIGHT},
                                  std::vector<sub>{{album_story::TAB_STORY, lang_enum::SCENE},
                                                   {album_story::TAB_NOTE, lang_enum::TXT_STORY_NOTE, 20, 18}},
                                  album_story::TAB_STORY, story_of));
}

namespace tab {

tab_list::tab_list(const engine::texture_atlas* in_atlas) {
    const auto tabs = tab_btn::add_all(this, in_atlas,
                                       {{TAB_EQUIPMENT, "menu/equipment", lang_enum::TXT_ALBUM_EQUIPMENT},
                                        {TAB_DECK, "menu/deck", lang_enum::TXT_ALBUM_DECK},
                                        {TAB_PET, "menu/pet", lang_enum::TXT_ALBUM_PET},
                                        {TAB_MONSTER, "menu/monster", lang_enum::TXT_ALBUM_MONSTER},
                                        {TAB_STORY, "menu/story", lang_enum::TXT_ALBUM_STORY}},
                                       TAB_LOOK);
    // Each tab keeps its own place in the row, whether or not the others are made.
    const double count = static_cast<double>(tabs.size());
    for (size_t at = 0; at < tabs.size(); ++at)
        if (tabs[at])
            tabs[at]->set_position(std::round(enums::WIDTH() / 2 +
                                              (static_cast<double>(at) - (count - 1) / 2.0) * TAB_STEP -
                                              tabs[at]->width() / 2),
                                   TAB_Y);
}

} // namespace tab

void album::init_frame() { tab_ = group_->add_child(engine::make<tab::tab_list>(atlas_.get())); }

void album::refresh() {
    remove_click_event();
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
    book_->show();
    noel_->show();
    const int tab = arg_.tab < 0 ? 0 : arg_.tab;
    tab_->select(tab_->get_tab(tab), false);
    select(tab, std::max(arg_.sub_tab, 0));
}

bool album::select(int in_tab, int in_sub_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(part_vec_) || select_part_ == part_vec_[in_tab]) return false;
    if (select_part_) select_part_->hide();
    select_part_ = part_vec_[in_tab];
    select_part_->request_sub_tab(in_sub_tab);
    select_part_->show();
    talk_->show();
    return true;
}

void album::onHide() {
    if (select_part_) select_part_->hide();
    book_->hide();
    noel_->hide();
    tab_->remove_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
    // The gear pictures still waiting in the queue are not wanted any more.
    file_loader_one_by_one::getInstance().reset_category(EQUIPMENT_CATEGORY);
    popup_with::onHide();
}

} // namespace packbound::contents::album
