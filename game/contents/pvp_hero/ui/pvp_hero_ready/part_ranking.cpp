/*
 * Draws the duel ranking as a fixed row for the player's own record and a recycled, scrolling list
 * of the others. A reset asks for the ranks from 1 on; answers arrive as pvp_hero_manager events
 * that fill ranking_ and rebuild the list, and scrolling near its end asks for the ranks that
 * follow. Names come by an event of their own, which only redraws the rows. List rows point into
 * ranking_'s records, while the look inside a row works on its own copy. The duel button reserves
 * an opponent in the manager before it sends the entry event.
 */
#include <algorithm>
#include <cmath>

#include "game/common_lib/font/font_finder.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/contents/pvp_hero/ui/pvp_hero_popups.h"
#include "game/contents/pvp_hero/ui/pvp_hero_ready/parts.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {
namespace {

using packbound::logic::pvp_hero::pvp_hero_connect_manager;
using packbound::logic::pvp_hero::pvp_hero_manager;

// The duel's own words, which stand as they are in every language.
constexpr const char* TXT_RANK = "{0}위";
constexpr const char* TXT_WIN = "{0}승";
constexpr const char* TXT_LOSE = "{0}패";
constexpr const char* TXT_RATIO = "({0}%)";
constexpr const char* TXT_ASK_VIEW = "{0}님의\n세팅을 보시겠습니까?";
constexpr const char* TXT_VIEW = "보기";
constexpr const char* TXT_ASK_DUEL = "{0}님과\n결투해 보시겠습니까?";
constexpr const char* TXT_DUEL_NOTE = "*'{0}'님과의 대결은\n전적에 포함되지 않습니다.";
constexpr const char* TXT_DUEL = "대결하기";

constexpr theme::color ME_COLOR = duel_text::CYAN;
constexpr theme::color OTHER_COLOR = duel_text::RED;
constexpr double ROW_WIDTH = 578;
constexpr double ROW_HEIGHT = 72;
constexpr double ROW_GAP = 4;
// A row and its gap take 76 of the list's 590 in height, so at most nine rows can be even partly
// in view at one scroll position. Count again when ROW_HEIGHT, ROW_GAP or LIST_BOX changes.
constexpr int POOL_ROWS = 9;
constexpr double TEXT_SIZE = 18;
// A look fills its row.
constexpr double LOOK_WIDTH = 578;
constexpr double LOOK_HEIGHT = 72;
// The row's texts from its left end, at the widths the duel gives them, and its buttons at its right end.
constexpr double RANK_X = 0;
constexpr double RANK_WIDTH = 77;
constexpr double NAME_X = 81;
constexpr double NAME_WIDTH = 131;
constexpr double WIN_X = 212;
constexpr double WIN_WIDTH = 81;
constexpr double SLASH_X = 293;
constexpr double SLASH_WIDTH = 10;
constexpr double LOSE_X = 303;
constexpr double LOSE_WIDTH = 79;
constexpr double RATIO_X = 382;
constexpr double RATIO_WIDTH = 75;
// The view button stands right of the ratio's box, the duel button at the row's right end.
constexpr double VIEW_X = RATIO_X + RATIO_WIDTH;
// The plate spans 175 to 849 from top to bottom. The player's own row takes 180 to 252 and the
// list 255 to 845, so a taller row would run into the list.
constexpr engine::rect LAYER_BOX{14, 175, 589, 674};
constexpr engine::point ME_PLACE{20, 180};
constexpr engine::rect LIST_BOX{20, 255, 582, 590};
// The next page is asked for when this few rows are left below the top one in view.
constexpr int PAGE_AHEAD = 10;

const std::string& own_uid() { return packbound::logic::user::user_data::getInstance().uid(); }

/// The share of wins, as a whole percentage; empty without a duel.
std::string ratio_text(const ranking_data& in_record) {
    const int total = in_record.win + in_record.lose;
    // Also keeps the division below from meeting a zero total.
    if (total == 0) return "";
    // Rounded down, so 100 stands only for a record without a loss: 2 wins and 1 loss give 66, and
    // 199 wins and 1 loss give 99, not 100.
    const int ratio = in_record.lose == 0  ? 100
                      : in_record.win == 0 ? 0
                                           : engine::to_int(std::floor(100.0 * in_record.win / total));
    return fill_text(TXT_RATIO, std::clamp(ratio, 0, 100));
}

} // namespace

