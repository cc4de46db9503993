/*
 * Builds the drops that lie on the field and decides what a tap on them does. init() draws a
 * kind's picture from its type, index or attached record. A tap runs the base touch_reward, which
 * starts hide_effect and the notice; outside the ordinary mode a detail popup may follow. When the
 * hiding ends, onCompleteHideEffect pays coins and gold boxes into the gold counter before the
 * base class removes the drop. Equipment, rebirth pieces and cubes read their record from reward_,
 * which clear() empties, so their details must open before that.
 */
#include "game/obj/reward/ui/item/reward_items.h"

#include "engine/tween/tween.h"
#include "engine/vexel/movie_clip.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/save_data.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include <functional>
#include <iterator>

namespace packbound::obj {
namespace {

constexpr position COIN_SHADOW{7, 27};
// The coin's own x and y are tweened to this point, so it is in the coordinates of the coin's
// parent, while COIN_SHADOW is relative to the coin.
constexpr position GOLD_COUNTER{10, 45};
constexpr double COIN_FLIGHT_SECONDS = 0.7;
constexpr double AMOUNT_WIDTH = 150;
constexpr double AMOUNT_HEIGHT = 35;
constexpr double AMOUNT_SIZE = 28;
constexpr double CARD_SCALE = 0.7;
constexpr double CARD_LIGHT_OFFSET = -32;
constexpr double EQUIPMENT_LIGHT_OFFSET = -55;
constexpr engine::rect ICON_BOX{0, 0, 70, 70};
constexpr engine::rect ITEM_CARD_BOX{0, 0, 90, 90};

// The name serves as both the file name and the figure's name, and the one offset shifts the light
// equally in x and y.
void add_light(engine::container* in_drop, const std::string& in_name, double in_offset) {
    deco_util::init_deco(in_drop, "kinemo/reward/" + in_name, in_name, in_offset, in_offset, false);
}

void add_figure(engine::container* in_drop, const std::string& in_file, const char* in_bone = "",
                std::string_view in_picture = {}) {
    // The figure's name is the last part of the path: "kinemo/cube/cube_random" gives
    // "cube_random". A path without a slash is used whole, since npos + 1 wraps to 0.
    deco_util::init_deco(in_drop, in_file, in_file.substr(in_file.rfind('/') + 1), 0, 0, true, 1, 1, in_bone,
                         std::string(in_picture));
}

void add_loaded_icon(engine::container* in_drop, const std::string& in_path) {
    user_pic* const pic = kit::add_pic(in_drop, ICON_BOX);
    pic->set_pic_using_url({}, in_path, true);
    pic->set_touchable(true);
}

// Once the base steps have taken a drop, outside the ordinary mode its detail opens.
bool then_detail(bool in_taken, int in_take_reward_mode, const std::function<void()>& in_show_detail) {
    // The base call has already run as the argument in_taken, so the hiding has begun by the time
    // the detail opens. A second tap arrives here as false and opens nothing.
    if (in_taken && in_take_reward_mode != game_enum::TAKE_REWARD_MODE_TYPE_NONE) in_show_detail();
    return in_taken;
}

} // namespace

void reward_coin::init() {
    const engine::texture_atlas* const atlas =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    const std::vector<engine::texture*> frames = atlas ? atlas->get_textures("coin") : std::vector<engine::texture*>();
    // A missing atlas and an atlas without coin frames both end here, before a movie clip is made
    // from an empty list.
    if (frames.empty()) {
        is_init_ok_ = false;
        return;
    }
    // The shadow is added first so that the spinning coin is drawn over it. It is kept as a member
    // because hide_effect takes it away on its own.
    shadow_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::shadow, COIN_SHADOW.x(), COIN_SHADOW.y());
    add_child(
        engine::make<engine::movie_clip>(frames, enums::FPS_NORMAL * logic::game::save_data::getInstance().game_speed())
            .get());
}

