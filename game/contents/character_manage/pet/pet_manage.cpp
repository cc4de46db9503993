#include "game/contents/character_manage/pet/pet_manage.h"

#include <algorithm>

#include "game/conf.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {
namespace {

using obj::pet_data;

constexpr double RAISE = PET_CARD_RAISE;
constexpr list_layout LIST{.axis = list_axis::horizontal,
                           .item_width = PET_CARD.width,
                           .item_height = PET_CARD.height,
                           .gap_h = 8,
                           .start_x = 7,
                           .start_y = 87,
                           .pool_lines = 5,
                           .starts_scrolling = false};
constexpr double ROW_PITCH = PET_CARD.width + LIST.gap_h;
/// Where a centred row's layer stands: the row's pitch centred on the screen, the first row's indent aside.
double CENTRE_X() { return (enums::WIDTH() - ROW_PITCH) / 2; }

obj::pet_info_manager& pets() { return obj::pet_info_manager::getInstance(); }

/// The part's list holder is its pet list.
pet::list::list* pet_list(list_obj* in_holder) { return static_cast<pet::list::list*>(in_holder); }

/// The team in the order of its slots, then the other owned pets, then the rest.
std::vector<const pet_data*> listed_pets() {
    const obj::pet_table& table = obj::pet_table::getInstance();
    std::vector<const pet_data*> listed;
    for (int slot = 0; slot < obj::pet_enum::USE_PET_COUNT; ++slot)
        if (const pet_data* const pet = table.get_data_using_index(pets().get_use_index(slot))) listed.push_back(pet);
    for (const pet_data& pet : table.data())
        if (pets().get_item(pet.index()) && !pets().is_using_pet(pet.index())) listed.push_back(&pet);
    for (const pet_data& pet : table.data())
        if (!pets().get_item(pet.index())) listed.push_back(&pet);
    return listed;
}

/// How far the owned deck that pays a pet is filled; empty without such a deck.
std::string deck_progress(int in_pet_index) {
    using namespace logic::deck;
    const data::deck_data* const deck =
        data::local_data::getInstance().get_data_include_reward(obj::reward_enum::TYPE_PET, in_pet_index);
    if (!deck || !info::deck_info_manager::getInstance().get_item(deck->index())) return {};
    return fill_text("{0}/{1}", deck_manager::getInstance().get_have_count_using_data(deck, false), deck->card_count());
}

} // namespace

namespace pet::list {

/// One pet's card in the list.
class list_item : public pet_card_row {
public:
    explicit list_item(const engine::texture_atlas* in_atlas) {
        // The card is the row's button: the list selects this row and tells the screen, then the card clicks.
        const auto made = add_pet_card_button(
            this, in_atlas, unless_dragged({this, [this] {
                                                if (auto* const cards = dynamic_cast<pet_card_list*>(owner()))
                                                    cards->select(this, true, false);
                                                play_click();
                                            }}));
        btn_ = made.btn;
        pic_ = made.pic;
        // The lock lies over the card's top left corner.
        img_lock_ = ui_util::init_img(this, in_atlas, "lock", 0, 0);
        txt_progress_ = kit::add_text(this, PET_CARD_CAPTION, "", theme::BODY_LIGHT);
    }

    void refresh() override {
        // A fling redraws every row when it ends.
        if (is_strong_auto_move()) return;
        const bool is_owned = pets().get_item(info()->index()) != nullptr;
        pic_->set_pic_using_url("", info()->file_path());
        img_lock_->set_visible(!is_owned);
        const std::string progress = is_owned ? "" : deck_progress(info()->index());
        txt_progress_->set_text(progress);
        txt_progress_->set_visible(!progress.empty());
    }
    /// The row's layer raised, its button taking no touch; a selected row differs from the others only by its raise.
    /// True.
    bool select() override {
        if (btn_) btn_->set_enabled(false);
        set_y(-RAISE);
        return true;
    }
    /// Back in its row, its button taking touches again; true.
    bool unselect() override {
        if (btn_) btn_->set_enabled(true);
        set_y(0);
        return true;
    }
    /// The row's pet; -1 while it holds none.
    int pet_index() const { return item() && info() ? info()->index() : -1; }

private:
    /// A row skipped during a fling answers false.
    bool refresh_answer() const override { return !is_strong_auto_move(); }
    /// Lets go of the button, the lock, the text and the picture, in that order.
    void on_dispose() override {
        btn_.dispose_and_reset();
        img_lock_.dispose_and_reset();
        txt_progress_.dispose_and_reset();
        pic_.dispose_and_reset();
        list_row::on_dispose();
    }

    engine::ref<engine::button> btn_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::image> img_lock_;
    engine::ref<engine::text_field> txt_progress_;
};

list::list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_part)
    : pet_card_list(
          in_area, LIST, [this]() -> engine::ref<row_layer> { return engine::make<list_item>(atlas_); }, in_atlas,
          in_part) {}