// Builds the row with stand-by texts, a dash for the rank and zeros for the record, which hold
// until the first set_info. Every text shares one y and the full row height and is centred
// vertically, so only x and width set them apart.
ranking_item_abstract::ranking_item_abstract(engine::texture_atlas* in_atlas, theme::color in_color) {
    img_bg_ = ui_util::init_img(this, in_atlas, "ranking/list");
    const auto add = [this, in_color](double in_x, double in_width, std::string_view in_text,
                                      text_align_enum in_align) {
        engine::text_field* const txt =
            ui_util::init_text(this, in_x, 0, in_width, LOOK_HEIGHT, TEXT_SIZE, in_color,
                               font_finder::string_font_vexel(), in_align, text_align_enum::CENTER);
        txt->set_text(in_text);
        return txt;
    };
    txt_rank_ = add(RANK_X, RANK_WIDTH, fill_text(TXT_RANK, "-"), text_align_enum::RIGHT);
    txt_name_ = add(NAME_X, NAME_WIDTH, "", text_align_enum::LEFT);
    txt_win_ = add(WIN_X, WIN_WIDTH, fill_text(TXT_WIN, 0), text_align_enum::RIGHT);
    txt_slash_ = add(SLASH_X, SLASH_WIDTH, "/", text_align_enum::CENTER);
    txt_lose_ = add(LOSE_X, LOSE_WIDTH, fill_text(TXT_LOSE, 0), text_align_enum::LEFT);
    txt_ratio_ = add(RATIO_X, RATIO_WIDTH, "(0%)", text_align_enum::LEFT);
    // The press lands in the derived row's own handler: the player's row opens the loadout popup,
    // another player's row asks first.
    btn_inventory_ = ui_util::init_btn(this, in_atlas, "ranking/btn_inventory", "",
                                       {this, &ranking_item_abstract::onClickInventory}, 0, 0, true);
    if (btn_inventory_) btn_inventory_->set_position(VIEW_X, (LOOK_HEIGHT - btn_inventory_->height()) / 2);
}

void ranking_item_abstract::on_dispose() {
    img_bg_ = kit::clear(img_bg_);
    btn_inventory_ = kit::clear(btn_inventory_);
    // Lets a derived row drop the buttons it added itself, while the sprite still stands;
    // ranking_item_normal gives up its duel button here.
    clear_own_buttons();
    for (engine::ref<engine::text_field>* const text :
         {&txt_rank_, &txt_name_, &txt_win_, &txt_slash_, &txt_lose_, &txt_ratio_})
        *text = ui_util::clear_text(*text);
    sprite::on_dispose();
}

// Takes a copy of the record, so the press handlers don't depend on the caller's data staying
// where it is. Null changes nothing and returns false, which leaves the former texts standing.
bool ranking_item_abstract::set_info(const ranking_data* in_record) {
    if (!in_record) return false;
    record_ = *in_record;
    // Rank 0 means no rank yet and reads as a dash.
    txt_rank_->set_text(fill_text(TXT_RANK, record_->rank == 0 ? "-" : std::to_string(record_->rank)));
    txt_name_->set_text(record_->name);
    txt_win_->set_text(fill_text(TXT_WIN, record_->win));
    txt_lose_->set_text(fill_text(TXT_LOSE, record_->lose));
    txt_ratio_->set_text(ratio_text(*record_));
    return true;
}

ranking_item_me::ranking_item_me(engine::texture_atlas* in_atlas) : ranking_item_abstract(in_atlas, ME_COLOR) {}

// Needs no record, since it opens the same loadout popup as the ready panel's inventory button.
void ranking_item_me::onClickInventory() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE_PVP);
}

ranking_item_normal::ranking_item_normal(engine::texture_atlas* in_atlas)
    : ranking_item_abstract(in_atlas, OTHER_COLOR) {
    // Another player may be challenged only by one who could enter when the row was made.
    if (!pvp_hero_manager::getInstance().is_enable_enter()) return;
    btn_battle_ = ui_util::init_btn(this, in_atlas, "ranking/btn_battle", "",
                                    {this, &ranking_item_normal::onClickBattle}, 0, 0, true);
    if (btn_battle_)
        btn_battle_->set_position(LOOK_WIDTH - btn_battle_->width(), (LOOK_HEIGHT - btn_battle_->height()) / 2);
}

void ranking_item_normal::clear_own_buttons() { btn_battle_ = kit::clear(btn_battle_); }

