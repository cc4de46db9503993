#include "game/ui/popups/deck_detail_boss/deck_detail_boss.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include <utility>

#include "game/logic/card/data/card_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popups/deck_detail/deck_reward.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using logic::deck::deck_manager;
using deck_table = logic::deck::data::local_data;

constexpr double TITLE_TOP = -36;
constexpr double TITLE_SIDE = 60;
constexpr double TITLE_BAND_HEIGHT = 64;
constexpr double TITLE_SIZE = 24;
constexpr engine::point POSTER{208, 80};
constexpr engine::rect CARD{POSTER.x + 66, POSTER.y + 112, 140, 140};
/// Across the whole panel, on the band of paper that crosses its frame.
constexpr engine::rect DESC{0, 432, 688, 96};
constexpr engine::point INFO_BUTTON{56, 578};
constexpr engine::rect INFO_TITLE{132, 544, 424, 36};
/// The reward's picture is 103 units square.
constexpr engine::rect BOUNTY{132, 576, 424, 103};
constexpr double AMOUNT_SIZE = 36;
constexpr double NAME_SIZE = 26;

void place(engine::text_field& in_text, const engine::rect& in_box) {
    in_text.set_position(in_box.x, in_box.y);
    in_text.set_width(in_box.width);
    in_text.set_height(in_box.height);
}

} // namespace

void info_reward::init() {
    // Before a reward is set the button does nothing.
    btn_ = ui_util::init_btn(this, atlas_, "info", "", {this, &info_reward::show_detail}, INFO_BUTTON.x, INFO_BUTTON.y,
                             true);
    pic_reward_ = kit::add_pic(this, {0, 0, BOUNTY.height, BOUNTY.height});
    pic_reward_->hide();
    txt_title_ = kit::add_text(this, INFO_TITLE, lang_text(lang_enum::DECK_BOSS),
                               theme::text_style{theme::SIZE_BODY, theme::LIGHT_GOLD}.titled());
    txt_value_ = kit::add_text(this, BOUNTY, "", theme::text_style{NAME_SIZE, theme::WHITE}.titled());
}

bool info_reward::set_info(const logic::deck::data::deck_data* in_data) {
    if (!in_data) return false;
    reward_type_ = in_data->reward_type();
    reward_index_ = in_data->reward_index();
    reward_value_ = in_data->reward_value();
    set_value();
    return true;
}

void info_reward::set_value() {
    const auto words = deck_reward::describe_bounty(reward_type_, reward_index_, reward_value_);
    // Without the equipment's row the panel stays as it was.
    if (!words) return;
    if (words->is_goods) {
        // The picture, then the bare amount left-aligned beside it, the pair about the middle of the panel.
        engine::rect box = BOUNTY;
        kit::take_left(box, box.width / 2 - box.height * 1.5, 0);
        const engine::rect picture = kit::take_left(box, box.height, theme::GRID);
        obj::reward_manager::getInstance().set_reward_pic(pic_reward_.get(), reward_type_, reward_index_);
        pic_reward_->set_position(picture.x, picture.y);
        pic_reward_->show();
        txt_value_->set_font_size(AMOUNT_SIZE);
        txt_value_->set_halign(text_align_enum::LEFT);
        place(*txt_value_, box);
    } else {
        pic_reward_->hide();
        txt_value_->set_font_size(NAME_SIZE);
        txt_value_->set_halign(text_align_enum::CENTER);
        place(*txt_value_, BOUNTY);
    }
    txt_value_->set_color(words->fill);
    txt_value_->set_text(words->text);
}

void info_reward::show_detail() {
    if (reward_type_ == -1) return;
    play_click();
    obj::reward_manager::getInstance().show_detail_popup(reward_type_, reward_index_, reward_value_);
}

