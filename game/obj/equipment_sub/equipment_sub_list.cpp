/*
 * Keeps a fighter's companions and turns their timers into shots. update_cooltime passes time to
 * the items; when an item's timer ends, its model plays the wind-up, and the end of that animation
 * raises EVENT_SKILL, which calls use_skill. An attacking item then looks for an enemy and hands
 * its bullets to bullet_manager. Items refer weakly to the list and the list to its owner, so a
 * shot checks both first. A newly added item stays at ease until reset_cooltime has started its
 * timer.
 */
#include "game/obj/equipment_sub/equipment_sub_list.h"

#include <algorithm>

#include "game/logic/equipment/data/local_data.h"
#include "game/obj/bullet/bullet_manager.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// The companion's animated picture: at ease, winding up, firing. The end of the wind-up is its shot.
class equipment_sub_model : public decoration {
public:
    static constexpr engine::event<> EVENT_SKILL{"event_skill"};

    equipment_sub_model(const std::string& in_filename, const std::string& in_armature_name)
        : decoration(in_filename, in_armature_name, false, "", "", true) {}

    bool ani_normal() { return start_ani(unit_enum::ANI_NAME_IDLE); }
    /// Asked while the skeleton loads it is remembered, but the model still comes up at ease: that period gives no
    /// shot.
    bool ani_skill() { return start_ani(unit_enum::ANI_NAME_SKILL); }

private:
    void made() override { init(); }

    /// Loaded, it shows itself at ease over whatever was asked meanwhile.
    void onLoadedAramture(engine::kinemo::armature* in_clip) override {
        decoration::onLoadedAramture(in_clip);
        show(unit_enum::ANI_NAME_IDLE);
    }

    // Chains the animations: a finished wind-up raises the shot and goes on to
    // ANI_NAME_ATTACK_POINT, while the end of any other one, idle included, starts idle again.
    void onCompleteAni(const std::string& in_name) override {
        if (in_name != unit_enum::ANI_NAME_SKILL) {
            ani_normal();
            return;
        }
        dispatch_event(EVENT_SKILL);
        start_ani(unit_enum::ANI_NAME_ATTACK_POINT);
    }
};

/// One companion: whenever its timer ends it winds up, and at the end of that it fires.
class equipment_sub_item : public engine::sprite {
public:
    equipment_sub_item(equipment_sub_list* in_list, const equipment_sub_data& in_data)
        : data_(in_data), list_(in_list) {}

    void update_cooltime(double in_elapsed_time) { cooltime_.update(in_elapsed_time); }
    /// Starts its timer afresh.
    void reset_cooltime() {
        cooltime_.reset();
        cooltime_.add_item(cooltime_enum::TYPE_SKILL, data_.cooltime(), false, true);
    }
    int index() const { return data_.index(); }

protected:
    /// The shot. One of no kind does nothing.
    virtual bool use_skill() { return false; }

    // The listeners capture this item, so they are taken off before the timer and the model are
    // given up. model_ is null if init has not run.
    void on_dispose() override {
        cooltime_.remove_event_listener(cooltime::EVENT_COOLTIME_END, this);
        if (model_) model_->remove_event_listener(equipment_sub_model::EVENT_SKILL, this);
        cooltime_.dispose();
        if (model_) model_->clear();
        engine::sprite::on_dispose();
    }

private:
    void init() override {
        // The next period counts from the start of the wind-up, not from the shot: with a cooltime
        // of 3, wind-ups begin at about 3, 6 and 9, whatever the animation's length.
        cooltime_.add_event_listener(cooltime::EVENT_COOLTIME_END, this, [this] {
            model_->ani_skill();
            cooltime_.add_item(cooltime_enum::TYPE_SKILL, data_.cooltime(), false, true);
        });
        model_ =
            add_child(engine::make<equipment_sub_model>("kinemo/equipment_sub/" + data_.filename(), data_.filename()));
        // The vertical offset and the height are added and negated, so 10 and 40 put the model at
        // y -50; x is taken as it is.
        model_->set_position(data_.offset_x(), -(data_.offset_y() + data_.offset_height()));
        model_->add_event_listener(equipment_sub_model::EVENT_SKILL, this, [this] { use_skill(); });
    }

protected:
    equipment_sub_data data_;

private:
    cooltime cooltime_;
    engine::ref<equipment_sub_model> model_;

protected:
    engine::weak<equipment_sub_list> list_;
};

