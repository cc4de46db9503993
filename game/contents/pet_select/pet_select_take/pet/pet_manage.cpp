#include "game/contents/pet_select/pet_select_take/pet/pet_manage.h"

#include "game/contents/character_manage/character_manage.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popups/pet_detail/pet_detail.h"

namespace packbound::contents::pet_select::pet_select_take::pet {
namespace {

using character_manage::PET_CARD;
using obj::pet_data;

/// The selected card stands this much above the others.
constexpr double RAISE = 50;
constexpr double CARD_GAP = 8;
constexpr list_layout CARDS{.axis = list_axis::horizontal,
                            .item_width = PET_CARD.width,
                            .item_height = PET_CARD.height,
                            .gap_h = CARD_GAP,
                            .start_x = 7,
                            .start_y = 87,
                            .pool_lines = 5,
                            .starts_scrolling = false};
/// The strip lies across the foot of the content area, its cards reaching a little below it.
constexpr double STRIP_HEIGHT = 310;
/// What the panels fill, from the part's own origin: the pet screens' panel room.
constexpr engine::rect PANEL{0, 0, ui::popups::PET_PANEL_ROOM.width, ui::popups::PET_PANEL_ROOM.height};

} // namespace

namespace stat {

// The lines stand over the camp's dark land, as in the pet detail.
stat_not_have::stat_not_have(const engine::texture_atlas* in_atlas)
    : pet_stat(in_atlas, character_manage::PET_STAT_LIGHT) {
    btn_take_ =
        character_manage::add_pet_stat_button(this, in_atlas, lang_enum::TAKE2, {this, &stat_not_have::on_take});
}

bool stat_not_have::set_info(const pet_data* in_pet) {
    reset();
    if (!in_pet) return false;
    // The stats at level 1, then the pet remembered, then its lines and picture.
    const obj::unit_stat stat = character_manage::pet_level_one_stat(*in_pet);
    pet_index_ = in_pet->index();
    character_manage::fill_pet_stat(*this, *in_pet, in_pet->name(), stat,
                                    character_manage::pet_stat_order::attack_first);
    return true;
}

bool stat_not_have::reset() {
    pet_stat::reset();
    return true;
}

bool stat_not_have::set_deck_index(int in_deck_index) {
    deck_index_ = in_deck_index;
    return true;
}

void stat_not_have::on_dispose() {
    pet_index_ = -1;
    deck_index_ = -1;
    pet_stat::on_dispose();
}

void stat_not_have::on_take() {
    // The take button is silent by itself: it clicks here, before anything is looked up.
    play_click();
    const pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(pet_index_);
    if (!pet) return;
    // The question belongs to this screen: once it has closed, an answer takes nothing.
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TAKE),
        lang_text(lang_enum::TAKE_CONFIRM, pet->name(), util_lang::str_name_sub_type3(pet->name_sub_type())),
        {this, &stat_not_have::take});
}

void stat_not_have::take() {
    auto& decks = logic::deck::deck_manager::getInstance();
    // A deck paid meanwhile keeps the ticket: nothing would be granted for it.
    if (decks.is_enable_receive_reward(deck_index_, false)) {
        // The ticket first; the strip offers only pets not owned, so the grant that follows always succeeds. Both
        // are saved in the same turn.
        if (!obj::item_manager::getInstance().use_item(obj::item_enum::TYPE_PET_SELECT)) return;
        decks.receive_reward_pet_select(deck_index_, pet_index_);
    }
    popup_manager::getInstance().hide(popup_enums::POPUP_PET_SELECT_TAKE);
}

stat::stat(const engine::texture_atlas* in_atlas) {
    stat_ = add_child(engine::make<stat_not_have>(in_atlas));
    character_manage::place_pet_stat(stat_, PANEL);
}

bool stat::refresh(int in_pet_index, int /*in_slot_index*/) {
    stat_->hide();
    const pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!pet || obj::pet_info_manager::getInstance().get_item(in_pet_index)) return false;
    stat_->show();
    return stat_->set_info(pet);
}

bool stat::set_deck_index(int in_deck_index) { return stat_ && stat_->set_deck_index(in_deck_index); }

} // namespace stat

namespace list {

/// One candidate's card at full opacity, without a lock or a deck's progress.
class list_item : public character_manage::pet::pet_card_row {
public:
    explicit list_item(const engine::texture_atlas* in_atlas) {
        card_ = kit::init_sprite(this);
        // The card is the row's button.
        const auto made =
            character_manage::add_pet_card_button(card_, in_atlas, unless_dragged({this, [this] { press(); }}));
        btn_ = made.btn;
        pic_ = made.pic;
    }