void boss_poster::init_contents() {
    // The plate, the poster, their texts, the reward and the close button; what belongs to the deck shown is drawn
    // anew at every show in the layer that follows the poster.
    builds_close_later_ = true;
    init_panel({});
    img_title_ = ui_util::init_img(group_, atlas_, "title");
    if (img_title_) img_title_->set_position(std::trunc((group_width_ - img_title_->width()) / 2), TITLE_TOP);
    img_wanted_ = ui_util::init_img(group_, atlas_, "wanted", POSTER.x, POSTER.y);
    if (img_title_)
        txt_title_ = kit::add_text(group_,
                                   {img_title_->x() + TITLE_SIDE, img_title_->y() + 2,
                                    img_title_->width() - 2 * TITLE_SIDE, TITLE_BAND_HEIGHT},
                                   "", theme::text_style{TITLE_SIZE, theme::LIGHT}.titled());
    // The boss card and its button belong to the poster: the line and the reward below it come after them.
    if (has_deck_layer()) {
        contents_ = kit::init_sprite(group_);
        init_deck_layer();
    }
    // The plate's name and the line under the poster are written in the title font.
    txt_desc_ = kit::add_text(group_, DESC, "", theme::BODY.titled());
    info_reward_ = group_->add_child(engine::make<info_reward>(atlas_));
    btn_close_ = add_panel_close();
    complete_init();
}

bool boss_poster::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    is_put_away_ = false;
    if (!std::exchange(did_add_event_, true)) add_event();
    draw();
    // A deck that cannot be drawn closes the screen.
    return !disposed() && visible();
}

void boss_poster::add_event() {
    deck_manager::getInstance().add_event_listener(deck_manager::EVENT_RECEIVE_REWARD, this, [this] { hide(); });
}

void boss_poster::onHide() {
    if (std::exchange(did_add_event_, false)) deck_manager::getInstance().remove_event_listeners(this);
    popup_base::onHide();
}

const boss_poster::deck_data* boss_poster::set_info(int in_deck_index, bool in_is_caught, int in_desc_id) {
    const deck_data* const deck = deck_table::getInstance().get_data_using_index(in_deck_index);
    const auto* const boss = deck_manager::getInstance().get_card_data(deck);
    if (!boss) {
        hide(false);
        return nullptr;
    }
    deck_index_ = in_deck_index;
    if (txt_title_) txt_title_->set_text(boss->name());
    txt_desc_->set_text(lang_text(in_desc_id, boss->name(), util_lang::str_name_sub_type3(boss->name_sub_type)));
    engine::container* const holder = contents_ ? contents_.get() : group_.get();
    // The old boss card goes as the new one is made.
    if (slot_) holder->remove_child(slot_.get(), true);
    slot_ = holder->add_child(
        reward_slot_factory::getInstance().make_for_deck(deck, true, in_is_caught ? 1 : 0, CARD.width, CARD.height));
    slot_->set_position(CARD.x, CARD.y);
    info_reward_->set_info(deck);
    return deck;
}

bool boss_poster::hide(bool in_use_tween) {
    // A second hide before the next show would let the result behind open two rewards at once; every other hide lets
    // the next one through, one before the poster was ever shown too.
    const bool is_second = std::exchange(is_put_away_, true) || disposed();
    popup_base::hide(in_use_tween);
    if (!is_second) game_etc_manager::getInstance().dispatch_show_reward_take_popup();
    after_hide();
    return true;
}

void deck_detail_boss::add_event() {
    deck_manager::getInstance().add_event_listener(deck_manager::EVENT_TAKE, this, [this] { hide(); });
    deck_manager::getInstance().add_event_listener(deck_manager::EVENT_EQUIP_CARD, this, [this] { hide(); });
    boss_poster::add_event();
}

void deck_detail_boss::set_arg(const deck_detail_boss_arg& in_arg) {
    popup_with::set_arg(in_arg);
    keep_deck_index(in_arg.deck_index);
}

void deck_detail_boss::draw() { set_info(deck_index(), false, lang_enum::BOSS_DECK_PATH); }

void deck_detail_boss::after_hide() { game_etc_manager::getInstance().dispatch_resume(); }

void deck_detail_boss::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
