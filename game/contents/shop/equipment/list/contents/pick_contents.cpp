/*
 * Runs the shop rows that pick equipment for a price or for cards, with one table describing how
 * the kinds differ. Two classes read that table: pick_contents, a template that can carry a price
 * button, a free button and a pity line, and card_pick_contents, which has the free button alone.
 * In both, init() builds the children, set_info() writes the texts and resets the showcase, and
 * refresh() updates what changes with play. A click opens a confirmation, and its callback checks
 * the bag for room before it asks for the pick.
 */
#include "game/contents/shop/equipment/list/contents/pick_contents.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/ui/common/pick_by_kind.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/popup/args/cube_pick_overview_arg.h"
#include "game/ui/popup/args/equipment_pick_premium_free_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::shop {

using equipment::add_pity_line;
using equipment::PICK_PREMIUM_COLOR;
using equipment::PICK_TITLE_SIZE;

using ee = logic::equipment::equipment_enum;
namespace kind = offer_kind;
using logic::equipment::equipment_manager;
using logic::equipment::equipment_card::equipment_card_info_manager;
using logic::stat_obj::stat_obj_manager;

/// How a pick asks before it takes the price or the card.
enum class asking { common, premium };

/// One member of the pick family. A description either names the range of grades from `low` to `high` and the
/// equipment type, or only the type when `low` is -1.
struct pick_row {
    int kind;
    // Together with the equipment type this selects the price, the paying card, the pity text, the
    // showcase and the pick itself, so rows that share it also share their cards.
    unsigned grade_type;
    int title;
    int desc;
    int low;
    int high;
    /// The cards that the free button needs.
    int threshold;
    // Without a price the row gets no buy button, and the card button is its one way to pick.
    bool has_price;
    asking ask;
    // Switches the price, the room check and both pick calls to the run of several picks. Those
    // calls take the equipment type but no grade type, so the flag suits the normal grade type
    // alone.
    bool is_multi;
    bool has_pity;
    /// The overview tells of the grades that a run of picks guarantees.
    bool is_pick_premium;
    /// A badge of the common atlas over the showcase, or null.
    const char* badge;
    /// The action of the analytics event after a paid pick.
    const char* action;
};

