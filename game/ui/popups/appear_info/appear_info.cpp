/*
 * Builds a panel with a title, a header, a grid of rewards and a detail strip, and fills the grid
 * for the level and stage level in its argument. A selected cell reaches the strip through
 * EVENT_REWARD_DETAIL_SHOW: the listener that show registers hands the reward to info_detail,
 * which turns it into a title, a colour and a picture. A tap on the strip opens the detail popup
 * of the reward it was last given. init_contents has to run before show, which uses the title, the
 * list and the strip without checking them.
 */
#include "game/ui/popups/appear_info/appear_info.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"

namespace packbound::ui::popups::appear_info {

namespace {

using reward_enum = obj::reward_enum;
using logic::stage_data::stage_data_manager;

constexpr double TITLE_TOP = 22;
constexpr double HEADER_HEIGHT = 128;
constexpr double ICON_COLUMN_WIDTH = 132;
constexpr double ICON_SIZE = 88;
constexpr double GRID_WIDTH = 634;
constexpr double GRID_HEIGHT = 354;
constexpr engine::rect CELL_BOX{0, 0, 104, 104};
// Five cells of 104 with four gaps of 28 take 632, which just fits the 634 of GRID_WIDTH. A wider
// cell or gap, or a longer line, needs a wider grid.
constexpr list_layout LAYOUT{.item_width = CELL_BOX.width,
                             .item_height = CELL_BOX.height,
                             .line_length = 5,
                             .gap_h = 28,
                             .gap_v = 17,
                             .start_y = 12,
                             .starts_scrolling = false};
constexpr double DETAIL_HEIGHT = 128;
constexpr double DETAIL_SLOT_SIZE = 95;
constexpr theme::text_style DETAIL_TITLE_STYLE{theme::SIZE_BUTTON, theme::LIGHT};

} // namespace

namespace {

// A missing row gives nullopt and not an empty string, so that the caller can tell it from a name
// and leave the title alone.
template <class Table> std::optional<std::string> row_name(int in_index) {
    const auto* const row = Table::getInstance().get_data_using_index(in_index);
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

/// The detail's title, or nothing where the reward's row is missing and the title stays as it was.
std::optional<std::string> title_of(const obj::reward_data& in_reward) {
    switch (in_reward.type()) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_GOLD: return lang_text(lang_enum::TXT_GOLD);
    case reward_enum::TYPE_RUBY: return lang_text(lang_enum::TXT_RUBY);
    case reward_enum::TYPE_CARD: return row_name<logic::card::data::local_data>(in_reward.index());
    case reward_enum::TYPE_DECK: return row_name<logic::deck::data::local_data>(in_reward.index());
    case reward_enum::TYPE_SKILL: return row_name<logic::skill::data::local_data>(in_reward.index());
    case reward_enum::TYPE_EQUIPMENT: {
        // The piece's row holds no title for this panel, only the index of its base row, which has
        // the name. If either row is missing the result is nullopt.
        const auto* const piece =
            logic::equipment::data::local_data::getInstance().get_data_using_index(in_reward.index());
        if (!piece) return std::nullopt;
        return row_name<logic::equipment::base_data::local_data>(piece->base_index());
    }
    case reward_enum::TYPE_ITEM: {
        const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_reward.index());
        if (!item) return std::nullopt;
        // An item named Key with a value of 3 reads Keyx3.
        return fill_text("{0}x{1}", item->name(), in_reward.value());
    }
    case reward_enum::TYPE_STORY_NOTE: return lang_text(lang_enum::TXT_STORY_NOTE);
    // Kinds without a case above, TYPE_EQUIPMENT_CARD among them, take the reward manager's
    // general text.
    default:
        return obj::reward_manager::getInstance().str_reward(in_reward.type(), in_reward.index(), in_reward.value());
    }
}

/// The kinds of reward that the panel gives a title of their own.
bool has_presentation(int in_type) {
    constexpr int SHOWN[] = {reward_enum::TYPE_GOLD_BOX,       reward_enum::TYPE_RUBY,      reward_enum::TYPE_CARD,
                             reward_enum::TYPE_EQUIPMENT_CARD, reward_enum::TYPE_DECK,      reward_enum::TYPE_SKILL,
                             reward_enum::TYPE_GOLD,           reward_enum::TYPE_EQUIPMENT, reward_enum::TYPE_ITEM,
                             reward_enum::TYPE_STORY_NOTE};
    return std::find(std::begin(SHOWN), std::end(SHOWN), in_type) != std::end(SHOWN);
}

/// Cards of either kind show their own picture with no slot ground behind it.
bool has_slot_ground(const obj::reward_data& in_reward) {
    return in_reward.type() != reward_enum::TYPE_CARD && in_reward.type() != reward_enum::TYPE_EQUIPMENT_CARD;
}

theme::color color_of(const obj::reward_data& in_reward) {
    // Other kinds need LIGHT set as well: the title text is reused, and would otherwise keep the
    // grade colour of an equipment shown before.
    if (in_reward.type() != reward_enum::TYPE_EQUIPMENT) return theme::LIGHT;
    const auto* const piece = logic::equipment::data::local_data::getInstance().get_data_using_index(in_reward.index());
    return piece ? logic::equipment::equipment_enum::get_grade_color(piece->grade()) : theme::LIGHT;
}

} // namespace

