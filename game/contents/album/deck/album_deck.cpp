#include "game/contents/album/deck/album_deck.h"

#include "game/contents/album/album_cell.h"

namespace packbound::contents::album {
namespace {

namespace deck_enum = logic::deck::deck_enum;

constexpr double DECK_LIST_HEIGHT = 442;
// Decks: entries of 208 x 405, 17 apart, the first 13 from the left and 37 from the top.
constexpr engine::point DECK_CELL{208, 405};
constexpr double DECK_GAP = 17;
constexpr double DECK_START_X = 13;
constexpr double DECK_START_Y = 37;
} // namespace

namespace deck::list {

/// The marks of a deck's cards: the strip that the deck screens share.
namespace card {
using ::packbound::ui::popups::deck_manage::inventory::list::card::card_item_abstract;
using ::packbound::ui::popups::deck_manage::inventory::list::card::card_item_empty;
using ::packbound::ui::popups::deck_manage::inventory::list::card::card_item_fill;
using ::packbound::ui::popups::deck_manage::inventory::list::card::card_item_have;
using ::packbound::ui::popups::deck_manage::inventory::list::card::card_list;
} // namespace card

class item;

/// The unseen button over a whole entry, over its ground, that opens the deck's detail unless the list is being
/// dragged.
void add_touch(engine::container* in_contents, item* in_owner, const engine::texture_atlas* in_atlas);
/// The atlas the entry's row was made with, which its contents draw from.
const engine::texture_atlas* atlas_of(const item* in_entry);

namespace contents {

/// What an entry shows of one deck: made with the entry's atlas, the deck and the entry, it builds its elements
/// (`init`) and fills them (`refresh`) at once. The entry makes it anew on every refresh.
class contents_abstract : public engine::sprite {
public:
    /// The atlas is the entry's own, which the contents read from the entry as they build.
    contents_abstract(const engine::texture_atlas* /*in_atlas*/, const logic::deck::data::deck_data& in_deck,
                      item* in_owner)
        : deck_(in_deck), owner_(in_owner) {}

protected:
    void made() override {
        init();
        refresh();
    }
    /// Fills the elements from the deck and the player's records.
    virtual void refresh() = 0;

    const logic::deck::data::deck_data& deck_;
    item* owner_;
};

/// A boss deck as a wanted poster: its boss card, its name and, until it is paid, its bounty.
class contents_boss : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

private:
    void init() override {
        const engine::texture_atlas* const atlas = atlas_of(owner_);
        ui_util::init_img(this, atlas, "deck/list_boss");
        if (engine::image* wanted = ui_util::init_img(this, atlas, "deck/wanted"))
            wanted->set_position(std::round((DECK_CELL.x - wanted->width()) / 2), WANTED_TOP);
        add_touch(this, owner_, atlas);
        card_ = kit::init_sprite(this, CARD_BOX.x, CARD_BOX.y);
        txt_name_ = kit::add_text(this, NAME_BOX, "", CAPTION_STYLE.colored(theme::WHITE));
        pic_prize_ = kit::add_pic(this, PRIZE_BOX);
        txt_bounty_ = kit::add_text(this, BOUNTY_BOX, "", theme::BODY.sized(30).colored(BOUNTY_COLOR));
    }

    void refresh() override {
        txt_name_->set_text(deck_.boss_appear_level() == -1
                                ? deck_.name()
                                : lang_text(lang_enum::TXT_DECK_LV, deck_.name(),
                                            logic::stage_data::stage_data_enum::str_lv(deck_.boss_appear_level())));
        obj::reward_manager::getInstance().set_reward_pic(pic_prize_, deck_.reward_type(), deck_.reward_index());
        // Gold reads "5000G", ruby the plain amount; any other reward shows its picture alone.
        const std::string amount = to_text(deck_.reward_value());
        std::string bounty;
        if (deck_.reward_type() == obj::reward_enum::TYPE_GOLD_BOX) bounty = fill_text("{0}G", amount);
        if (deck_.reward_type() == obj::reward_enum::TYPE_RUBY) bounty = amount;
        txt_bounty_->set_text(bounty);
        const bool is_received = logic::deck::info::deck_info_manager::getInstance().did_receive_reward(deck_.index());
        card_->remove_children(true);
        if (const auto card = reward_slot_factory::getInstance().make_for_deck(&deck_, false, is_received ? 1 : 0,
                                                                               CARD_BOX.width, CARD_BOX.height))
            card_->add_child(card);
        // A bounty paid out is no longer on the poster.
        pic_prize_->set_visible(!is_received);
        txt_bounty_->set_visible(!is_received);
    }