// Replaces the base rise instead of extending it, so it must set is_hiding_ itself; without that,
// touch_reward would accept a second tap and start the flight again. The shadow goes at once,
// since it belongs to the ground and would otherwise fly along.
void reward_coin::hide_effect(double in_delay) {
    is_hiding_ = true;
    engine::kill_tweens_of(this);
    shadow_.dispose_and_reset();
    engine::tween_to(this, COIN_FLIGHT_SECONDS)
        .x(GOLD_COUNTER.x())
        .y(GOLD_COUNTER.y())
        .delay(in_delay)
        .ease(engine::easing::sine_out)
        .on_complete({this, &reward_coin::onCompleteHideEffect});
}

// The gold is paid on arrival, not on the tap. It has to come before the base step, which hands
// the drop to its owner for removal: a cleared drop has no owner and an amount of 0.
void reward_coin::onCompleteHideEffect() {
    add_to_gold_counter(owner_.get(), value());
    sound_manager::getInstance().play_effect(sound_enum::SOUND_GOLD_PICK);
    reward_abstract::onCompleteHideEffect();
}

void reward_goods::init() {
    // The icon depends on the type alone, so -1 stands in for the index. If there is no icon, init
    // stops before the amount is made and amount_ stays null, which hide_effect allows for.
    if (!ui_util::init_img_using_texture(this, reward_manager::getInstance().get_reward_icon_texture(type(), -1), 0, 0,
                                         -1, true)) {
        is_init_ok_ = false;
        return;
    }
    // Measured after the icon is in place and before the text is added, so the 150 by 35 box is
    // centred on the icon alone.
    const engine::rect box = kit::centered(local_bounds(), AMOUNT_WIDTH, AMOUNT_HEIGHT);
    amount_ =
        ui_util::init_text(this, box.x, box.y, box.width, box.height, AMOUNT_SIZE, theme::WHITE,
                           font_finder::bitmap_number_bold_font(), text_align_enum::CENTER, text_align_enum::CENTER);
    // An amount of 50 reads "+50". The text is set now but stays hidden until hide_effect shows
    // it.
    amount_->set_text(fill_text("+{0}", value()));
    amount_->set_visible(false);
    // It rises and fades within a second, as the numbers of hits do, whatever it passes over.
    amount_->set_fleeting(true);
}

bool reward_goods::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_goods::hide_effect(double in_delay) {
    if (amount_) amount_->set_visible(true);
    reward_abstract::hide_effect(in_delay);
}

void reward_goods::onCompleteHideEffect() {
    // A gold box is credited here, once its rise is over. Ruby shares this class but adds nothing
    // to the gold counter.
    if (type() == reward_enum::TYPE_GOLD_BOX) add_to_gold_counter(owner_.get(), value());
    reward_abstract::onCompleteHideEffect();
}

void reward_goods::show_notice() const {
    show_notice_popup(
        lang_text(type() == reward_enum::TYPE_RUBY ? lang_enum::TXT_RUBY_TAKE : lang_enum::TXT_GOLD_TAKE, value()));
}

// The detail depends on both mode and type. Cards and items open theirs in any mode but the
// ordinary one; decks and story notes open theirs only when the mode is ALL; other types, such as
// skills, are taken without one. The result is true in all these cases, because it tells whether
// the drop was taken, not whether a popup opened.
bool reward_img::touch_reward(double in_delay, int in_take_reward_mode) {
    if (!reward_abstract::touch_reward(in_delay, in_take_reward_mode)) return false;
    const bool is_ordinary = in_take_reward_mode == game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    const bool shows_all = in_take_reward_mode == game_enum::TAKE_REWARD_MODE_TYPE_ALL;
    if (is_ordinary) return true;
    if (type() == reward_enum::TYPE_CARD) {
        logic::card::card_manager::getInstance().show_pick_card(index(), true, false);
        pause_the_battle();
    } else if (type() == reward_enum::TYPE_ITEM) {
        // No pause follows here, unlike in the other branches, because the base show_detail_popup
        // dispatches it itself.
        show_detail_popup();
    } else if (shows_all && type() == reward_enum::TYPE_DECK) {
        logic::deck::deck_manager::getInstance().show_detail_popup(index());
        pause_the_battle();
    } else if (shows_all && type() == reward_enum::TYPE_STORY_NOTE) {
        reward_manager::getInstance().show_detail_popup(type(), index(), 1, true);
        pause_the_battle();
    }
    return true;
}