bool list::make(const engine::texture_atlas* /*in_atlas*/, const engine::json& /*in_data*/) {
    // The pets are gathered once the list has been reset.
    make_list_gathered(listed_pets, false, atlas_);
    return true;
}

void list::clear() {
    if (ui::vexel::list::list* const cards = ui::common::list_view_base::list()) cards->clear();
    atlas_ = nullptr;
    select_item_ = nullptr;
}

} // namespace pet::list

namespace pet {

pet_card_list::pet_card_list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
                             const engine::texture_atlas* in_atlas, engine::container* in_part)
    : list_view(in_area, in_layout, std::move(in_make_row), in_part), atlas_(in_atlas) {}

bool pet_card_list::select_using_pet_index(int in_pet_index, bool in_need_dispatch, bool in_need_change_pos) {
    const auto& listed = records();
    const auto found =
        std::find_if(listed.begin(), listed.end(), [=](auto* in_pet) { return in_pet->index() == in_pet_index; });
    if (found == listed.end()) return false;
    return select(dynamic_cast<pet_card_row*>(row_at(static_cast<int>(found - listed.begin()))), in_need_dispatch,
                  in_need_change_pos);
}

bool pet_card_list::select(pet_card_row* in_row, bool in_need_dispatch, bool in_need_change_pos) {
    if (!in_row) return false;
    // Only the two cards change: the others keep what they drew.
    if (select_item_) select_item_->unselect();
    in_row->select();
    select_item_ = in_row;
    if (in_need_dispatch)
        game_manager::getInstance().dispatch_event(
            game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT,
            character_id{obj::unit_enum::UNIT_TYPE_PET, in_row->info()->index()});
    if (in_need_change_pos) set_offset(CENTRE_X() - ROW_PITCH * in_row->index());
    return true;
}

} // namespace pet

namespace pet {

pet_manage::pet_manage(engine::texture_atlas* in_atlas)
    : manage_part_abstract(character_manage::TYPE_PET_MANAGE, in_atlas) {
    engine::rect room = layout::sheet();
    kit::take_bottom(room, PET_CARD.height + RAISE, layout::stretched(layout::GAP, theme::MARGIN));
    stat_ = add_child(engine::make<pet::stat::stat>(in_atlas));
    // The skill stands on the screen's slate sheet itself, as the stat panels do, in its light lines.
    info_skill_ = add_child(engine::make<pet::info::info_skill>(in_atlas));
    info_skill_->set_position(room.center().x, room.center().y);
}

void pet_manage::init_list(engine::texture_atlas* in_atlas) {
    if (list_obj_) return;
    engine::rect room = layout::sheet();
    const engine::rect shelf =
        kit::take_bottom(room, PET_CARD.height + RAISE, layout::stretched(layout::GAP, theme::MARGIN));
    const double height = LIST.start_y + PET_CARD.height;
    const engine::rect strip{0, shelf.bottom() - height, enums::WIDTH(), height + theme::GRID};
    list_obj_ = engine::make<pet::list::list>(strip, in_atlas, this);
}

bool pet_manage::add_event() {
    if (!manage_part_abstract::add_event()) return false;
    obj::pet_manager::getInstance().add_event_listener(
        obj::pet_manager::EVENT_REFRESH_SLOT, this, [this](obj::pet_slot_change in_change) {
            const int pet_index = pets().get_use_index(in_change.slot_index);
            if (pet_index == pet_index_) return;
            stat_->show();
            info_skill_->hide();
            stat_->refresh(pet_index, in_change.slot_index);
        });
    return true;
}

bool pet_manage::remove_event() {
    if (!manage_part_abstract::remove_event()) return false;
    obj::pet_manager::getInstance().remove_event_listeners(this);
    return true;
}

void pet_manage::show() {
    manage_part_abstract::show();
    if (did_reset_) return;
    make_list();
    did_reset_ = true;
}

bool pet_manage::make_list(const engine::json&) {
    if (!list_obj_) return false;
    pet_list(list_obj_.get())->make(nullptr, engine::json());
    return true;
}

bool pet_manage::set_info(int in_pet_index, int in_slot_index, bool in_need_refresh_list) {
    pet_index_ = in_pet_index;
    stat_->show();
    info_skill_->hide();
    // A pet missing from the table leaves every stat panel hidden.
    stat_->refresh(in_pet_index, in_slot_index);
    if (in_need_refresh_list) pet_list(list_obj_.get())->select_using_pet_index(in_pet_index, false, true);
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

void pet_manage::on_dispose() {
    remove_event();
    stat_.dispose_and_reset();
    info_skill_.dispose_and_reset();
    pet_index_ = -1;
    manage_part_abstract::on_dispose();
}

} // namespace pet

} // namespace packbound::contents::character_manage