    static constexpr theme::color BOUNTY_COLOR = theme::BLACK;
    static constexpr double WANTED_TOP = 12;
    static constexpr engine::rect CARD_BOX{49, 70, 110, 132};
    static constexpr engine::rect NAME_BOX{14, 208, 180, 50};
    static constexpr engine::rect PRIZE_BOX{52.5, 262, 103, 103};
    static constexpr engine::rect BOUNTY_BOX{10, 352, 188, 38};

    engine::sprite* card_ = nullptr;
    engine::text_field* txt_name_ = nullptr;
    user_pic* pic_prize_ = nullptr;
    engine::text_field* txt_bounty_ = nullptr;
};

/// Any other deck: its reward, whether it is owned, how many of its cards are placed, and a mark for each card.
class contents_normal : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

private:
    void init() override {
        const engine::texture_atlas* const atlas = atlas_of(owner_);
        ui_util::init_img(this, atlas, "deck/list");
        add_touch(this, owner_, atlas);
        prize_ = kit::init_sprite(this, PRIZE_BOX.x, PRIZE_BOX.y);
        engine::rect room{theme::GRID, PRIZE_BOX.bottom() + 20, DECK_CELL.x - 2 * theme::GRID,
                          DECK_CELL.y - PRIZE_BOX.bottom() - 20};
        txt_name_ = kit::add_text(this, kit::take_top(room, 52, 10), "", CAPTION_STYLE);
        txt_have_ = kit::add_text(this, kit::take_top(room, 26, 4), "", CAPTION_STYLE.colored(theme::LIGHT_MUTED));
        txt_count_ = kit::add_text(this, kit::take_top(room, 28, 18), "", CAPTION_STYLE.sized(22));
        marks_top_ = room.y;
        marks_ = add_child(engine::make<card::card_list>(card::card_list::look{.marks_every_deck = true,
                                                                               .atlas = atlas,
                                                                               .fill_frame = "deck/card_fill",
                                                                               .empty_frame = "deck/card_empty",
                                                                               .pitch = MARK_PITCH,
                                                                               .mark_size = 28}));
    }

    void refresh() override {
        const bool is_owned = logic::deck::info::deck_info_manager::getInstance().get_item(deck_.index());
        txt_name_->set_text(lang_text(lang_enum::TXT_DECK_NAME, deck_.name()));
        txt_name_->set_color(is_owned ? OWNED_COLOR : theme::WHITE);
        txt_have_->set_text(lang_text(is_owned ? lang_enum::TXT_DECK_HAVE : lang_enum::TXT_DECK_NOT_HAVE));
        if (is_owned)
            txt_count_->set_text(lang_text(
                lang_enum::TXT_DECK_CARD_COUNT,
                logic::deck::deck_manager::getInstance().get_have_count_using_data(&deck_, false), deck_.card_count()));
        txt_count_->set_visible(is_owned);
        marks_->refresh(&deck_);
        const double width = (deck_.card_count() - 1) * MARK_PITCH + MARK_WIDTH;
        marks_->set_position(std::round((DECK_CELL.x - width) / 2), marks_top_);
        prize_->remove_children(true);
        if (const auto prize =
                reward_slot_factory::getInstance().make_for_deck(&deck_, false, 1, PRIZE_BOX.width, PRIZE_BOX.height))
            prize_->add_child(prize);
    }

    static constexpr theme::color OWNED_COLOR = 0x00CCCC;
    static constexpr engine::rect PRIZE_BOX{36, 32, 136, 136};
    static constexpr double MARK_PITCH = 38;
    static constexpr double MARK_WIDTH = 34;

    engine::sprite* prize_ = nullptr;
    engine::text_field* txt_name_ = nullptr;
    engine::text_field* txt_have_ = nullptr;
    engine::text_field* txt_count_ = nullptr;
    card::card_list* marks_ = nullptr;
    double marks_top_ = 0;
};

} // namespace contents

/// A deck in a row of tall entries, as a boss deck's poster or another deck's reward and cards. Touching it opens the
/// deck's detail.
class item : public list_row<const logic::deck::data::deck_data*> {
public:
    using row_layer::atlas;

private:
    /// Detached, the entry hides its contents; the next refresh makes them anew.
    void reset() override {
        if (contents_) contents_->set_visible(false);
    }
    void refresh() override {
        if (is_strong_auto_move()) return;
        contents_.dispose_and_reset();
        const logic::deck::data::deck_data* const deck = info();
        if (!deck) return;
        if (deck->type() == deck_enum::TYPE_BOSS) {
            contents_ = add_child(engine::make<contents::contents_boss>(atlas(), *deck, this));
        } else {
            contents_ = add_child(engine::make<contents::contents_normal>(atlas(), *deck, this));
        }
    }
    // The contents' own button takes the touch.
    void on_click() override {}