bool reward_img::clear() {
    // An item's icon may still be loading. The callback points at this drop, so it is withdrawn
    // before the base class takes the drop apart; otherwise a late icon could be added to a
    // cleared drop.
    file_loader::getInstance().reset_callback(
        engine::callback<const std::string&, engine::texture*>{this, &reward_img::on_icon_loaded});
    return reward_abstract::clear();
}

// Uses the row at this drop's index; if the table has no such row, no notice appears.
template <class Table> void reward_img::notify_name(int in_text_id) const {
    if (const auto* const row = Table::getInstance().get_data_using_index(index()))
        show_notice_popup(lang_text(in_text_id, row->name()));
}

void reward_img::init() {
    // Other types have their texture at hand, so success is known at once. An item's icon comes
    // from a file: here only a missing row counts as failure, and the picture is added later by
    // on_icon_loaded.
    if (type() != reward_enum::TYPE_ITEM) {
        is_init_ok_ = ui_util::init_img_using_texture(
            this, reward_manager::getInstance().get_reward_icon_texture(type(), index()), 0, 0, -1, true);
        return;
    }
    const item_data* const item = item_table::getInstance().get_data_using_index(index());
    if (!item) {
        is_init_ok_ = false;
        return;
    }
    file_loader::getInstance().load_img(item->icon_file_path, {this, &reward_img::on_icon_loaded}, nullptr, true);
}

void reward_img::on_icon_loaded(const std::string& /*in_url*/, engine::texture* in_texture) {
    // A load that brings no texture adds no picture and leaves is_init_ok_ as it was.
    if (in_texture) ui_util::init_img_using_texture(this, in_texture, 0, 0, -1, true);
}

// Decks, skills and items announce their name; cards, story notes and keys match none of these
// tests and are taken silently.
void reward_img::show_notice() const {
    if (type() == reward_enum::TYPE_DECK) notify_name<logic::deck::data::local_data>(lang_enum::TXT_DECK_TAKE);
    if (type() == reward_enum::TYPE_SKILL) notify_name<logic::skill::data::local_data>(lang_enum::TXT_SKILL_TAKE);
    if (type() == reward_enum::TYPE_ITEM) notify_name<item_table>(lang_enum::TXT_ITEM_TAKE);
}

void reward_equipment_card::init() {
    // The cards come in threes (weapon, armour, accessory); the first three are plain, and only the next three
    // have the premium light.
    constexpr const char* CARDS[] = {
        "equipment_card_weapon_normal",  "equipment_card_armor_normal",  "equipment_card_accessory_normal",
        "equipment_card_weapon_premium", "equipment_card_armor_premium", "equipment_card_accessory_premium",
        "equipment_card_weapon_premium", "equipment_card_armor_premium", "equipment_card_accessory_premium",
        "equipment_card_weapon_premium", "equipment_card_armor_premium", "equipment_card_accessory_premium",
    };
    // An index outside the list is drawn as card 0, the plain weapon, so the array is not read out
    // of bounds.
    const int card = index() >= 0 && index() < std::ssize(CARDS) ? index() : 0;
    set_scale(CARD_SCALE);
    // The division finds the group of three: card 4 gives 1 and gets the premium light, while card
    // 7 gives 2 and gets the normal light, although both show the premium armour figure.
    add_light(this, card / 3 == 1 ? "equipment_card_light_premium" : "equipment_card_light_normal", CARD_LIGHT_OFFSET);
    add_figure(this, std::string("kinemo/reward/") + CARDS[card]);
}

bool reward_equipment_card::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_equipment_card::show_detail_popup() const {
    // Passes the raw index, not the one that init may have replaced by 0 for drawing.
    reward_manager::getInstance().show_detail_popup_equipment_card(index(), true);
    pause_the_battle();
}

