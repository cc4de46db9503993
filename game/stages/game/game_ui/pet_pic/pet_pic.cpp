#include "game/stages/game/game_ui/pet_pic/pet_pic.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/save_data.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

namespace {

constexpr double STEP = 172;
constexpr double WAITING_ALPHA = 0.2;
/// The touch area is there only to take touches.
constexpr double TOUCH_ALPHA = 0.01;

int control_type() { return logic::game::save_data::getInstance().control_type(); }

/// The pet of that index in the battle; a pet that has died is no longer found.
obj::pet::pet* pet_of(int in_pet_index) {
    const obj::pet_list* const pets = game_manager::getInstance().pet_list;
    return pets ? pets->get_pet(in_pet_index) : nullptr;
}

} // namespace

/// One pet's skill: in colour while it is ready, else grey, with the seconds to wait if it will come back.
class pet_pic_item : public engine::sprite {
public:
    /// The portrait's size.
    static constexpr double WIDTH = 117;
    static constexpr double HEIGHT = 111;

    explicit pet_pic_item(const obj::pet_data& in_data) : data_(&in_data) {}

    /// False for an index without a pet. The look stays as it is.
    bool reset(int in_pet_index) {
        const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
        if (!row) return false;
        data_ = row;
        set_pic(row->base_stat().skill_index);
        return true;
    }

    /// True only when the skill is ready.
    bool refresh(bool in_is_enable_state) {
        const obj::pet::pet* const pet = pet_of(pet_index());
        // A pet that is gone, or that has no uses left, shows no seconds; one that waits keeps its number.
        if (!pet || pet->is_dead()) {
            enabled(false);
            txt_cooltime_->set_visible(false);
            return false;
        }
        if (!in_is_enable_state || !pet->is_skill_cooltime_ok()) {
            enabled(false);
            return false;
        }
        if (!pet->has_enough_skill_count()) {
            enabled(false);
            txt_cooltime_->set_visible(false);
            return false;
        }
        enabled(true);
        return true;
    }

    /// False for a pet that is gone or has no uses left.
    bool set_remain_time(double in_seconds) {
        const obj::pet::pet* const pet = pet_of(pet_index());
        if (!pet || !pet->has_enough_skill_count()) {
            enabled(false);
            txt_cooltime_->set_visible(false);
            return false;
        }
        if (in_seconds <= 0) {
            enabled(true);
            txt_cooltime_->set_text({});
            return true;
        }
        enabled(false);
        txt_cooltime_->set_text(to_text(engine::round(in_seconds)));
        return true;
    }

    bool set_dead() {
        enabled(false);
        txt_cooltime_->set_visible(false);
        return true;
    }

    /// -1 without a record.
    int pet_index() const { return data_ ? data_->index() : -1; }

protected:
    void on_dispose() override {
        data_ = nullptr;
        btn_.reset();
        pic_.reset();
        txt_cooltime_.reset();
        sprite::on_dispose();
    }

    void init() override {
        btn_ = ui_util::init_btn_using_texture(this, common_texture(embed_image_common_name::slot_bg), nullptr,
                                               {this, &pet_pic_item::onClick}, 0, 0, true);
        btn_->set_alpha(TOUCH_ALPHA);
        btn_->mAlphaWhenDisabled = TOUCH_ALPHA;
        const engine::rect icon_box{(btn_->width() - WIDTH) / 2, (btn_->height() - HEIGHT) / 2, WIDTH, HEIGHT};
        pic_ = kit::add_pic(this, icon_box);
        pic_->set_touchable(false);
        txt_cooltime_ = add_seconds_text(this, SKILL_SECONDS_BOX);
        enabled(false);
        set_pic(data_->base_stat().skill_index);
    }

private:
    /// The icon of that skill; none without its record.
    void set_pic(int in_skill_index) {
        const auto& skills = logic::skill::data::local_data::getInstance();
        if (const auto* const skill = skills.get_data_using_index(in_skill_index))
            pic_->set_pic_using_url({}, skill->icon_file_path());
    }

    /// Disabled shows the seconds.
    void enabled(bool in_enabled) {
        btn_->set_enabled(in_enabled);
        txt_cooltime_->set_visible(!in_enabled);
        pic_->set_filter(in_enabled ? std::nullopt : std::optional(engine::GRAY_FILTER));
        pic_->set_alpha(in_enabled ? 1 : WAITING_ALPHA);
    }

    void onClick() {
        if (!data_ || control_type() != game_enum::CONTROL_TYPE_MANUAL) return;
        obj::pet::pet* const pet = pet_of(pet_index());
        if (!pet) return;
        if (pet->is_dead() || pet->is_skill_ani_ing() || !pet->is_skill_cooltime_ok()) return;
        obj::pet_manager::getInstance().dispatch_touch_skill(pet);
    }

    /// The pet's row of the table.
    const obj::pet_data* data_ = nullptr;
    engine::ref<engine::button> btn_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_cooltime_;
};

namespace {

/// The portrait of that pet; none when the pet has no portrait.
pet_pic_item* item_of(const std::vector<engine::ref<pet_pic_item>>& in_items, int in_pet_index) {
    for (pet_pic_item* item : in_items) {
        if (item->pet_index() == in_pet_index) return item;
    }
    return nullptr;
}

} // namespace

bool pet_pic::reset() {
    remove_children(true);
    item_vec_.clear();
    for (const int pet_index : obj::pet_info_manager::getInstance().use_index_data()) {
        const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(pet_index);
        if (!row) continue;
        const auto item = engine::make<pet_pic_item>(*row);
        item->set_x(STEP * std::ssize(item_vec_));
        add_child(item);
        item_vec_.push_back(item);
    }
    return true;
}

bool pet_pic::reset_after_revival(obj::pet_list* in_pet_list, int in_new_pet_index) {
    if (!in_pet_list || in_new_pet_index < 0 || item_vec_.empty()) return false;
    for (pet_pic_item* item : item_vec_) {
        if (in_pet_list->get_pet(item->pet_index())) continue;
        item->reset(in_new_pet_index);
        item->refresh(true);
        return true;
    }
    return false;
}

bool pet_pic::refresh(bool in_is_enable_state) {
    for (pet_pic_item* item : item_vec_) item->refresh(in_is_enable_state);
    return !item_vec_.empty();
}

bool pet_pic::refresh_visible() {
    if (control_type() == game_enum::CONTROL_TYPE_AUTO)
        hide();
    else
        show(TWEEN_DURATION);
    return true;
}

bool pet_pic::set_remain_time(int in_pet_index, double in_remain_time) {
    pet_pic_item* const item = item_of(item_vec_, in_pet_index);
    return item && item->set_remain_time(in_remain_time);
}

bool pet_pic::set_dead(int in_pet_index) {
    pet_pic_item* const item = item_of(item_vec_, in_pet_index);
    return item && item->set_dead();
}

void pet_pic::set_visible(bool in_is_visible) {
    if (!in_is_visible)
        hide();
    else if (control_type() != game_enum::CONTROL_TYPE_AUTO)
        show(TWEEN_DURATION);
}

void pet_pic::on_dispose() {
    item_vec_.clear();
    ui_sprite::on_dispose();
}

} // namespace packbound::stages::game_ui
