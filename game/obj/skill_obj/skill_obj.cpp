/*
 * Plays the animations of a cast and applies its effect when the hit begins. An animation is
 * created first and starts once it has loaded; when its start part ends, the hit part follows, and
 * when that ends the object sends its completion event. One kind of object plays a single
 * animation for the cast, the other plays one over each target and completes after the last. Both
 * go through apply_cast_once, so the effect lands a single time however many animations report.
 */
#include "game/obj/skill_obj/skill_obj.h"

#include <utility>
#include <vector>

#include "game/sound/sound_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

constexpr double PINK_FLARE_VOLUME = 4;
/// A monster's fireball falls on the player's half of the field.
constexpr double MONSTER_FIREBALL_DROP = 400;
/// From the anduriel's mouth to the corner of its fireball's drawing, and where that stands when it has none.
constexpr engine::point ANDURIEL_FIREBALL_OFFSET{-64, -189};
constexpr engine::point ANDURIEL_FIREBALL_FALLBACK{300, 300};

// Only the first bullet entry counts. With an origin x of 500 and an attack x of 20, the drawing's
// corner goes to 500 + 20 - 64 = 456. A caster that is null, dead or without bullets gives the
// fallback, so the fireball still has a place to play.
engine::point place_anduriel_fireball(const unit::unit* in_caster) {
    if (!in_caster) return ANDURIEL_FIREBALL_FALLBACK;
    const unit::unit& caster = *in_caster;
    const std::vector<unit_bullet_info>& bullets = caster.stat().bullet_info_vec();
    if (caster.is_dead() || bullets.empty()) return ANDURIEL_FIREBALL_FALLBACK;
    return {caster.origin_x() + bullets.front().attack_pos_x() + ANDURIEL_FIREBALL_OFFSET.x,
            caster.origin_y() + bullets.front().attack_pos_y() + ANDURIEL_FIREBALL_OFFSET.y};
}

double get_anchor_y(const unit::unit& in_target, int in_position) {
    switch (in_position) {
    case skill_enum::POSITION_TOP: return in_target.origin_y();
    case skill_enum::POSITION_BTM: return in_target.y();
    // Any other position value, known or not, means the centre.
    default: return in_target.center_y();
    }
}

} // namespace

void skill_obj_each_data::dispose() {
    target_.reset();
    if (deco_) deco_->clear(true);
}

decoration* add_skill_deco(engine::container* in_parent, const std::string& in_name, double in_x, double in_y,
                           engine::callback<decoration*> in_on_loaded) {
    decoration* deco = deco_util::init_deco(in_parent, skill_enum::make_db_path(in_name), in_name, in_x, in_y, false, 1,
                                            1, "", "", {}, -1, false);
    deco->add_event_listener(decoration::EVENT_LOADED, std::move(in_on_loaded));
    return deco;
}

void skill_obj_abstract::play_sound() {
    sound_manager& sounds = sound_manager::getInstance();
    switch (data_.index()) {
    case skill_enum::INDEX_THUNDER:
    case skill_enum::INDEX_THUNDER_BLACK: sounds.play_effect(sound_enum::SOUND_SKILL_THUNDER); break;
    case skill_enum::INDEX_FIREBALL:
    case skill_enum::INDEX_FIREBALL_RED: sounds.play_effect(sound_enum::SOUND_SKILL_FIREBALL); break;
    case skill_enum::INDEX_PINK_FLARE:
    case skill_enum::INDEX_PINK_FLARE_SKELETON_KING:
    case skill_enum::INDEX_PINK_FLARE_ALL:
        sounds.play_effect(sound_enum::SOUND_SKILL_PINK_FLARE, PINK_FLARE_VOLUME);
        break;
    // A skill not listed here plays without a sound.
    default: break;
    }
}

bool apply_cast_once(bool& io_did_apply, const skill_obj_data& in_cast) {
    // The flag is raised before the effect runs, so a call that comes back here while targets are
    // being hit is refused. It stays raised even if do_effect turns the cast down, and the result
    // tells only that this was the first try.
    if (std::exchange(io_did_apply, true)) return false;
    skill_obj_manager::getInstance().do_effect(in_cast, true);
    return true;
}

void skill_obj_one::init_deco() {
    // The animation sits at the object's own origin; set_pos later moves the whole object, not the
    // animation.
    deco_ = add_skill_deco(this, data_.obj_filename(), 0, 0, {this, &skill_obj_one::onCompleteLoad});
}

void skill_obj_one::onCompleteLoad(decoration* in_deco) {
    // Everything waits for the load: the end listener goes on before the start part plays, and the
    // position is read only now, so a caster that moved or died meanwhile is seen as it is at this
    // moment.
    in_deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &skill_obj_one::onCompleteAni);
    start_ani();
    set_pos();
    play_sound();
}

bool skill_obj_one::update(double in_elapsed_time) { return deco_ && deco_->advanceTime(in_elapsed_time); }

void skill_obj_one::start_ani() {
    if (deco_) deco_->show(ANI_START);
}

