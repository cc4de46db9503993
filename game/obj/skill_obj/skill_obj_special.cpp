#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/runtime/timer.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/util/timeout_obj.h"
#include "game/obj/skill_obj/skill_obj.h"

// The skills whose showing differs from the two general kinds, and the choice between them all.
namespace packbound::obj {
namespace {

constexpr engine::point MAGIC_CIRCLE_SIZE{618, 603};
/// Real time for which a magic circle shows before its skill.
constexpr double MAGIC_CIRCLE_MS = 1000;
constexpr const char* BLOOD_CIRCLE = "skill_magic_circle_blood";
/// How many flares the list asks of either pink flare.
constexpr int PINK_FLARE_COUNT = 3;

void show_background(const std::string& in_name, position in_at) {
    game_etc_manager::getInstance().skill_bg_effect_make(skill_enum::make_db_path(in_name), in_name, in_at);
}

/// Shows a circle centred at that share of the screen's height, and goes on when it has turned.
void open_magic_circle(const std::string& in_name, double in_height_share, timeout_obj& in_timeout,
                       engine::callback<> in_then) {
    show_background(in_name, {(enums::WIDTH() - MAGIC_CIRCLE_SIZE.x) * 0.5,
                              enums::HEIGHT() * in_height_share - MAGIC_CIRCLE_SIZE.y * 0.5});
    in_timeout.set_timeout(std::move(in_then), MAGIC_CIRCLE_MS);
}

/// The caster is a monster or a field object of the monster side.
bool is_monster_side(const skill_obj_data& in_cast) { return unit::is_monster_side(*in_cast.from()); }

double middle_of_side(bool in_is_monster_side) { return in_is_monster_side ? 0.25 : 0.75; }

/// Two waves of fire, each of which hits everyone.
class skill_obj_fireball_red : public skill_obj_one {
public:
    static constexpr const char* ANI_HIT1 = "hit1";
    static constexpr const char* ANI_HIT1_POINT = "hit1 point";
    static constexpr const char* ANI_HIT2 = "hit2";
    static constexpr const char* ANI_HIT2_POINT = "hit2 point";

    using skill_obj_one::skill_obj_one;

private:
    void start_ani() override {
        if (deco_) deco_->show(ANI_HIT1);
    }

    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        if (in_name == ANI_HIT1) {
            in_deco->start_ani(ANI_HIT1_POINT);
            skill_obj_manager::getInstance().do_effect(obj_data_, true);
        } else if (in_name == ANI_HIT1_POINT) {
            in_deco->start_ani(ANI_HIT2);
        } else if (in_name == ANI_HIT2) {
            in_deco->start_ani(ANI_HIT2_POINT);
            skill_obj_manager::getInstance().do_effect(obj_data_, false);
        } else {
            dispatch_event(EVENT_ANI_COMPLETE);
        }
    }
};

/// How far below its place the black thunder shows when a monster casts it.
constexpr double THUNDER_MONSTER_SIDE_DROP = 500;
/// The bleeding that the black thunder leaves.
constexpr double BLEEDING_SECONDS = 3;
constexpr double BLEEDING_RATIO = 0.1;
constexpr double BLEEDING_CHANCE = 0.5;

/// A circle, then a thunder that may leave its targets bleeding.
class skill_obj_thunder_black : public skill_obj_one {
public:
    using skill_obj_one::skill_obj_one;

private:
    void init() override {
        open_magic_circle(BLOOD_CIRCLE, middle_of_side(is_monster_side(obj_data_)), timeout_obj_,
                          {this, [this] { init_deco(); }});
    }

    void set_pos() override {
        set_position(data_.offset_x(), data_.offset_y() + (is_monster_side(obj_data_) ? THUNDER_MONSTER_SIDE_DROP : 0));
    }

    bool do_effect() override {
        if (!skill_obj_one::do_effect()) return false;
        const unit::unit& caster = *obj_data_.from();
        const double chance = BLEEDING_CHANCE + caster.ability_data().skill_thunder_black_bleeding_prob_add();
        const skill_effect_data bleeding{skill_enum::INDEX_BLEEDING,
                                         BLEEDING_SECONDS,
                                         BLEEDING_RATIO,
                                         chance,
                                         buff_enum::TYPE_BLEEDING,
                                         caster.stat().attack() * BLEEDING_RATIO};
        // A new cast by the same caster on the same targets.
        unit_vec targets;
        for (const engine::ref<unit::unit>& target : obj_data_.target_vec()) targets.push_back(target.get());
        skill_obj_manager::getInstance().do_effect(
            skill_obj_data(skill_enum::INDEX_BLEEDING, bleeding, obj_data_.from(), targets), true);
        return true;
    }

    void on_dispose() override {
        timeout_obj_.clear();
        skill_obj_one::on_dispose();
    }

