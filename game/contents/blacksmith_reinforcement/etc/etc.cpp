/*
 * Shows an attempt's cost, its chance in words and whether each of the two optional items is used.
 * A tap on an item slot flips its check and dispatches an event, which the panel passes on as its
 * own; the text lines change only through refresh_safe and refresh_add, which also set the slot's
 * check. A tap on a slot whose item has run out opens the shop instead. The counts follow the item
 * manager between add_event and remove_event, and reset returns the whole panel to its state
 * without pieces.
 */
#include "game/contents/blacksmith_reinforcement/etc/etc.h"
#include "engine/vexel/movie_clip.h"

namespace packbound::contents::blacksmith_reinforcement {

using namespace parts;

namespace {

/// An item's line and its slot's switch; both items' lines work alike.
void refresh_item_line(engine::text_field& in_line, item_slot& in_slot, int in_text_id, bool in_is_use) {
    in_line.set_text(lang_text(in_text_id, lang_text(in_is_use ? lang_enum::USE : lang_enum::UNUSE)));
    in_line.set_color(in_is_use ? etc::TXT_COLOR_ITEM_USE : etc::TXT_COLOR_ITEM_NOT_USE);
    // is_check dispatches no event, so setting the slot from here cannot set off another refresh.
    in_slot.is_check(in_is_use);
}

} // namespace

etc::etc(const engine::texture_atlas* in_atlas) {
    engine::rect room = ETC_BOX.grown(-theme::GRID);
    // Wide enough for two slots and one gap: the safe item's slot goes to its left end and the
    // other to its right end, which leaves exactly theme::GAP between them.
    engine::rect items = kit::take_right(room, 2 * ITEM_SLOT_SIZE + theme::GAP);
    const theme::text_style line = theme::BODY_LIGHT.sized(ITEM_LINE_SIZE);
    // Worked out before the first line is cut from room, so that all four lines get a quarter of
    // the full height.
    const double line_height = room.height / 4;
    const auto add_line = [&](theme::color in_color) {
        return kit::add_text(this, kit::take_top(room, line_height, 0), "", line.colored(in_color),
                             text_align_enum::LEFT);
    };
    // The lines are cut from the top one after another, so the order of these calls is their order
    // on the panel.
    txt_gold_ = add_line(COLOR_GOLD);
    txt_prob_ = add_line(COLOR_ACTION);
    txt_item_safe_ = add_line(TXT_COLOR_ITEM_NOT_USE);
    txt_item_add_ = add_line(TXT_COLOR_ITEM_NOT_USE);
    const double top = items.y + (items.height - ITEM_SLOT_SIZE) / 2;
    slot_safe_ = add_child(engine::make<item_slot>(in_atlas, obj::item_enum::TYPE_REINFORCEMENT_SAFE));
    slot_safe_->set_position(items.x, top);
    slot_safe_->add_event_listener(item_slot::EVENT_REFRESH, this,
                                   [this](bool in_is_check) { dispatch_event(EVENT_ITEM_SAFE_REFRESH, in_is_check); });
    slot_add_ = add_child(engine::make<item_slot>(in_atlas, obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD));
    slot_add_->set_position(items.right() - ITEM_SLOT_SIZE, top);
    slot_add_->add_event_listener(item_slot::EVENT_REFRESH, this,
                                  [this](bool in_is_check) { dispatch_event(EVENT_ITEM_ADD_REFRESH, in_is_check); });
    // The gold line waits for the first reset.
    refresh_safe(false);
    refresh_add(false);
    set_prob(nullptr, nullptr, false);
}

void etc::on_dispose() {
    // This has to come first: the manager's listener uses both slots, which are freed below.
    remove_event();
    txt_gold_.dispose_and_reset();
    txt_prob_.dispose_and_reset();
    txt_item_safe_.dispose_and_reset();
    txt_item_add_.dispose_and_reset();
    slot_safe_.dispose_and_reset();
    slot_add_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool etc::add_event() {
    // exchange gives back the old flag: the first call sees false and goes on, a second sees true
    // and returns false without adding another listener.
    if (std::exchange(did_add_event_, true)) return false;
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this,
                                                        [this](int in_index, int) {
                                                            // Only the slot of the item that changed is
                                                            // refreshed; it reads the new count from the manager
                                                            // itself.
                                                            if (in_index == obj::item_enum::TYPE_REINFORCEMENT_SAFE)
                                                                slot_safe_->refresh_count();
                                                            if (in_index == obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD)
                                                                slot_add_->refresh_count();
                                                        });
    return true;
}

bool etc::remove_event() {
    // Without a listener in place this does nothing and returns false, so on_dispose can call it
    // whether or not add_event ever ran.
    if (!std::exchange(did_add_event_, false)) return false;
    obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this);
    return true;
}

