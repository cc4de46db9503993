#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/logic/skill/data/skill_data.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// Shows one cast and applies it. It tells its list when it is done; its pending steps die with it.
class skill_obj_abstract : public engine::sprite {
public:
    /// Sent once, when the object is done.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};
    static constexpr const char* ANI_START = "start";
    static constexpr const char* ANI_HIT = "hit";

    skill_obj_abstract(const skill_data& in_data, const skill_obj_data& in_obj_data)
        : data_(in_data), obj_data_(in_obj_data) {}

protected:
    /// Runs once the record and the cast are stored; nothing of its own.
    void init() override {}

public:
    /// Moves its animations on, beside the shared clock. False when there is nothing to move.
    virtual bool update(double /*in_elapsed_time*/) { return false; }
    virtual void play_sound();

protected:
    void on_dispose() override { engine::sprite::on_dispose(); }

    skill_data data_;
    skill_obj_data obj_data_;
    bool did_do_effect_ = false;
};

/// Adds a skeleton of "kinemo/skill/" to an effect object, which says when it has loaded. One that cannot be loaded
/// stays silent.
decoration* add_skill_deco(engine::container* in_parent, const std::string& in_name, double in_x, double in_y,
                           engine::callback<decoration*> in_on_loaded);
/// Applies the cast to all its targets, the first time only; false when it had been applied.
bool apply_cast_once(bool& io_did_apply, const skill_obj_data& in_cast);

/// One target of an each-object: whom it shows, and its animation there.
class skill_obj_each_data {
public:
    skill_obj_each_data(unit::unit* in_target, decoration* in_deco) : target_(in_target), deco_(in_deco) {}

    unit::unit* target() const { return target_; }
    decoration* deco() const { return deco_; }
    void update(double in_elapsed_time) const {
        if (deco_) deco_->advanceTime(in_elapsed_time);
    }
    /// Forgets the target and clears the animation.
    void dispose();

private:
    engine::weak<unit::unit> target_;
    engine::ref<decoration> deco_;
};

/// One animation for the whole cast, at a fixed place of the field.
class skill_obj_one : public skill_obj_abstract {
public:
    using skill_obj_abstract::skill_obj_abstract;

protected:
    void init() override { init_deco(); }
    /// Makes the animation of the skill's file, which starts once it has loaded.
    virtual void init_deco();
    virtual void onCompleteLoad(decoration* in_deco);

public:
    bool update(double in_elapsed_time) override;

protected:
    virtual void start_ani();
    virtual void set_pos();
    virtual void onCompleteAni(decoration* in_deco, const std::string& in_name);
    /// Applies the cast to all its targets, the first time only.
    virtual bool do_effect() { return apply_cast_once(did_do_effect_, obj_data_); }
    void on_dispose() override;

    decoration* deco_ = nullptr;
};

/// One animation over every target. The first to reach its hit applies the cast to all of them.
class skill_obj_each : public skill_obj_abstract {
public:
    using skill_obj_abstract::skill_obj_abstract;

protected:
    void init() override { init_item(); }
    /// An animation over every target that is present.
    virtual void init_item();
    /// Starts an animation where the target stands now; it does not follow.
    virtual void init_item_internal(unit::unit* in_target);
    virtual void onCompleteLoad(decoration* in_deco);

public:
    bool update(double in_elapsed_time) override;

protected:
    virtual void onCompleteAni(decoration* in_deco, const std::string& in_name);
    /// After the last animation it applies the cast, if it has not yet, and completes.
    virtual void check_complete();
    virtual void remove_item(const skill_obj_each_data* in_item);
    /// The item that shows this animation, or null.
    virtual skill_obj_each_data* get_item_using_deco(const decoration* in_deco);
    void on_dispose() override;

    std::vector<skill_obj_each_data> item_vec_;

private:
    bool did_remove_current_frame_ = false;
};

/// The object of the class that the skill calls for; null when there is nothing to show.
engine::ref<skill_obj_abstract> make_skill_obj(const skill_data& in_data, const skill_obj_data& in_obj_data);

} // namespace packbound::obj