    timeout_obj timeout_obj_;
};

/// Nothing but a circle in the middle of the field.
class skill_obj_bleeding : public skill_obj_one {
public:
    using skill_obj_one::skill_obj_one;

private:
    void init() override {
        open_magic_circle(BLOOD_CIRCLE, 0.5, timeout_obj_, {this, [this] {
                                                                do_effect();
                                                                dispatch_event(EVENT_ANI_COMPLETE);
                                                            }});
    }

    void on_dispose() override {
        timeout_obj_.clear();
        skill_obj_one::on_dispose();
    }

    timeout_obj timeout_obj_;
};

/// The dragon's opening for each of the four dragon fires.
constexpr const char* dragon_fire_opening(unsigned in_index) {
    switch (in_index) {
    case skill_enum::INDEX_DRAGON_FIRE_VARID: return "skill_dragon_fire_opening_varid";
    case skill_enum::INDEX_DRAGON_FIRE_DROY: return "skill_dragon_fire_opening_droy";
    default: return "skill_dragon_fire_opening";
    }
}

/// From the middle of the screen to the corner of the opening's drawing.
constexpr engine::point DRAGON_OPENING_OFFSET{-312, -368};
constexpr std::uint32_t DRAGON_FLASH_COLOR = 0xFF0000;
constexpr double DRAGON_FLASH_PHASE_SECONDS = 0.3;
constexpr int DRAGON_BREATH_COUNT = 2;

/// A dragon appears in a red flash, then breathes twice; the first breath hits. The four dragons differ only in their
/// opening.
template <unsigned Index> class skill_obj_dragon_fire_of : public skill_obj_one {
public:
    using skill_obj_one::skill_obj_one;

private:
    void init() override {
        deco_opening_ = add_skill_deco(this, dragon_fire_opening(Index), 0, 0,
                                       {this, [this](decoration* in_opening) {
                                            in_opening->add_event_listener(
                                                decoration::EVENT_ANI_COMPLETE, this,
                                                [this](decoration* in_deco, const std::string& in_name) {
                                                    if (in_name == ANI_START) {
                                                        in_deco->start_ani(ANI_HIT);
                                                        game_etc_manager::getInstance().skill_bg_effect_alpha_ani(
                                                            DRAGON_FLASH_COLOR, DRAGON_FLASH_PHASE_SECONDS,
                                                            DRAGON_FLASH_PHASE_SECONDS, DRAGON_FLASH_PHASE_SECONDS);
                                                    } else if (in_name == ANI_HIT) {
                                                        init_deco();
                                                    }
                                                });
                                            // Placed once it has loaded, then started.
                                            in_opening->set_position(enums::CENTER_X() + DRAGON_OPENING_OFFSET.x,
                                                                     enums::HEIGHT() * 0.5 + DRAGON_OPENING_OFFSET.y);
                                            in_opening->start_ani(ANI_START);
                                        }});
    }

    // The breath lands at the end of the first "start" only; the end of the second "hit" asks once more, for
    // nothing, and ends the object.
    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        if (in_name == ANI_START) {
            // Without its hit the animation would stand still for good, so it ends instead.
            const bool is_hitting = in_deco->start_ani(ANI_HIT);
            if (loop_count_ == 0) do_effect();
            if (is_hitting) return;
        } else if (++loop_count_ < DRAGON_BREATH_COUNT) {
            in_deco->start_ani(ANI_START);
            return;
        } else {
            do_effect();
        }
        dispatch_event(EVENT_ANI_COMPLETE);
    }

    void on_dispose() override {
        if (deco_opening_) deco_opening_->clear(true);
        deco_opening_ = nullptr;
        skill_obj_one::on_dispose();
    }

    decoration* deco_opening_ = nullptr;
    int loop_count_ = 0;
};

using skill_obj_dragon_fire = skill_obj_dragon_fire_of<skill_enum::INDEX_DRAGON_FIRE>;
/// The same dragon, seen from the front.
using skill_obj_dragon_fire_front = skill_obj_dragon_fire_of<skill_enum::INDEX_DRAGON_FIRE_FRONT>;
/// Varid's own dragon.
using skill_obj_dragon_fire_varid = skill_obj_dragon_fire_of<skill_enum::INDEX_DRAGON_FIRE_VARID>;
/// Droy's own dragon.
using skill_obj_dragon_fire_droy = skill_obj_dragon_fire_of<skill_enum::INDEX_DRAGON_FIRE_DROY>;

/// Three slashes at each target, and a last blow on all of them.
class skill_obj_dragons_claw : public skill_obj_each {
public:
    static constexpr const char* ANI_HIT1 = "hit1";
    static constexpr const char* ANI_HIT2 = "hit2";
    static constexpr const char* ANI_HIT3 = "hit3";