namespace {

constexpr int NO_RANGE = -1;

// clang-format off
constexpr pick_row PICK_ROWS[] = {
    {kind::PICK_PREMIUM, ee::GRADE_TYPE_PREMIUM, lang_enum::TXT_PICK_PREMIUM, lang_enum::EQUIPMENT_MULTI_PICK_DESC,
     ee::GRADE_C, ee::GRADE_A, 1, true, asking::premium, false, true, true, nullptr, "premium"},
    {kind::PICK_NORMAL, ee::GRADE_TYPE_NORMAL, lang_enum::TXT_PICK_NORMAL, lang_enum::EQUIPMENT_MULTI_PICK_DESC,
     ee::GRADE_D, ee::GRADE_A, 1, true, asking::common, false, false, false, nullptr, "normal"},
    {kind::PICK_PREMIUM_LV61, ee::GRADE_TYPE_PREMIUM_61, lang_enum::EQUIPMENT_PREMIUM_PICK2,
     lang_enum::EQUIPMENT_PREMIUM_PICK_DESC, ee::GRADE_C, ee::GRADE_A, 1, true, asking::premium, false, true, false,
     nullptr, "premium 51"},
    {kind::PICK_NORMAL_MULTI, ee::GRADE_TYPE_NORMAL, lang_enum::EQUIPMENT_MULTI_PICK,
     lang_enum::EQUIPMENT_MULTI_PICK_DESC, ee::GRADE_D, ee::GRADE_A, 10, true, asking::common, true, false, false,
     nullptr, "normal_multi"},
    {kind::PICK_GRADE_A, ee::GRADE_TYPE_A, lang_enum::EQUIPMENT_A_PICK, lang_enum::EQUIPMENT_A_PICK_DESC,
     NO_RANGE, NO_RANGE, 1, false, asking::common, false, false, false, nullptr, ""},
    {kind::PICK_GRADE_B, ee::GRADE_TYPE_B, lang_enum::EQUIPMENT_B_PICK, lang_enum::EQUIPMENT_B_PICK_DESC,
     ee::GRADE_B, ee::GRADE_A, 1, false, asking::common, false, false, false, nullptr, ""},
    {kind::PICK_GRADE_A_LV61, ee::GRADE_TYPE_A_61, lang_enum::EQUIPMENT_A_51_PICK2,
     lang_enum::EQUIPMENT_A_51_PICK_DESC2, NO_RANGE, NO_RANGE, 1, false, asking::common, false, false, true, nullptr, ""},
    {kind::PICK_GRADE_B_LV61, ee::GRADE_TYPE_B_61, lang_enum::EQUIPMENT_B_51_PICK,
     lang_enum::EQUIPMENT_B_51_PICK_DESC, ee::GRADE_B, ee::GRADE_A, 1, false, asking::common, false, false, false,
     nullptr, ""},
    {kind::PICK_GRADE_A_LV61_ALL, ee::GRADE_TYPE_A_61, lang_enum::EQUIPMENT_A_51_PICK,
     lang_enum::EQUIPMENT_A_51_PICK_DESC, NO_RANGE, NO_RANGE, 1, false, asking::common, false, false, true, nullptr, ""},
    {kind::PICK_PREMIUM_LV61_ALL, ee::GRADE_TYPE_PREMIUM_61, lang_enum::EQUIPMENT_PREMIUM_PICK,
     lang_enum::EQUIPMENT_PREMIUM_PICK_DESC, ee::GRADE_C, ee::GRADE_A, 1, true, asking::premium, false, true, true,
     nullptr, ""},
    {kind::PICK_TOP10, ee::GRADE_TYPE_TOP10, lang_enum::EQUIPMENT_TOP10_PICK, lang_enum::EQUIPMENT_TOP10_PICK_DESC,
     NO_RANGE, NO_RANGE, 1, false, asking::common, false, false, true, embed_image_common_name::txt_top_10, ""},
    {kind::PICK_TOP20, ee::GRADE_TYPE_TOP20, lang_enum::EQUIPMENT_TOP20_PICK, lang_enum::EQUIPMENT_TOP20_PICK_DESC,
     NO_RANGE, NO_RANGE, 1, false, asking::common, false, false, true, embed_image_common_name::txt_top_20, ""},
};
// clang-format on

constexpr theme::color NORMAL_COLOR = 0xCCCCCC;
constexpr theme::color PITY_COLOR = 0x07D48E;
// Used twice, as the foot that init() keeps free under the description and as the height of the
// strip that add_pity_line() takes. The two must agree, or the line and the description would
// overlap or drift apart.
constexpr double PITY_HEIGHT = 22;
constexpr double PITY_SIZE = 17;
// The premium picks set their lines closer.
constexpr int CLOSE_LEADING = -5;
constexpr double SHOWCASE_SIZE = 103;

} // namespace

// Takes its strip from the bottom of the text box, so it needs the box that init_texts() returned
// and keeps that box's left edge and width.
engine::text_field* equipment::add_pity_line(engine::container* in_parent, engine::rect& out_text) {
    const engine::rect box = kit::take_bottom(out_text, PITY_HEIGHT, 0);
    return ui_util::init_text(in_parent, box.x, box.y, box.width, box.height, PITY_SIZE, PITY_COLOR,
                              font_finder::title_font_vexel(), text_align_enum::LEFT, text_align_enum::CENTER,
                              CLOSE_LEADING);
}

// A linear search in which the first match wins, so a second entry of the same kind would never be
// found. The pointer leads into a static table and stays valid for the whole run; a kind without
// an entry gives null.
const pick_row* find_pick_row(int in_kind) {
    for (const pick_row& row : PICK_ROWS)
        if (row.kind == in_kind) return &row;
    return nullptr;
}

