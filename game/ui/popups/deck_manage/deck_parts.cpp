#include "game/ui/popups/deck_manage/deck_parts.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/log/log.h"
#include "game/ui/popups/deck_manage/deck_rows.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_manage {
namespace {

namespace deck_enum = logic::deck::deck_enum;
using logic::deck::deck_manager;
using logic::deck::info::deck_info_manager;

// On the panel "bg", whose list ground runs from 188 to 884.
constexpr engine::rect TITLE{36, 132, 168, 48};
constexpr engine::rect DESC{212, 132, 472, 48};
constexpr engine::point SUB_TABS{36, 196};
constexpr double LIST_LEFT = 36;
constexpr double LIST_WIDTH = 648;
constexpr double LIST_BOTTOM = 876;
constexpr double SHOP_LIST_TOP = 196;
constexpr double INVENTORY_LIST_TOP = 264;
constexpr double SHOP_ROW_GAP = 7;
constexpr double INVENTORY_ROW_GAP = 1;
constexpr double SUB_TAB_STEP = 160;
/// Row sprites that both lists recycle as they scroll.
constexpr int POOL_ROWS = 5;
/// A list of this length or more is left in the order of the decks' indices.
constexpr int UNSORTED_FROM = 50;

int sub_tab_of(int in_deck_type) {
    const bool is_tool = in_deck_type == deck_enum::TYPE_HAMMER || in_deck_type == deck_enum::TYPE_SHORT_SWORD;
    return is_tool ? deck_enum::TYPE_EQUIPMENT : in_deck_type;
}

/// The share of placed cards, then the share with those at hand.
std::pair<double, double> fullness(const logic::deck::data::deck_data* in_deck) {
    const deck_manager& decks = deck_manager::getInstance();
    return {decks.get_progress_ratio_using_data(in_deck, false), decks.get_progress_ratio_using_data(in_deck, true)};
}

/// A part's list on the panel's list ground, from that top down, made where the part stands.
template <class Row, class List>
List* add_deck_list(engine::sprite* in_part, const engine::texture_atlas* in_atlas, double in_top, double in_row_height,
                    double in_gap) {
    return add_list_in_place<Row, List>(
        in_part, {LIST_LEFT, in_top, LIST_WIDTH, LIST_BOTTOM - in_top},
        {.item_height = in_row_height, .gap_v = in_gap, .pool_lines = POOL_ROWS, .starts_scrolling = false}, in_atlas);
}

/// The owned decks' list of a list owner, once made.
inventory::list::list* owned_decks(list_obj* in_owner) { return static_cast<inventory::list::list*>(in_owner); }

} // namespace

void deck_part_abstract::init_text(int in_title_id, int in_desc_id) {
    txt_title_ = kit::add_text(this, TITLE, lang_text(in_title_id), theme::HEADING.sized(theme::SIZE_TAB),
                               text_align_enum::LEFT);
    txt_desc_ = kit::add_text(this, DESC, lang_text(in_desc_id), theme::CAPTION, text_align_enum::RIGHT);
}

void deck_part_abstract::on_dispose() {
    remove_event();
    txt_title_ = kit::clear(txt_title_.get());
    txt_desc_ = kit::clear(txt_desc_.get());
    list_part::on_dispose();
}

bool deck_part_abstract::reset() {
    make_list(-1);
    return true;
}

void deck_shop::init() { init_text(lang_enum::DECK_BUY, lang_enum::DECK_BUY_DESC); }

bool deck_shop::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_deck_list<shop::list::item, shop::list::list>(this, atlas_.get(), SHOP_LIST_TOP,
                                                                  shop::list::ROW_HEIGHT, SHOP_ROW_GAP);
    return true;
}

bool deck_shop::make_list(int) {
    auto* const decks = static_cast<shop::list::list*>(list_obj_.get());
    return decks && decks->make(atlas_.get(), {});
}

bool shop::list::list::make(const engine::texture_atlas* in_atlas, const std::any& /*in_data*/) {
    // The list keeps its offset and empties before the offer is gathered.
    make_list_gathered([] { return deck_manager::getInstance().get_shop_item_vec(); }, true, in_atlas);
    return true;
}

bool deck_shop::show() {
    deck_part_abstract::show();
    deck_manager::getInstance().reset_shop_new();
    return true;
}