// Asks before it fetches the player's setup. The confirm button carries its own word in place of
// the popup's default, and the close button is the way to decline, as it calls nothing.
void ranking_item_normal::onClickInventory() {
    if (!record_) return;
    play_click();
    const ranking_data player = *record_;
    pvp_hero_manager::getInstance().show_common_popup(fill_text(TXT_ASK_VIEW, player.name), "", true,
                                                      {{pvp_hero_common_popup::BTN_CONFIRM,
                                                        {this,
                                                         [this] {
                                                             // Runs on the confirm press, some time after the
                                                             // question was put, so the record is tested again.
                                                             if (record_)
                                                                 pvp_hero_connect_manager::getInstance().user_info_get(
                                                                     record_->uid(), record_->db_idx());
                                                         }},
                                                        TXT_VIEW}});
}

// Offers a duel outside the counted record, as the red note tells the player. Nothing is reserved
// until the confirm button is pressed, so closing the question leaves the manager untouched.
void ranking_item_normal::onClickBattle() {
    if (!record_) return;
    play_click();
    const ranking_data& player = *record_;
    pvp_hero_manager::getInstance().show_common_popup(
        fill_text(TXT_ASK_DUEL, player.name), fill_text(TXT_DUEL_NOTE, player.name), true,
        {{pvp_hero_common_popup::BTN_CONFIRM,
          {this,
           [this] {
               if (!record_) return;
               pvp_hero_manager& duel = pvp_hero_manager::getInstance();
               // Both halves of the reservation are written before the event goes out, so that
               // whoever handles the entry finds the opponent already named. The ready panel sends
               // the same event after clearing the reservation, and that is what tells a chosen
               // duel from an ordinary match.
               duel.match_reserved_enemy_uid = record_->uid();
               duel.match_reserved_enemy_db_idx = record_->db_idx();
               game_manager::getInstance().dispatch_event(game_enum::EVENT_PVP_HERO_ENTER_CHECK);
           }},
          TXT_DUEL}});
}