    // The card keeps its raised or lowered state itself while it is detached and reattached.
    void refresh() override {
        // A fast fling redraws every card when it ends; the pictures wait for that.
        if (is_strong_auto_move()) return;
        pic_->set_pic_using_url("", info()->file_path());
    }
    /// Raised, its button taking no click; true.
    bool select() override {
        enabled(false);
        card_->set_y(-RAISE);
        return true;
    }
    /// Its button taking clicks again, back in its row; true.
    bool unselect() override {
        enabled(true);
        card_->set_y(0);
        return true;
    }
    /// The card's pet; -1 while it holds none.
    int pet_index() const { return item() && info() ? info()->index() : -1; }
    /// Whether the card's button takes a click; false without a button.
    bool enabled() const { return btn_ && btn_->enabled(); }
    void enabled(bool in_enabled) {
        if (btn_) btn_->set_enabled(in_enabled);
    }

private:
    /// A card drawn during a fast fling loads nothing and answers false.
    bool refresh_answer() const override { return !is_strong_auto_move(); }
    /// The strip selects this card and tells the popup, then the card clicks.
    void press() {
        if (auto* const cards = dynamic_cast<pet_select_take::pet::list::list*>(owner()))
            cards->select(this, true, false);
        play_click();
    }

    engine::ref<engine::sprite> card_;
    engine::ref<engine::button> btn_;
    engine::ref<user_pic> pic_;
};

list::list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_part)
    : pet_card_list(
          in_area, CARDS, [this]() -> engine::ref<row_layer> { return engine::make<list_item>(atlas_); }, in_atlas,
          in_part) {}

bool list::make(const engine::texture_atlas* in_atlas, const engine::json& /*in_data*/) {
    // The strip stands reset before the candidates are taken; each card is made with the popup's atlas.
    make_list_gathered(
        [] {
            std::vector<const pet_data*> offered;
            for (const int index : obj::pick_enable_pet_indexes())
                if (const pet_data* pet = obj::pet_table::getInstance().get_data_using_index(index))
                    offered.push_back(pet);
            return offered;
        },
        false, in_atlas ? in_atlas : atlas_);
    return true;
}

void list::clear() {
    if (ui::vexel::list::list* const cards = ui::common::list_view_base::list()) cards->clear();
    atlas_ = nullptr;
    // Only the mark goes: the cards are already let go of, so nothing is redrawn.
    select_item_ = nullptr;
}

// The list owner's disposal clears the strip once; what the strip kept goes after it.
void list::on_dispose() {
    pet_card_list::on_dispose();
    atlas_ = nullptr;
    select_item_ = nullptr;
}

} // namespace list

pet_manage::pet_manage(engine::texture_atlas* in_atlas)
    : atlas_manage_part(character_manage::character_manage::TYPE_PET_MANAGE, in_atlas) {
    // The panels share the part's room; the strip lies apart, along the frame's foot.
    stat_ = add_child(engine::make<stat::stat>(in_atlas));
    // The skill panel has no ground of its own: before a pet is set it shows nothing over the take button.
    info_skill_ = add_child(engine::make<character_manage::pet::info::info_skill>(in_atlas));
    info_skill_->set_position(PANEL.center().x, PANEL.center().y);
}

void pet_manage::init_list(engine::texture_atlas*) {
    if (list_obj_) return;
    // Along the foot of the content area, wherever the popup has placed the part.
    const engine::rect area{-x(), theme::MIN_SCREEN_HEIGHT - STRIP_HEIGHT - y(), enums::WIDTH(), STRIP_HEIGHT};
    list_obj_ = engine::make<list::list>(area, atlas_, this);
}

bool pet_manage::make_list(const engine::json& in_data) {
    if (!list_obj_) return false;
    static_cast<list::list*>(list_obj_.get())->make(atlas_, in_data);
    return true;
}

void pet_manage::show() {
    atlas_manage_part::show();
    if (did_reset_) return;
    // The first candidate stands on the stage at once; only then is the first show over.
    make_list();
    static_cast<list::list*>(list_obj_.get())->select_using_index(0);
    did_reset_ = true;
}

bool pet_manage::set_info(int in_pet_index, int in_slot_index, bool in_need_refresh_list) {
    pet_index_ = in_pet_index;
    stat_->show();
    info_skill_->hide();
    stat_->refresh(in_pet_index, in_slot_index);
    if (in_need_refresh_list && list_obj_)
        static_cast<list::list*>(list_obj_.get())->select_using_pet_index(in_pet_index, false, true);
    return true;
}

bool pet_manage::show_skill_info() {
    stat_->hide();
    info_skill_->show();
    const pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(pet_index_);
    if (!pet) return false;
    const obj::unit_base_stat& base = pet->base_stat();
    return info_skill_->set_info(base.skill_index, base.skill_cooltime, base.skill_duration, base.skill_ratio);
}

bool pet_manage::set_deck_index(int in_deck_index) { return stat_->set_deck_index(in_deck_index); }

void pet_manage::on_dispose() {
    remove_event();
    stat_.dispose_and_reset();
    info_skill_.dispose_and_reset();
    pet_index_ = -1;
    atlas_manage_part::on_dispose();
}

} // namespace packbound::contents::pet_select::pet_select_take::pet