// The count stays blank until the first refresh_count, which the panel's reset calls.
item_slot::item_slot(const engine::texture_atlas* in_atlas, int in_item_index) : item_index_(in_item_index) {
    // At its own origin; the panel places it.
    constexpr engine::rect box{0, 0, ITEM_SLOT_SIZE, ITEM_SLOT_SIZE};
    // The background holds both frames, stands on the first and takes the touch.
    img_slot_ = add_child(engine::make<engine::movie_clip>(
        std::vector<engine::texture*>{in_atlas->get_texture("slot_sub"), in_atlas->get_texture("slot_sub_on")}, 0));
    // The clip's two frames stand for unchecked (0) and checked (1), so it must not play; is_check
    // picks the frame.
    img_slot_->stop();
    kit::on_tap(img_slot_, {this, [this] {
                                // With none left the tap opens the shop on this item's tab and
                                // returns, so neither the check changes nor an event goes out.
                                if (obj::item_manager::getInstance().get_count(item_index_) <= 0) {
                                    const int tab = item_index_ == obj::item_enum::TYPE_REINFORCEMENT_SAFE
                                                        ? blacksmith_shop_arg::TAB_SAFE
                                                        : blacksmith_shop_arg::TAB_PROB_ADD;
                                    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_SHOP, {tab});
                                    return;
                                }
                                // Flipped before the dispatch, so listeners receive the new state.
                                is_check(!is_check_);
                                dispatch_event(EVENT_REFRESH, is_check_);
                            }});
    pic_ = kit::add_pic(this, kit::centered(box, ITEM_PIC_SIZE.x, ITEM_PIC_SIZE.y));
    // The picture lies over the background, which has to receive the tap.
    pic_->set_touchable(false);
    // An item without a row in the table leaves the picture empty.
    if (const obj::item_data* const row = obj::item_table::getInstance().get_data_using_index(in_item_index))
        pic_->set_pic_using_url({}, row->icon_file_path);
    txt_count_ = kit::add_text(this, {box.x, box.y + 4, box.width - 8, 30}, "", theme::BODY_LIGHT.sized(20),
                               text_align_enum::RIGHT);
}

// A count of 3 shows "3" with the picture at full alpha; a count of 0 dims the picture and hides
// the number. The check is not touched here.
void item_slot::refresh_count() {
    const int count = obj::item_manager::getInstance().get_count(item_index_);
    if (count == 0) {
        pic_->set_alpha(EMPTY_ALPHA);
        txt_count_->set_visible(false);
        return;
    }
    pic_->set_alpha(1);
    txt_count_->set_text(std::to_string(count));
    txt_count_->set_visible(true);
}

void item_slot::is_check(bool in_is_check) {
    is_check_ = in_is_check;
    img_slot_->set_current_frame(in_is_check ? 1 : 0);
}

void etc::refresh_add(bool in_is_use) {
    refresh_item_line(*txt_item_add_, *slot_add_, lang_enum::REINFORCE_ADD_ITEM, in_is_use);
}
void etc::refresh_safe(bool in_is_use) {
    refresh_item_line(*txt_item_safe_, *slot_safe_, lang_enum::REINFORCE_SAFE_ITEM, in_is_use);
}

// Three cases: without a main piece the line shows its general caption, a cost below 1 hides it,
// and any other cost is shown with separators. Both visible cases switch the line on again,
// because an earlier call may have hidden it.
void etc::set_gold(const equipment_info* in_main) {
    if (!in_main) {
        txt_gold_->set_text(lang_text(lang_enum::REINFORCE_COST));
        txt_gold_->set_visible(true);
        return;
    }
    const double cost = reinforcement_manager::getInstance().get_cost(in_main);
    if (cost < 1) {
        txt_gold_->set_visible(false);
        return;
    }
    txt_gold_->set_text(lang_text(lang_enum::REINFORCE_GOLD, UserCurrency::thousandsSeperate(cost)));
    txt_gold_->set_visible(true);
}

// Turns a chance into words. For 0.5 the limits 0.15, 0.30 and 0.45 are passed over and 0.60 is
// the first above it, which gives REINFORCE_PROB_NORMAL. A chance equal to a limit belongs to the
// next band, so 0.15 is already REINFORCE_PROB_LOW, and 0.90 or more falls through to the last
// return. Zero or less gives the caption without a band.
std::string prob_words(double in_prob) {
    using namespace lang_enum;
    if (in_prob <= 0) return lang_text(REINFORCE_PROB);
    // The first limit above the chance wins, so the limits must stay in rising order.
    constexpr std::pair<double, int> BANDS[] = {{0.15, REINFORCE_PROB_VERY_LOW},    {0.30, REINFORCE_PROB_LOW},
                                                {0.45, REINFORCE_PROB_LITTLE_LOW},  {0.60, REINFORCE_PROB_NORMAL},
                                                {0.75, REINFORCE_PROB_LITTLE_HIGH}, {0.90, REINFORCE_PROB_HIGH}};
    for (const auto& [below, words] : BANDS) {
        if (in_prob < below) return lang_text(REINFORCE_PROB2, lang_text(words));
    }
    return lang_text(REINFORCE_PROB2, lang_text(REINFORCE_PROB_VERY_HIGH));
}

// Only the band is shown, so chances such as 0.31 and 0.44 read the same.
void etc::set_prob(const equipment_info* in_main, const equipment_info* in_sub, bool in_use_item_add) {
    txt_prob_->set_text(prob_words(reinforcement_manager::getInstance().get_prob(in_main, in_sub, in_use_item_add)));
}

// Only the display is put back: no item event is dispatched, so flags kept elsewhere, such as the
// control's, have to be cleared by their own reset.
void etc::reset() {
    set_gold(nullptr);
    set_prob(nullptr, nullptr, false);
    refresh_safe(false);
    refresh_add(false);
    slot_safe_->refresh_count();
    slot_add_->refresh_count();
}

} // namespace packbound::contents::blacksmith_reinforcement