template <class Fields>
pick_contents<Fields>::pick_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
    : base(in_owner, in_atlas, in_offer) {
    // For these rows the offer's index is the equipment type. It is stored before init() runs,
    // because the texts, the price and the showcase all depend on it.
    equipment_type_ = in_offer.index;
}

// After disposal the stored type is -1, which this cast turns into the largest unsigned value, so
// the result means something only while the row is live.
template <class Fields> unsigned pick_contents<Fields>::equipment_type() const {
    return static_cast<unsigned>(equipment_type_);
}

template <class Fields> void pick_contents<Fields>::on_dispose() {
    // The row's pictures go with its texts: its frame, the showcase's frame and the badge.
    std::vector<engine::image*> pictures;
    // The pictures have no fields of their own, so they are found by their type among the
    // children. They are gathered first and disposed of afterwards, so that the walk doesn't run
    // over a child list that disposal may be changing.
    for (const auto& child : this->children())
        if (auto* const picture = dynamic_cast<engine::image*>(child.get())) pictures.push_back(picture);
    for (engine::image* const picture : pictures) picture->dispose();
    txt_name_ = kit::clear(txt_name_);
    txt_desc_ = kit::clear(txt_desc_);
    txt_fix_grade_b_desc_ = kit::clear(txt_fix_grade_b_desc_);
    showcase_ = kit::clear(showcase_);
    btn_buy_ = kit::clear(btn_buy_);
    btn_free_ = kit::clear(btn_free_);
    equipment_type_ = -1;
    base::on_dispose();
}

// Builds the children from back to front: the ground, the showcase, the marks over it, the texts
// and last the buttons. The ground comes first also because it returns the left edge at which the
// texts start.
template <class Fields> void pick_contents<Fields>::init() {
    const double text_left = this->init_ground("list_type1", ROW_HEIGHT, ground::picture_frame);

    const engine::rect picture = this->picture_box();
    showcase_ =
        this->add_child(engine::make<equipment_show_window>(SHOWCASE_SIZE, SHOWCASE_SIZE, row().is_pick_premium));
    // Centres the showcase in the picture box. With a box at x 10 that is 123 wide, the spare
    // width is 20, half of it is 10, and the showcase starts at x 20.
    const engine::rect shown{picture.x + (picture.width - SHOWCASE_SIZE) / 2,
                             picture.y + (picture.height - SHOWCASE_SIZE) / 2, SHOWCASE_SIZE, SHOWCASE_SIZE};
    showcase_->set_position(shown.x, shown.y);
    // The mark at its own size, laid over the showcase as over a reward slot, so that it stands in its upper right.
    ui_util::init_img(this, common_atlas(), embed_image_common_name::question, shown.x, shown.y);
    if (row().badge) ui_util::init_img(this, common_atlas(), row().badge, shown.x, shown.y);

    // The title and the description share the row's colour.
    const theme::color color = row().grade_type != ee::GRADE_TYPE_NORMAL ? PICK_PREMIUM_COLOR : NORMAL_COLOR;
    // The picks write their lines in the title font; the pity line stands under the description, whose box ends
    // where the line begins.
    const bool is_close = row().kind == kind::PICK_PREMIUM || row().kind == kind::PICK_PREMIUM_LV61;
    // The texts are made empty here and written by set_info(). The returned box is kept because
    // the pity line is cut from it.
    engine::rect text = this->init_texts(text_left, "", "", color, ROW_HEIGHT, color,
                                         text_face{.title_size = PICK_TITLE_SIZE,
                                                   .is_title_font = true,
                                                   .desc_leading = is_close ? CLOSE_LEADING : 0,
                                                   .foot = row().has_pity ? PITY_HEIGHT : 0});
    if (row().has_pity) txt_fix_grade_b_desc_ = add_pity_line(this, text);

    // Both buttons are the atlas's button picture; without it the row stands without a button.
    if (this->button_face().texture) {
        // For a row without a price btn_buy_ stays null, which set_cost() relies on to skip the
        // pricing.
        if (row().has_price) btn_buy_ = this->add_buy_btn({this, &pick_contents::onClickBuy});
        btn_free_ = this->add_free_btn({this, &pick_contents::onClickFree});
    }
    // Must come last, since it writes into the texts and the showcase without testing that they
    // exist.
    set_info();
}