    using skill_obj_each::skill_obj_each;

private:
    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        static constexpr const char* SLASHES[] = {ANI_START, ANI_HIT1, ANI_HIT2, ANI_HIT3};
        const skill_obj_each_data* item = get_item_using_deco(in_deco);
        if (!item) return;
        const auto* const last = std::end(SLASHES) - 1;
        const auto* const ended = std::find(std::begin(SLASHES), last, in_name);
        if (ended == last) {
            remove_item(item);
            return check_complete();
        }
        in_deco->start_ani(ended[1]);
        skill_obj_manager::getInstance().do_effect_each(obj_data_, item->target(), in_name == ANI_START);
    }
};

/// Three flares in a row, one for each target; the last target takes those that are left over.
class skill_obj_pink_flare : public skill_obj_each {
public:
    skill_obj_pink_flare(const skill_data& in_skill, const skill_obj_data& in_cast, int in_max_make_count)
        : skill_obj_each(in_skill, in_cast), max_make_count_(in_max_make_count) {}

private:
    /// The first flare, and each next one: the target at the make index, which stops at the last one; an absent one
    /// gives way to the next. Without targets nothing is made.
    void init_item() override {
        const auto& targets = obj_data_.target_vec();
        if (make_item_count_ >= max_make_count_) return;
        unit::unit* target = nullptr;
        while (!target && make_index_ < targets.size()) {
            target = targets[make_index_].get();
            if (make_index_ + 1 < targets.size())
                ++make_index_;
            else if (!target)
                return;
        }
        if (!target) return;
        init_item_internal(target);
        ++make_item_count_;
    }

    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        const skill_obj_each_data* item = get_item_using_deco(in_deco);
        if (!item) return;
        if (in_name == ANI_START) {
            in_deco->start_ani(ANI_HIT);
            skill_obj_manager::getInstance().do_effect_each(obj_data_, item->target(), false);
            init_item();
        } else {
            remove_item(item);
            check_complete();
        }
    }

    /// The flares hit one by one and leave no blow on all.
    void check_complete() override {
        if (item_vec_.empty()) dispatch_event(EVENT_ANI_COMPLETE);
    }

    int max_make_count_;
    unsigned make_index_ = 0;
    int make_item_count_ = 0;
};

/// A flare over every target, three times over.
class skill_obj_pink_flare_all : public skill_obj_each {
public:
    skill_obj_pink_flare_all(const skill_data& in_skill, const skill_obj_data& in_cast, int in_max_make_count)
        : skill_obj_each(in_skill, in_cast),
          max_make_count_(in_max_make_count * static_cast<int>(std::ssize(in_cast.target_vec()))) {}

private:
    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        const skill_obj_each_data* item = get_item_using_deco(in_deco);
        if (!item) return;
        if (in_name == ANI_START) {
            in_deco->start_ani(ANI_HIT);
            skill_obj_manager::getInstance().do_effect_each(obj_data_, item->target(), false);
        } else if (++make_item_count_ < max_make_count_) {
            in_deco->start_ani(ANI_START);
        } else {
            dispatch_event(EVENT_ANI_COMPLETE);
        }
    }

    int max_make_count_;
    int make_item_count_ = 0;
};

constexpr position GUN_ALL_BACKGROUND_POS{100, 200};
constexpr position GUN_ALL_MONSTER_SIDE_BACKGROUND_POS{100, 600};

/// A burst of gunfire that sweeps over its targets from left to right.
class skill_obj_attack_gun_all : public skill_obj_each {
public:
    static constexpr double INIT_INTERVAL = 150;

    using skill_obj_each::skill_obj_each;

private:
    void init() override {
        show_background("skill_attack_gun_all",
                        is_monster_side(obj_data_) ? GUN_ALL_MONSTER_SIDE_BACKGROUND_POS : GUN_ALL_BACKGROUND_POS);
        // In place: everyone who holds the cast sees the new order. Absent entries go last.
        std::stable_sort(obj_data_.target_vec().begin(), obj_data_.target_vec().end(),
                         [](const unit::unit* in_first, const unit::unit* in_second) {
                             return in_first && (!in_second || in_first->center_x() < in_second->center_x());
                         });
        init_item();
    }

    /// The first shot, and each next one.
    void init_item() override {
        if (make_index_ >= obj_data_.target_vec().size()) return;
        unit::unit* const target = obj_data_.target_vec()[make_index_++];
        // An absent entry ends the chain.
        if (!target) {
            make_index_ = static_cast<unsigned>(obj_data_.target_vec().size());
            return check_complete();
        }
        init_item_internal(target);
        if (make_index_ < obj_data_.target_vec().size())
            timeout_obj_.set_timeout({this, [this] { init_item(); }}, INIT_INTERVAL);
    }