/// A companion that shoots its bullets at one enemy with the wearer's attack.
class equipment_sub_attack : public equipment_sub_item {
public:
    equipment_sub_attack(equipment_sub_list* in_list, const equipment_sub_data& in_data, double in_add_ratio = 0)
        : equipment_sub_item(in_list, in_data), add_ratio_(in_add_ratio) {}

protected:
    // The wearer's attack is read when the shot leaves, not when the wind-up begins. The result is
    // true even when no enemy was found.
    bool use_skill() override {
        unit::unit* from = list_ ? list_->owner() : nullptr;
        if (!from) return false;
        for (unit::unit* target :
             util_skill::getInstance().find_target2(from, -1, skill_enum::ACTION_TYPE_ATTACK,
                                                    skill_enum::TARGET_TYPE_ONE, skill_enum::TARGET_TEAM_ENEMY)) {
            double delay = 0;
            // With three bullets the delays are 0, 0.05 and 0.1. A kind's ratio of 0.2 and an
            // add_ratio_ of 0.1 go out together as a damage_add_ratio of 0.3.
            for (const unit_bullet_info& info : data_.bullet_info_vec()) {
                bullet_manager::getInstance().make_bullet(
                    from, target, from->stat().attack(), false, buff_enum::TYPE_NONE, info.bullet_type,
                    info.attack_pos_x(), info.attack_pos_y(), -1, std::nullopt, delay, data_.ratio() + add_ratio_);
                // Its shots leave one after another.
                delay += 0.05;
            }
        }
        return true;
    }

private:
    double add_ratio_;
};

engine::ref<equipment_sub_item>
equipment_sub_factory::make(equipment_sub_list* in_list, const equipment_sub_data* in_data, double in_add_ratio) const {
    if (!in_data) return nullptr;
    if (in_data->type() == equipment_sub_enum::TYPE_ATTACK)
        return engine::make<equipment_sub_attack>(in_list, *in_data, in_add_ratio);
    return engine::make<equipment_sub_item>(in_list, *in_data);
}

equipment_sub_list::equipment_sub_list(unit::unit* in_owner)
    : factory_(std::make_unique<equipment_sub_factory>()), owner_(in_owner) {}
equipment_sub_list::~equipment_sub_list() = default;

bool equipment_sub_list::add_item(int in_equipment_index, double in_add_ratio) {
    const auto* piece = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    return piece && add_item_using_index(piece->equipment_sub_index(), in_add_ratio);
}

// A second companion of the same kind is refused, not merged, so the first one's add ratio stays.
// After on_dispose the factory is gone and nothing more can be added.
bool equipment_sub_list::add_item_using_index(int in_index, double in_add_ratio) {
    const equipment_sub_data* kind = equipment_sub_table::getInstance().get_data_using_index(in_index);
    const auto is_of_kind = [in_index](const equipment_sub_item* in_item) { return in_item->index() == in_index; };
    if (!factory_ || !kind || std::any_of(items_.begin(), items_.end(), is_of_kind)) return false;
    const engine::ref<equipment_sub_item> item = factory_->make(this, kind, in_add_ratio);
    items_.push_back(item);
    add_child(item);
    return true;
}

// items_ holds references of its own, so it has to be emptied along with the children; otherwise
// update_cooltime would go on driving removed companions. The factory and the owner stay, so the
// list can be filled again.
bool equipment_sub_list::reset() {
    remove_children(true);
    items_.clear();
    return true;
}

void equipment_sub_list::on_dispose() {
    remove_children(true);
    items_.clear();
    factory_.reset();
    owner_.reset();
    engine::sprite::on_dispose();
}

// This also sets back timers already running: called after adding one companion, it makes the
// others wait their full cooltime again.
bool equipment_sub_list::reset_cooltime() {
    for (equipment_sub_item* item : items_) item->reset_cooltime();
    return !items_.empty();
}

bool equipment_sub_list::update_cooltime(double in_elapsed_time) {
    for (equipment_sub_item* item : items_) item->update_cooltime(in_elapsed_time);
    return !items_.empty();
}

} // namespace packbound::obj