template <class Fields> bool pick_contents<Fields>::set_info() {
    const std::string type_name = ee::str_equipment(equipment_type());
    txt_name_->set_text(lang_text(row().title, type_name));
    // The number of arguments follows the range. PICK_NORMAL has grades D to A, so its description
    // takes both grade names and then the type name; PICK_GRADE_A has NO_RANGE, so its description
    // takes the type name alone. A table entry's text has to match the form that its low value
    // selects.
    txt_desc_->set_text(row().low == NO_RANGE ? lang_text(row().desc, type_name)
                                              : lang_text(row().desc, ee::str_grade(row().low, false),
                                                          ee::str_grade(row().high, false), type_name));
    set_cost();
    showcase_->reset(equipment_type(), row().grade_type);
    // Brings the pity line and the buttons up to date at once, so a new row needs no separate
    // refresh.
    refresh();
    return true;
}

template <class Fields> void pick_contents<Fields>::set_cost() {
    if (btn_buy_)
        refresh_cost(btn_buy_,
                     equipment_manager::getInstance().get_pick_cost_index(equipment_type(), row().grade_type));
}

// A single pick leaves the pricing to the base. A multi pick looks up the same goods but passes
// their cost through calc_multi_cost() before showing it.
template <class Fields> bool pick_contents<Fields>::refresh_cost(buy_btn* in_button, int in_goods_type) {
    if (!row().is_multi) return base::refresh_cost(in_button, in_goods_type);
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods_type);
    // The order of the tests matters: the price is read only once the button and the price are
    // both known to exist. If either is missing the answer is false and the button is left as it
    // was.
    return in_button && price &&
           this->refresh_cost_internal(in_button, price->pay_type,
                                       logic::equipment::util::calc_multi_cost(price->cost));
}

// A negative card means that no card pays for this pick. It counts as zero cards, which is below
// the threshold of every row in the table, so no free pick is offered.
template <class Fields> int pick_contents<Fields>::card_count() const {
    const int card = logic::equipment::equipment_card::paying_card(row().grade_type, equipment_type());
    return card < 0 ? 0 : equipment_card_info_manager::getInstance().get_count(card);
}

// Covers what changes after a pick, namely the pity text and the buttons. The title, the
// description, the price and the showcase are left to set_info().
template <class Fields> bool pick_contents<Fields>::refresh() {
    if (txt_fix_grade_b_desc_) set_fix_grade_b_desc();
    this->refresh_btn();
    return true;
}

template <class Fields> void pick_contents<Fields>::set_fix_grade_b_desc() {
    txt_fix_grade_b_desc_->set_text(
        logic::equipment::equipment_fix_grade_info_manager::getInstance().str_desc(row().grade_type, equipment_type()));
}

// PICK_NORMAL and PICK_NORMAL_MULTI look up the same card but need 1 and 10 of them. With 9 cards
// the single row offers its free pick and the multi row doesn't; with 10 both do.
template <class Fields> bool pick_contents<Fields>::check_show_free_btn() const {
    return card_count() >= row().threshold;
}

// Asks whether a whole run would overflow the bag, not whether the bag is full now. If a run were
// 10 and the limit 100, 90 held objects would still leave room, since 100 is not above 100, while
// 91 would not.
template <class Fields> bool pick_contents<Fields>::is_inventory_max() const {
    return stat_obj_manager::getInstance().inventory_obj_count() +
               logic::equipment::equipment_card::equipment_card_enum::PICK_NORMAL_MULTI_COUNT >
           logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX;
}

// A single pick relies on the bag's own check. A run needs several places at once, so it uses
// is_inventory_max() and has to open the popup itself when the answer is no.
template <class Fields> bool pick_contents<Fields>::has_room() const {
    stat_obj_manager& bag = stat_obj_manager::getInstance();
    if (!row().is_multi) return !bag.check_inventory_max(true);
    if (!is_inventory_max()) return true;
    bag.show_inventory_max_popup();
    return false;
}