namespace part_ranking::list {

// The row factory reads atlas_ when a row is made, not when the list is built, so make has to set
// atlas_ before it gathers any rows.
list::list(const engine::rect& in_box, engine::container* in_part)
    : list_view(
          in_box,
          {.item_width = ROW_WIDTH,
           .item_height = ROW_HEIGHT,
           .gap_v = ROW_GAP,
           .pool_lines = POOL_ROWS,
           .starts_scrolling = false},
          [this]() -> engine::ref<row_layer> { return engine::make<item>(atlas_.get()); }, in_part) {}

// Rebuilds the rows from in_records; null gives an empty list. The rows keep pointers into that
// vector, not copies, so once its records have moved the list must be made again. The result tells
// whether there were records at all, not rows: a vector holding only the player's own record
// returns true and shows none.
bool list::make(engine::texture_atlas* in_atlas, const std::vector<ranking_data>* in_records) {
    atlas_ = in_atlas;
    // The records are walked once the list stands cleared, where it was.
    make_list_gathered(
        [in_records] {
            std::vector<const ranking_data*> others;
            if (in_records)
                for (const ranking_data& record : *in_records)
                    if (record.uid() != own_uid()) others.push_back(&record);
            return others;
        },
        true, in_atlas);
    return in_records && !in_records->empty();
}

item::item(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

void item::init() {
    list_row::init();
    layer_ = add_child(engine::make<engine::sprite>());
    look_ = layer_->add_child(engine::make<ranking_item_normal>(atlas_));
}

// Keeps only the pointer; the copy is made by the look in refresh. Null leaves the former record
// in place.
bool item::set_info(const ranking_data* in_record) {
    if (!in_record) return false;
    record_ = in_record;
    return true;
}

// The record is taken up first, even when nothing is drawn, so a row passed over during a strong
// automatic move already holds the right record for its next refresh. After clear there is no
// look, and drawing is skipped as well.
void item::refresh() {
    set_info(info());
    if (is_strong_auto_move() || !record_ || !look_) return;
    look_->set_info(record_);
}

void item::clear() {
    remove_from_parent();
    // The look is disposed of and then nulled, so that a second call, such as the one from
    // on_dispose, doesn't dispose of it twice.
    if (look_) look_->dispose();
    look_ = nullptr;
    record_ = nullptr;
}

void item::on_dispose() {
    // Off the list first, then its look and its record, as a cleared row goes.
    clear();
    list_row::on_dispose();
}

} // namespace part_ranking::list

namespace part_ranking {
namespace {
/// The ranking's view, which the panel's list object is.
list::list* view_of(list_obj* in_list) { return static_cast<list::list*>(in_list); }
} // namespace

part_ranking::part_ranking(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {
    img_layer_ = add_layer(this, in_atlas, LAYER_BOX);
    me_ = add_child(engine::make<ranking_item_me>(in_atlas));
    me_->set_position(ME_PLACE.x, ME_PLACE.y);
}

void part_ranking::on_dispose() {
    img_layer_ = kit::clear(img_layer_);
    me_ = kit::clear(me_);
    ranking_ = {};
    part_abstract::on_dispose();
}

// Makes the list once. A second call returns false before it touches anything, so the paging
// listener isn't added twice.
bool part_ranking::init_list() {
    if (list_obj_) return false;
    list_obj_ = engine::make<list::list>(LIST_BOX, this);
    // The list object passes on its list's recycled bottom rows, which page in the next ranks.
    list_obj_->add_event_listener(::packbound::ui::vexel::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE, this,
                                  &part_ranking::onAddBtmItem);
    return true;
}

// Goes on only if the base agrees, which keeps these listeners paired with remove_event.
bool part_ranking::add_event() {
    if (!part_abstract::add_event()) return false;
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    duel.add_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this, &part_ranking::onRefreshRecord);
    duel.add_event_listener(pvp_hero_manager::EVENT_RANKING_ADD, this, &part_ranking::onRankingAdd);
    duel.add_event_listener(pvp_hero_manager::EVENT_RANKING_USERS_NAME_SET, this, &part_ranking::onRankingUsersNameSet);
    duel.add_event_listener(pvp_hero_manager::EVENT_ENEMY_SET_COMPLETE, this, &part_ranking::onEnemySetComplete);
    return true;
}

bool part_ranking::remove_event() {
    if (!part_abstract::remove_event()) return false;
    // Drops all of this panel's listeners on the manager at once, so a listener added above needs
    // no line of its own here.
    pvp_hero_manager::getInstance().remove_event_listeners(this);
    return true;
}

// The paging state is reset before rank 1 is asked for. The player's own row doesn't wait for the
// answer, as it is drawn from local data.
bool part_ranking::reset() {
    if (!part_abstract::reset()) return false;
    pvp_hero_connect_manager& requests = pvp_hero_connect_manager::getInstance();
    requests.ranking_packet_reset();
    requests.ranking_get(1);
    refresh_me();
    return true;
}

// The player's record comes from the current full set, not from the ranking's answers, so it shows
// even when the player is on no fetched page. Without a current set the row keeps what it had.
void part_ranking::refresh_me() {
    if (const auto* const set =
            packbound::logic::dress::full_set::full_set_manager::getInstance().current_full_set_info())
        me_->set_info(&set->pvp_data().pvp_ranking_data());
}

void part_ranking::onRefreshRecord(const std::string& in_uid) {
    // The event carries the uid whose record changed. The empty test keeps an unnamed change from
    // matching an own uid that is still empty.
    if (!in_uid.empty() && in_uid == own_uid()) refresh_me();
}

void part_ranking::onRankingAdd(const std::vector<std::string>& in_array) {
    // The list is rebuilt only when ranking_ reports that it took the data in. This needs
    // init_list to have run, since the list is used without a test.
    if (ranking_.set_info_from_server(&in_array)) show_records();
}

void part_ranking::onRankingUsersNameSet(const std::vector<std::string>& in_array) {
    // The names are written into the records the rows point at, but each look shows a copy, so a
    // refresh is needed to bring them on screen. The rows themselves stay, and no rebuild is
    // needed.
    if (ranking_.set_name_from_server(&in_array)) view_of(list_obj_.get())->refresh();
}

void part_ranking::onEnemySetComplete() { pvp_hero_manager::getInstance().show_character_detail(false); }

// Asks for the next ranks as the end nears. With 30 records, a top index of 19 gives 29 and
// returns, while 20 gives 30 and goes on; if the last rank is 30, the request starts at 31.
void part_ranking::onAddBtmItem(int in_current_top_index, int) {
    if (in_current_top_index + PAGE_AHEAD < ranking_.size()) return;
    // Without a ranked record there is no rank to continue from; the first page is reset's to ask
    // for.
    if (ranking_.last_rank() < 1) return;
    pvp_hero_connect_manager::getInstance().ranking_get(ranking_.last_rank() + 1);
}

// Hands over ranking_'s own vector by address, which is how names set in it later reach the rows.
void part_ranking::show_records() { view_of(list_obj_.get())->make(atlas_.get(), &ranking_.item_vec()); }

} // namespace part_ranking

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
