/*
 * Builds two item counters side by side and keeps them current between `add_event` and
 * `remove_event`. A count change announced by the item manager reaches `on_count`, which passes on
 * the two indexes shown here and ignores the rest.
 */
#include "game/contents/blacksmith/reinforcement_stone/list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"

namespace packbound::contents::blacksmith {
namespace {

constexpr theme::text_style ITEM_COUNT_STYLE = theme::BODY_LIGHT.sized(20);
/// How far apart the two counters stand.
constexpr double ITEM_PITCH = 110;
// Where each item's icon lies in its slot.
constexpr engine::point SAFE_ICON_PLACE{7, 9};
constexpr engine::point PROB_ICON_PLACE{3, 20};
constexpr int ITEM_SAFE = obj::item_enum::TYPE_REINFORCEMENT_SAFE;
constexpr int ITEM_PROB_ADD = obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;

} // namespace

namespace reinforcement_stone {

item::item(const engine::texture_atlas* in_atlas, int in_index) : type_(in_index) {
    // The choice has two ways only: whatever is not ITEM_SAFE gets the probability tab here and
    // the probability icon's place below. A third item would need a branch in both.
    const int tab = in_index == ITEM_SAFE ? blacksmith_shop_arg::TAB_SAFE : blacksmith_shop_arg::TAB_PROB_ADD;
    btn_ = ui_util::init_btn(this, in_atlas, "slot_reinforcement", "",
                             {this,
                              [tab] {
                                  play_click();
                                  popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_SHOP, {tab});
                              }},
                             0, 0, true);
    const engine::point place = in_index == ITEM_SAFE ? SAFE_ICON_PLACE : PROB_ICON_PLACE;
    // The icon at its own size, at its item's place in the slot.
    pic_ = add_child(engine::make<user_pic>());
    pic_->set_position(place.x, place.y);
    // The icon is added after the button and lies over it, so it must let touches through.
    pic_->set_touchable(false);
    // An index without a row in the table leaves the slot without an icon; the counter is built
    // all the same.
    if (const auto* row = obj::item_table::getInstance().get_data_using_index(in_index))
        pic_->set_pic_using_url({}, row->icon_file_path);
    txt_ = kit::add_text(this, COUNTER_COUNT_BOX, "", ITEM_COUNT_STYLE, text_align_enum::RIGHT);
}

void item::refresh() { txt_->set_text(std::to_string(obj::item_manager::getInstance().get_count(type_))); }

void item::on_dispose() {
    // The button and the count, then the icon, which cancels a load still on its way.
    btn_.dispose_and_reset();
    txt_.dispose_and_reset();
    pic_.dispose_and_reset();
    type_ = -1;
    engine::sprite::on_dispose();
}

list::list(const engine::texture_atlas* in_atlas) {
    for (const int index : {ITEM_SAFE, ITEM_PROB_ADD}) {
        engine::ref<item> counter = engine::make<item>(in_atlas, index);
        // The safe item stands at x 0, the probability item at 110.
        counter->set_position(static_cast<double>(item_vec_.size()) * ITEM_PITCH, 0);
        item_vec_.emplace_back(add_child(std::move(counter)));
    }
}

bool list::add_event() {
    // The exchange reads the old flag and sets it in one step, so a repeated call adds no second
    // listener.
    if (std::exchange(did_add_event_, true)) return false;
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this, &list::on_count);
    return true;
}

bool list::remove_event() {
    // Clearing the flag lets a later `add_event` register again.
    if (!std::exchange(did_add_event_, false)) return false;
    obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this);
    return true;
}

// The announced count is left unused, since `item::refresh` asks the manager for the current one.
void list::on_count(int in_index, int) {
    if (in_index == ITEM_SAFE || in_index == ITEM_PROB_ADD) refresh_using_type(in_index);
}

} // namespace reinforcement_stone

} // namespace packbound::contents::blacksmith