// Only asks; nothing is paid here. The room in the bag is not tested until onPick(), so it is
// judged by the state at the time of the confirmation.
template <class Fields> void pick_contents<Fields>::onClickBuy() {
    if (!this->enable_click()) return;
    if (row().ask == asking::premium) {
        // The premium popup is told the grade type and the equipment type, while the common one
        // shows the same question for every row that uses it.
        equipment_manager::getInstance().show_pick_premium_confirm_popup(row().grade_type, equipment_type(),
                                                                         {this, &pick_contents::onPick});
    } else {
        this->confirm(lang_text(lang_enum::EQUIPMENT_PICK_CONFIRM), {this, &pick_contents::onPick});
    }
}

template <class Fields> void pick_contents<Fields>::onClickFree() {
    if (!this->enable_click()) return;
    if (row().ask == asking::premium) {
        // The popup gets nothing but the callback. Which grade and type are picked comes from this
        // row when onPickFree() runs.
        popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE,
                                          {engine::callback<>{this, &pick_contents::onPickFree}});
    } else {
        this->confirm(lang_text(lang_enum::EQUIPMENT_CARD_USE_CONFIRM), {this, &pick_contents::onPickFree});
    }
}

// Runs once the player has confirmed. Without room it returns before the pick and before the
// event, so a refused pick is neither made nor tracked.
template <class Fields> void pick_contents<Fields>::onPick() {
    if (!has_room()) return;
    equipment_manager& picks = equipment_manager::getInstance();
    if (row().is_multi) {
        picks.pick_normal_multi(equipment_type());
    } else {
        packbound::ui::pick_equipment_paid(row().grade_type, equipment_type());
    }
    // Tests the first character, so an empty action sends no event. The pointer is read without a
    // null test, and a table entry must therefore always give a string, even an empty one.
    if (*row().action)
        logic::log::log::getInstance().track_event(logic::log::log_enum::CATEGORY_EQUIPMENT_PICK_BUY, row().action,
                                                   ee::str_equipment(equipment_type()));
}

// The card counterpart of onPick(): the same room check and the same split between one pick and a
// run, but no analytics event, as the table's action belongs to paid picks.
template <class Fields> void pick_contents<Fields>::onPickFree() {
    if (!has_room()) return;
    equipment_manager& picks = equipment_manager::getInstance();
    if (row().is_multi) {
        picks.pick_normal_free_ten(equipment_type());
    } else {
        packbound::ui::pick_equipment_with_card(row().grade_type, equipment_type(), true);
    }
}

card_pick_contents::card_pick_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas, offer in_offer)
    : row_contents_of(in_owner, in_atlas, in_offer) {
    equipment_type_ = in_offer.index;
}

// Follows the same order as pick_contents::init(), but makes no buy button and no pity line. The
// box that init_texts() returns is therefore not needed, and the description keeps its full
// height.
void card_pick_contents::init() {
    const double text_left = init_ground("list_type1", ROW_HEIGHT, ground::picture_frame);

    const engine::rect picture = picture_box();
    showcase_ = add_child(engine::make<equipment_show_window>(SHOWCASE_SIZE, SHOWCASE_SIZE, row().is_pick_premium));
    // The same centring as in pick_contents: half of the spare width and height goes on either
    // side of the showcase.
    const engine::rect shown{picture.x + (picture.width - SHOWCASE_SIZE) / 2,
                             picture.y + (picture.height - SHOWCASE_SIZE) / 2, SHOWCASE_SIZE, SHOWCASE_SIZE};
    showcase_->set_position(shown.x, shown.y);
    // The mark at its own size, laid over the showcase as over a reward slot, so that it stands in its upper right;
    // the top picks' badge in its upper left.
    ui_util::init_img(this, common_atlas(), embed_image_common_name::question, shown.x, shown.y);
    if (row().badge) ui_util::init_img(this, common_atlas(), row().badge, shown.x, shown.y);

    init_texts(text_left, "", "", PICK_PREMIUM_COLOR, ROW_HEIGHT, PICK_PREMIUM_COLOR,
               text_face{.title_size = PICK_TITLE_SIZE, .is_title_font = true});
    // Without the atlas's button picture the row stands without its button.
    if (button_face().texture) btn_free_ = add_free_btn({this, &card_pick_contents::onClickFree});
    // Last, because set_info() writes into the texts and the showcase made above. The button may
    // be missing by then, which refresh() allows for.
    set_info();
}