void appear_info::init_contents() {
    // Raised before init_panel runs; the close button is added by add_panel_close further down,
    // after the header and the detail strip.
    builds_close_later_ = true;
    engine::rect room = init_panel({});
    // The title is a line of its own at the top of the panel, above the header.
    txt_title_ = kit::add_text(group_, {room.x, TITLE_TOP, room.width, room.y - TITLE_TOP}, {}, theme::HEADING);
    engine::rect header = kit::take_top(room, HEADER_HEIGHT);
    engine::rect icon = kit::take_left(header, ICON_COLUMN_WIDTH);
    txt_desc1_ = kit::add_text(group_, kit::row(header, 0, 2, 0), lang_text(lang_enum::APPEAR_INFO_DESC1), theme::BODY,
                               text_align_enum::LEFT);
    txt_desc2_ = kit::add_text(group_, kit::row(header, 1, 2, 0), lang_text(lang_enum::APPEAR_INFO_DESC2),
                               theme::CAPTION, text_align_enum::LEFT);
    // take_top cuts the picture's box off the column, so the caption added next gets what is left:
    // 128 less 88 is 40.
    img_icon_ = kit::add_icon(group_, kit::take_top(icon, ICON_SIZE, 0), atlas_->get_texture("menu_item"));
    txt_icon_ = kit::add_text(group_, icon, lang_text(lang_enum::APPEAR_INFO), theme::CAPTION);
    // The header and this strip are both cut from room before the list is made, because the grid
    // is centred in what remains.
    const engine::rect detail = kit::take_bottom(room, DETAIL_HEIGHT);
    info_detail_ = group_->add_child(engine::make<info_detail>(atlas_));
    info_detail_->set_position(detail.x, detail.y);
    add_panel_close();
    // A local copy lets the lambda capture the atlas alone and not the screen. It is a plain
    // pointer that owns nothing, so the atlas must live as long as the list may call make_row.
    engine::texture_atlas* const atlas = atlas_;
    const auto make_row = [atlas]() -> engine::ref<row_layer> { return list::make_item(atlas); };
    list_ = group_->add_child(
        engine::make<list::list>(kit::centered(room, GRID_WIDTH, GRID_HEIGHT), LAYOUT, make_row).get());
    // Comes last, when the members that show relies on have been set.
    complete_init();
}