// The record is handed over in the constructor and held by reward_. After clear() there is none,
// so the pointer should be fetched anew and not kept.
logic::equipment::info::equipment_info* reward_equipment::piece() const {
    return additional_as<logic::equipment::info::equipment_info>(reward_);
}

void reward_equipment::init() {
    // Both links are needed: the piece for the detail and its base data for the icon path.
    // show_detail_popup uses the piece without testing it and so relies on this check.
    if (!piece() || !piece()->base_data()) {
        is_init_ok_ = false;
        return;
    }
    add_light(this, "equipment_light", EQUIPMENT_LIGHT_OFFSET);
    add_loaded_icon(this, piece()->base_data()->icon_file_path());
}

bool reward_equipment::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_equipment::show_detail_popup() const {
    reward_manager::getInstance().show_detail_popup_equipment(piece()->obj_index(), piece(), true, true, true,
                                                              logic::equipment::equipment_kind::NONE,
                                                              logic::equipment::equipment_kind::NONE);
    pause_the_battle();
}

// The touch area lies under the showcase.
void reward_item_card::init() {
    // The rectangle is added first, so the showcase of the same 90 by 90 size is drawn over it.
    // Success is judged by the rectangle alone.
    is_init_ok_ = kit::init_rect(this, ITEM_CARD_BOX, theme::WHITE, 0.01, true);
    add_child(engine::make<item_show_window>(ITEM_CARD_BOX.width, ITEM_CARD_BOX.height))->show();
}

bool reward_item_card::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_item_card::show_detail_popup() const {
    // The popup gets 0, not this drop's index.
    reward_manager::getInstance().show_detail_popup_item_card(0, true);
    pause_the_battle();
}

logic::rebirth_piece::rebirth_piece_info* reward_rebirth_piece::piece() const {
    return additional_as<logic::rebirth_piece::rebirth_piece_info>(reward_);
}

void reward_rebirth_piece::init() {
    if (!piece()) {
        is_init_ok_ = false;
        return;
    }
    // One figure serves all rebirth pieces: the piece's type selects the picture that is put on
    // the bone "piece".
    add_figure(this, "kinemo/infinite_bridge/rebirth_piece", "piece",
               logic::rebirth_piece::rebirth_piece_enum::get_deco_tex_name(piece()->type()));
}

bool reward_rebirth_piece::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_rebirth_piece::show_detail_popup() const {
    // The record must still be attached here. touch_reward opens the detail while the drop is
    // rising, before its removal.
    reward_manager::getInstance().show_detail_popup_rebirth_piece(piece(), false);
    pause_the_battle();
}

void reward_ingredient::init() {
    // An ingredient has no record; its index alone selects the picture for the bone "main".
    add_figure(this, "kinemo/ingredient/ingredient", "main",
               logic::ingredient::ingredient_enum::get_deco_tex_name(index()));
}

bool reward_ingredient::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_ingredient::show_detail_popup() const {
    reward_manager::getInstance().show_detail_popup_ingredient(index(), false);
}

logic::cube::info::cube_info* reward_cube::cube() const { return additional_as<logic::cube::info::cube_info>(reward_); }

void reward_cube::init() {
    if (cube() && cube()->data())
        add_figure(this, "kinemo/cube/cube_random", "cube",
                   logic::cube::cube_enum::get_deco_tex_name(cube()->data()->grade()));
}

bool reward_cube::touch_reward(double in_delay, int in_take_reward_mode) {
    return then_detail(reward_abstract::touch_reward(in_delay, in_take_reward_mode), in_take_reward_mode,
                       [this] { show_detail_popup(); });
}

void reward_cube::show_detail_popup() const {
    // The record goes along as the fourth argument, where the base version passes true, so the
    // popup can show this very cube and not just its type and index.
    reward_manager::getInstance().show_detail_popup(reward_.type(), reward_.index(), reward_.value(),
                                                    reward_.additional_data());
    pause_the_battle();
}

} // namespace packbound::obj