// Chooses between the two description forms just as pick_contents does, so a table entry reads the
// same in either class. It sets no price.
bool card_pick_contents::set_info() {
    const unsigned type = static_cast<unsigned>(equipment_type_);
    const std::string type_name = ee::str_equipment(type);
    txt_name_->set_text(lang_text(row().title, type_name));
    txt_desc_->set_text(row().low == NO_RANGE ? lang_text(row().desc, type_name)
                                              : lang_text(row().desc, ee::str_grade(row().low, false),
                                                          ee::str_grade(row().high, false), type_name));
    showcase_->reset(type, row().grade_type);
    refresh();
    return true;
}

// One card is enough here whatever the row's threshold says, so changing the threshold in the
// table has no effect on this class. The card is tested for being negative before its count is
// asked for.
bool card_pick_contents::check_show_free_btn() const {
    const int card =
        logic::equipment::equipment_card::paying_card(row().grade_type, static_cast<unsigned>(equipment_type_));
    return card >= 0 && equipment_card_info_manager::getInstance().get_count(card) >= 1;
}

bool card_pick_contents::refresh() {
    if (!btn_free_) return true;
    // Decided once and used for both the count and the visibility. When it is true the paying card
    // is known to exist, so the count can be looked up without another test.
    const bool is_free = check_show_free_btn();
    // The count is written before the button shows.
    if (is_free)
        btn_free_->set_info(equipment_card_info_manager::getInstance().get_count(
            logic::equipment::equipment_card::paying_card(row().grade_type, static_cast<unsigned>(equipment_type_))));
    // Set in both cases, so the button disappears again once the last card is spent.
    btn_free_->set_visible(is_free);
    return true;
}

// Every row of this class asks with the common question; the table's ask value is not consulted.
void card_pick_contents::onClickFree() {
    if (!enable_click()) return;
    confirm(lang_text(lang_enum::EQUIPMENT_CARD_USE_CONFIRM), {this, &card_pick_contents::onPickFree});
}

void card_pick_contents::onPickFree() {
    // Checked after the confirmation, so a bag that filled up in the meantime stops the pick
    // before the card is used.
    if (stat_obj_manager::getInstance().check_inventory_max(true)) return;
    packbound::ui::pick_equipment_with_card(row().grade_type, static_cast<unsigned>(equipment_type_), true);
}

void card_pick_contents::on_dispose() {
    // The row's pictures go with its texts: its frame, the showcase's frame and the badges.
    std::vector<engine::image*> pictures;
    // Gathered before any is disposed of, for the same reason as in pick_contents::on_dispose():
    // the child list should not change while it is being walked.
    for (const auto& child : children())
        if (auto* const picture = dynamic_cast<engine::image*>(child.get())) pictures.push_back(picture);
    for (engine::image* const picture : pictures) picture->dispose();
    txt_name_ = kit::clear(txt_name_);
    txt_desc_ = kit::clear(txt_desc_);
    showcase_ = kit::clear(showcase_);
    btn_free_ = kit::clear(btn_free_);
    equipment_type_ = -1;
    // The base's disposal follows the row's own, after the children held here have been cleared.
    row_contents_of::on_dispose();
}

// The template's members are defined in this source file, so other sources can link only against
// the field sets instantiated here. A new field set needs its own line, or its use ends in
// unresolved symbols.
template class pick_contents<paid_pick_fields>;
template class pick_contents<card_pick_fields>;

} // namespace packbound::contents::shop