void info_detail::init() {
    // The ground may be null, so each use is guarded. Without it there is nothing to tap, and the
    // room falls back to no width and a height of DETAIL_HEIGHT.
    img_bg_ = ui_util::init_img(this, atlas_, "info_bg");
    // Nothing to open before a reward was shown.
    if (img_bg_)
        kit::on_tap(img_bg_, {this, [this] {
                                  if (reward_)
                                      obj::reward_manager::getInstance().show_detail_popup(
                                          reward_->type(), reward_->index(), reward_->value());
                              }});
    // The panel is as large as its ground.
    engine::rect room{0, 0, img_bg_ ? img_bg_->width() : 0, img_bg_ ? img_bg_->height() : DETAIL_HEIGHT};
    // Cuts a column 128 wide off the room and centres the slot of 95 in it, which leaves 16.5 on
    // either side. The title further down takes the rest of the room, so this cut has to come
    // first.
    const engine::rect slot = kit::centered(kit::take_left(room, DETAIL_HEIGHT, 0), DETAIL_SLOT_SIZE, DETAIL_SLOT_SIZE);
    img_slot_bg_ = ui_util::init_img(this, common_atlas(), embed_image_common_name::slot_bg);
    // The ground keeps its own size, centred behind the slot.
    if (img_slot_bg_)
        img_slot_bg_->set_position(slot.x + (slot.width - img_slot_bg_->width()) / 2,
                                   slot.y + (slot.height - img_slot_bg_->height()) / 2);
    slot_ = kit::init_sprite(this, slot.x, slot.y);
    // The slot lies over the ground; with touch off, it does not take the taps meant for the
    // ground's handler.
    slot_->set_touchable(false);
    txt_title_ = kit::add_text(this, room.grown(-theme::GAP), {}, DETAIL_TITLE_STYLE, text_align_enum::LEFT);
}

bool info_detail::set_info(const obj::reward_data& in_reward) {
    // Kept for the tap handler, which runs after this call has returned.
    reward_ = in_reward;
    const std::optional<std::string> title = title_of(in_reward);
    // Text and colour change together or not at all, so an old title never takes the colour of a
    // new reward.
    if (title) {
        txt_title_->set_text(*title);
        txt_title_->set_color(color_of(in_reward));
    }
    if (img_slot_bg_) img_slot_bg_->set_visible(has_slot_ground(in_reward));
    // Emptied before the new picture is looked for: if drawn or the factory yields nothing, the
    // slot stays empty and does not show the previous reward.
    slot_->remove_children(true);
    const engine::rect box{0, 0, DETAIL_SLOT_SIZE, DETAIL_SLOT_SIZE};
    // A card shows its own picture here.
    if (const std::optional<obj::reward_data> shown = list::drawn(in_reward))
        if (auto made = reward_slot_factory::getInstance().make_for_appear_info(*shown, false, box.width, box.height))
            slot_->add_child(made);
    // The answer changes nothing on the panel, which has been updated by now for whatever type
    // came in; the listener in appear_info::show ignores it.
    return has_presentation(in_reward.type());
}

bool appear_info::show(popup_arg in_arg) {
    // The base goes first, since arg_ is read further down. If it refuses, no listener is added
    // and the grid is not filled.
    if (!popup_with::show(in_arg)) return false;
    // The selected cell reaches the detail panel only while the screen is shown.
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_REWARD_DETAIL_SHOW, this,
        [this](const obj::reward_data& in_reward) { info_detail_->set_info(in_reward); });
    // The grid follows drags from its first showing on.
    list_->add_event();
    txt_title_->set_text(lang_text(lang_enum::APPEAR_INFO_DESC3, arg_.stage_level,
                                   stage_data_manager::get_stage_lv_floor_end(arg_.stage_level)));
    // The cells have to exist before select_first can choose one.
    list_->make(atlas_, arg_.level, arg_.stage_level);
    list_->select_first();
    return true;
}

void appear_info::onHide() {
    // The listener captures this, so it must be gone before the screen is: a later event would
    // otherwise call into a destroyed object.
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_REWARD_DETAIL_SHOW, this);
    popup_with::onHide();
    // Must stay last. It drops the manager's reference, which may be the final one, so nothing
    // after it may touch this object. The next show of the id builds a new screen.
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::appear_info