    void onCompleteAni(decoration* in_deco, const std::string& in_name) override {
        const skill_obj_each_data* item = get_item_using_deco(in_deco);
        if (!item) return;
        if (in_name == ANI_START) {
            in_deco->start_ani(ANI_HIT);
            skill_obj_manager::getInstance().do_effect_each(obj_data_, item->target(), true);
        } else {
            remove_item(item);
            check_complete();
        }
    }

    /// The shots hit one by one and leave no blow on all. At high speed a shot can end before the next is fired;
    /// the sweep still waits for the rest, or they would never be hit.
    void check_complete() override {
        if (item_vec_.empty() && make_index_ >= obj_data_.target_vec().size()) dispatch_event(EVENT_ANI_COMPLETE);
    }

    void on_dispose() override {
        timeout_obj_.clear();
        skill_obj_each::on_dispose();
    }

    timeout_obj timeout_obj_;
    unsigned make_index_ = 0;
};

/// A circle on the caster's side, then the usual animation over every target.
template <unsigned Index> class skill_obj_circle_of : public skill_obj_each {
public:
    using skill_obj_each::skill_obj_each;

private:
    void init() override {
        open_magic_circle(Index == skill_enum::INDEX_HEAL_WOOD ? "skill_magic_circle_wood" : "skill_magic_circle_miu",
                          middle_of_side(is_monster_side(obj_data_)), timeout_obj_, {this, [this] { init_item(); }});
    }

    void on_dispose() override {
        timeout_obj_.clear();
        skill_obj_each::on_dispose();
    }

    timeout_obj timeout_obj_;
};

using skill_obj_heal_wood = skill_obj_circle_of<skill_enum::INDEX_HEAL_WOOD>;
using skill_obj_miu = skill_obj_circle_of<skill_enum::INDEX_SKILL_MIU>;

engine::ref<skill_obj_abstract> make_one(const skill_data& in_skill, const skill_obj_data& in_cast) {
    switch (in_skill.index()) {
    case skill_enum::INDEX_FIREBALL_RED: return engine::make<skill_obj_fireball_red>(in_skill, in_cast);
    case skill_enum::INDEX_THUNDER_BLACK: return engine::make<skill_obj_thunder_black>(in_skill, in_cast);
    case skill_enum::INDEX_BLEEDING: return engine::make<skill_obj_bleeding>(in_skill, in_cast);
    case skill_enum::INDEX_DRAGON_FIRE: return engine::make<skill_obj_dragon_fire>(in_skill, in_cast);
    case skill_enum::INDEX_DRAGON_FIRE_FRONT: return engine::make<skill_obj_dragon_fire_front>(in_skill, in_cast);
    case skill_enum::INDEX_DRAGON_FIRE_VARID: return engine::make<skill_obj_dragon_fire_varid>(in_skill, in_cast);
    case skill_enum::INDEX_DRAGON_FIRE_DROY: return engine::make<skill_obj_dragon_fire_droy>(in_skill, in_cast);
    default: return engine::make<skill_obj_one>(in_skill, in_cast);
    }
}

engine::ref<skill_obj_abstract> make_each(const skill_data& in_skill, const skill_obj_data& in_cast) {
    switch (in_skill.index()) {
    case skill_enum::INDEX_DRAGONS_CLAW: return engine::make<skill_obj_dragons_claw>(in_skill, in_cast);
    case skill_enum::INDEX_PINK_FLARE: return engine::make<skill_obj_pink_flare>(in_skill, in_cast, PINK_FLARE_COUNT);
    case skill_enum::INDEX_PINK_FLARE_ALL:
        return engine::make<skill_obj_pink_flare_all>(in_skill, in_cast, PINK_FLARE_COUNT);
    case skill_enum::INDEX_ATTACK_GUN_ALL: return engine::make<skill_obj_attack_gun_all>(in_skill, in_cast);
    case skill_enum::INDEX_HEAL_WOOD: return engine::make<skill_obj_heal_wood>(in_skill, in_cast);
    case skill_enum::INDEX_SKILL_MIU: return engine::make<skill_obj_miu>(in_skill, in_cast);
    default: return engine::make<skill_obj_each>(in_skill, in_cast);
    }
}

} // namespace

engine::ref<skill_obj_abstract> make_skill_obj(const skill_data& in_skill, const skill_obj_data& in_cast) {
    if (in_skill.show_type() == skill_enum::SHOW_TYPE_ONE) return make_one(in_skill, in_cast);
    const auto is_alive = [](const unit::unit* in_target) { return in_target && !in_target->is_dead(); };
    if (in_skill.show_type() != skill_enum::SHOW_TYPE_EACH ||
        std::none_of(in_cast.target_vec().begin(), in_cast.target_vec().end(), is_alive))
        return nullptr;
    return make_each(in_skill, in_cast);
}

} // namespace packbound::obj