void skill_obj_one::set_pos() {
    if (data_.index() == skill_enum::INDEX_FIREBALL_ANDURIEL) {
        const engine::point at = place_anduriel_fireball(obj_data_.from());
        set_position(at.x, at.y);
        return;
    }
    // The caster is tested for null before it is looked at. For a monster's fireball with an
    // offset y of 100 the object stands at 100 + 400 = 500; for other casters it stands at 100.
    const bool is_dropped =
        data_.index() == skill_enum::INDEX_FIREBALL && obj_data_.from() && is_monster(*obj_data_.from());
    set_position(data_.offset_x(), data_.offset_y() + (is_dropped ? MONSTER_FIREBALL_DROP : 0));
}

void skill_obj_one::onCompleteAni(decoration* in_deco, const std::string& in_name) {
    // Without its hit the animation would stand still for good, so it ends instead.
    const bool is_hitting = in_name == ANI_START && in_deco->start_ani(ANI_HIT);
    // Called at the end of both parts. After the start part it applies the cast just as the hit
    // begins; after the hit part the flag makes it do nothing. With no hit part, the effect and
    // the completion come in this same call.
    do_effect();
    // Comes last, because a listener may dispose of this object when it hears it.
    if (!is_hitting) dispatch_event(EVENT_ANI_COMPLETE);
}

void skill_obj_one::on_dispose() {
    if (deco_) {
        // Listeners go before the animation is cleared, so clearing it cannot call back into an
        // object that is being disposed.
        deco_->remove_event_listeners();
        deco_->clear(true);
        deco_ = nullptr;
    }
    skill_obj_abstract::on_dispose();
}

void skill_obj_each::init_item() {
    for (unit::unit* target : obj_data_.target_vec())
        if (target) init_item_internal(target);
}

void skill_obj_each::init_item_internal(unit::unit* in_target) {
    // The offset is taken away from the target's place here, while the single animation uses it as
    // a place on the field. A centre x of 300 with an offset of 40 puts the animation at 260.
    decoration* const deco = add_skill_deco(this, data_.obj_filename(), in_target->center_x() - data_.offset_x(),
                                            get_anchor_y(*in_target, data_.position()) - data_.offset_y(),
                                            {this, &skill_obj_each::onCompleteLoad});
    item_vec_.emplace_back(in_target, deco);
}

void skill_obj_each::onCompleteLoad(decoration* in_deco) {
    in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
    in_deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &skill_obj_each::onCompleteAni);
    in_deco->show(ANI_START);
    // Runs for every animation that loads, so a cast on three targets asks for its sound three
    // times.
    play_sound();
}

bool skill_obj_each::update(double in_elapsed_time) {
    if (item_vec_.empty()) return false;
    did_remove_current_frame_ = false;
    // An animation that ends while it is moved erases its item from item_vec_, which would break a
    // loop over that vector; the copy also keeps the animations held for the step.
    const std::vector<skill_obj_each_data> present = item_vec_;
    for (const skill_obj_each_data& item : present) {
        item.update(in_elapsed_time);
        // After a removal the remaining items wait for the next update. The last removal also
        // sends the completion event, whose listener may have disposed of this object, so nothing
        // more is touched then.
        if (did_remove_current_frame_ || disposed()) break;
    }
    return true;
}

void skill_obj_each::onCompleteAni(decoration* in_deco, const std::string& in_name) {
    const skill_obj_each_data* item = get_item_using_deco(in_deco);
    if (!item) return;
    // As for one animation: without its hit it ends at once.
    if (in_name == ANI_START && in_deco->start_ani(ANI_HIT)) {
        // The first hit lands the cast on all the targets and later ones change nothing. The item
        // stays in the list until its hit part has ended too.
        apply_cast_once(did_do_effect_, obj_data_);
        return;
    }
    // The pointer leads into item_vec_ and is no longer valid after this call.
    remove_item(item);
    check_complete();
}

void skill_obj_each::check_complete() {
    if (!item_vec_.empty()) return;
    // Does something only when no animation had a hit part; otherwise the cast has landed already.
    apply_cast_once(did_do_effect_, obj_data_);
    dispatch_event(EVENT_ANI_COMPLETE);
}

skill_obj_each_data* skill_obj_each::get_item_using_deco(const decoration* in_deco) {
    for (skill_obj_each_data& item : item_vec_)
        if (item.deco() == in_deco) return &item;
    return nullptr;
}

void skill_obj_each::remove_item(const skill_obj_each_data* in_item) {
    for (auto at = item_vec_.begin(); at != item_vec_.end(); ++at) {
        // Items are matched by address, so the argument must point into item_vec_ itself; a copy
        // of an item would not be found.
        if (&*at != in_item) continue;
        // The animation is still telling its end: it stays held until this step is over.
        const skill_obj_each_data held = *at;
        if (at->deco()) at->deco()->clear(true);
        at->dispose();
        item_vec_.erase(at);
        // Tells an update that is under way to stop its loop.
        did_remove_current_frame_ = true;
        return;
    }
}

void skill_obj_each::on_dispose() {
    for (skill_obj_each_data& item : item_vec_) item.dispose();
    item_vec_.clear();
    did_remove_current_frame_ = false;
    skill_obj_abstract::on_dispose();
}

} // namespace packbound::obj