void deck_inventory::init() {
    init_text(lang_enum::DECK_INVEN, lang_enum::DECK_INVEN_DESC);
    engine::texture* const face = atlas_->get_texture("sub_tab_btn");
    sub_tab_list_ = add_child(engine::make<sub_tab_list>(SUB_TAB_STEP));
    sub_tab_list_->set_position(SUB_TABS.x, SUB_TABS.y);
    for (const auto& [type, caption] : {std::pair{deck_enum::TYPE_BOSS, lang_enum::DECK_BOSS},
                                        {deck_enum::TYPE_PET, lang_enum::PET},
                                        {deck_enum::TYPE_EQUIPMENT, lang_enum::TXT_EQUIPMENT},
                                        {deck_enum::TYPE_ITEM, lang_enum::ITEM_GOODS}})
        sub_tab_list_->init_item(type, face, lang_text(caption));
}

bool deck_inventory::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_deck_list<inventory::list::item, inventory::list::list>(
        this, atlas_.get(), INVENTORY_LIST_TOP, inventory::list::ROW_HEIGHT, INVENTORY_ROW_GAP);
    return true;
}

bool deck_inventory::add_event() {
    if (!deck_part_abstract::add_event()) return false;
    deck_manager::getInstance().add_event_listener(deck_manager::EVENT_EQUIP_CARD, this, [this] {
        if (list_obj_) owned_decks(list_obj_.get())->refresh();
    });
    deck_manager::getInstance().add_event_listener(deck_manager::EVENT_RECEIVE_REWARD, this, [this] { reset(); });
    sub_tab_list_->add_event_listener(tab_enum::EVENT_SELECT, this, [this](int in_type) { make_list(in_type); });
    return true;
}

bool deck_inventory::remove_event() {
    // Only what was heard is let go, once: a hide and the disposal after it do not both unhear the decks.
    if (!deck_part_abstract::remove_event()) return false;
    deck_manager::getInstance().remove_event_listeners(this);
    sub_tab_list_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    return true;
}

bool deck_inventory::reset() {
    // The bar's selection sends its event even for the tab already chosen, and the list follows that event.
    const int chosen = sub_tab_list_->select_type();
    return sub_tab_list_->reset(chosen >= 0 ? chosen : deck_enum::TYPE_BOSS);
}

bool inventory::list::list::refresh_using_deck_index(int in_deck_index) {
    const auto& rows = records();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [in_deck_index](const logic::deck::data::deck_data* in_row) {
            return in_row->index() == in_deck_index;
        });
    row_layer* const row = found == rows.end() ? nullptr : shown_row(static_cast<int>(found - rows.begin()));
    if (!row) return false;
    row->refresh();
    return true;
}

bool deck_inventory::show() {
    deck_part_abstract::show();
    deck_manager::getInstance().reset_inventory_new();
    return true;
}

bool deck_inventory::make_list(int in_type) {
    return list_obj_ && owned_decks(list_obj_.get())->make(atlas_.get(), in_type);
}

bool inventory::list::list::make(const engine::texture_atlas* in_atlas, int in_type) {
    // The list keeps its offset and empties before the owned decks are walked.
    make_list_gathered(
        [in_type] {
            const deck_info_manager& owned = deck_info_manager::getInstance();
            std::vector<const logic::deck::data::deck_data*> rows;
            for (const auto& [index, info] : owned.dic()) {
                const logic::deck::data::deck_data* const deck =
                    logic::deck::data::local_data::getInstance().get_data_using_index(index);
                if (deck && !info.did_receive_reward && !owned.is_complete(index) &&
                    sub_tab_of(deck->type()) == in_type)
                    rows.push_back(deck);
            }
            if (std::ssize(rows) < UNSORTED_FROM) {
                // Timed in debug builds: a large collection makes this the slow step of opening the list.
                logic::log::log_game_speed& stopwatch = logic::log::log_game_speed::getInstance();
                stopwatch.start("sort");
                std::stable_sort(
                    rows.begin(), rows.end(),
                    [](const logic::deck::data::deck_data* in_first, const logic::deck::data::deck_data* in_second) {
                        return fullness(in_first) > fullness(in_second);
                    });
                stopwatch.end("sort");
            }
            return rows;
        },
        true, in_atlas);
    return true;
}

} // namespace packbound::ui::popups::deck_manage