    engine::ref<contents::contents_abstract> contents_;
};

const engine::texture_atlas* atlas_of(const item* in_entry) { return in_entry ? in_entry->atlas() : nullptr; }

void add_touch(engine::container* in_contents, item* in_owner, const engine::texture_atlas* in_atlas) {
    add_touch_area(in_contents, {0, 0, DECK_CELL.x, DECK_CELL.y},
                   {in_contents,
                    [in_owner] {
                        if (!in_owner->enable_click_list()) return;
                        play_click();
                        const auto& decks = logic::deck::deck_manager::getInstance();
                        const int deck_index = in_owner->info()->index();
                        if (logic::deck::info::deck_info_manager::getInstance().get_item(deck_index)) {
                            decks.show_detail_have_popup(deck_index, false);
                        } else {
                            decks.show_detail_popup(deck_index);
                        }
                    }},
                   in_atlas, "deck/list");
}

std::vector<const logic::deck::data::deck_data*> decks_of_type(int in_type) {
    // The table's decks of the type first; without any the shop's offer is not asked.
    const auto* const table = logic::deck::data::local_data::getInstance().get_data_vec_using_type(in_type);
    if (!table || table->empty()) return {};
    const auto offer = logic::deck::deck_manager::getInstance()
                           .get_shop_item_vec_part(in_type, true)
                           .value_or(logic::deck::util_deck_shop::deck_list{});
    std::vector<const logic::deck::data::deck_data*> rows;
    for (const auto* deck : *table) {
        const bool is_offered =
            std::any_of(offer.begin(), offer.end(), [&](auto* in_offer) { return in_offer->index() == deck->index(); });
        if (deck->type() == in_type &&
            (logic::deck::info::deck_info_manager::getInstance().get_item(deck->index()) || is_offered))
            rows.push_back(deck);
    }
    return rows;
}

/// The decks of one type that the player owns or the deck shop offers, in the deck table's order.
class list : public list_view<const logic::deck::data::deck_data*> {
public:
    using list_view::list_view;

    /// False when no deck of that type is listed, and the list stays empty.
    bool make(const engine::texture_atlas* in_atlas, int in_type) {
        // The entries leave their cells and the list goes back to its start before the tables are read.
        make_list_gathered([in_type] { return decks_of_type(in_type); }, false, in_atlas);
        return !records().empty();
    }
};

} // namespace deck::list

album_deck::album_deck(engine::texture_atlas* in_atlas) : album_part_abstract(in_atlas) {}

void album_deck::init() {
    img_layer_ = add_layer(this, atlas_.get());
    init_tab();
}

void album_deck::on_dispose() {
    img_layer_.dispose_and_reset();
    album_part_abstract::on_dispose();
}

void album_deck::init_tab_item() {
    add_sub_tab(tab_.get(), atlas_.get(), deck_enum::TYPE_BOSS, lang_enum::DECK_BOSS);
    add_sub_tab(tab_.get(), atlas_.get(), deck_enum::TYPE_PET, lang_enum::DECK_PET);
    add_sub_tab(tab_.get(), atlas_.get(), deck_enum::TYPE_EQUIPMENT, lang_enum::DECK_EQUIPMENT);
    add_sub_tab(tab_.get(), atlas_.get(), deck_enum::TYPE_ITEM, lang_enum::DECK_ETC);
}

bool album_deck::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_list_in_place<deck::list::item, deck::list::list>(this, list_room(tab_.get(), DECK_LIST_HEIGHT),
                                                                      {.axis = list_axis::horizontal,
                                                                       .item_width = DECK_CELL.x,
                                                                       .item_height = DECK_CELL.y,
                                                                       .gap_h = DECK_GAP,
                                                                       .start_x = DECK_START_X,
                                                                       .start_y = DECK_START_Y,
                                                                       .pool_lines = 5,
                                                                       .starts_scrolling = false});
    return true;
}

bool album_deck::reset(int in_tab) { return reset_to(tab_.get(), in_tab, deck_enum::TYPE_BOSS); }

bool album_deck::make_list(int in_type) {
    return list_obj_ && static_cast<deck::list::list*>(list_obj_.get())->make(atlas_.get(), in_type);
}

} // namespace packbound::contents::album
