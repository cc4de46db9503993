#include "game/obj/skill_obj/skill_obj.h"

#include <utility>
#include <vector>

#include "game/sound/sound_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

using namespace skill_enum;

constexpr double PINK_FLARE_VOLUME = 4;
/// A monster's fireball falls on the player's half of the field.
constexpr double MONSTER_FIREBALL_DROP = 400;
/// From the anduriel's mouth to the corner of its fireball's drawing, and where that stands when it has none.
constexpr engine::point ANDURIEL_FIREBALL_OFFSET{-64, -189};
constexpr engine::point ANDURIEL_FIREBALL_FALLBACK{300, 300};

engine::point place_anduriel_fireball(const unit& in_caster) {
    const std::vector<unit_bullet_info>& bullets = in_caster.stat().bullet_info_vec();
    if (in_caster.is_dead() || bullets.empty()) return ANDURIEL_FIREBALL_FALLBACK;
    return {in_caster.origin_x() + bullets.front().attack_pos_x() + ANDURIEL_FIREBALL_OFFSET.x,
            in_caster.origin_y() + bullets.front().attack_pos_y() + ANDURIEL_FIREBALL_OFFSET.y};
}

double get_anchor_y(const unit& in_target, int in_position) {
    switch (in_position) {
    case POSITION_TOP: return in_target.origin_y();
    case POSITION_BTM: return in_target.y();
    default: return in_target.center_y();
    }
}

} // namespace

bool skill_obj_abstract::update(double in_elapsed_time) {
    const std::vector<engine::ref<engine::display_object>> present = children();
    for (engine::display_object* child : present) {
        static_cast<decoration*>(child)->advanceTime(in_elapsed_time);
        if (disposed()) break;
    }
    return !present.empty();
}

void skill_obj_each_data::dispose() {
    target_.reset();
    if (deco_) deco_->dispose();
    deco_.reset();
}

decoration* skill_obj_abstract::add_deco(const std::string& in_name, double in_x, double in_y,
                                         engine::callback<decoration*> in_on_loaded, ani_end_callback in_on_ani_end) {
    decoration* deco = deco_util::init_deco(this, make_db_path(in_name), in_x, in_y, {.play_after_init = false});
    deco->add_event_listener(decoration::EVENT_LOADED, std::move(in_on_loaded));
    deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, std::move(in_on_ani_end));
    return deco;
}

void skill_obj_abstract::play_sound() const {
    sound_manager& sounds = sound_manager::getInstance();
    switch (skill_.index()) {
    case INDEX_THUNDER:
    case INDEX_THUNDER_BLACK: sounds.play_effect(sound_enum::SOUND_SKILL_THUNDER); break;
    case INDEX_FIREBALL:
    case INDEX_FIREBALL_RED: sounds.play_effect(sound_enum::SOUND_SKILL_FIREBALL); break;
    case INDEX_PINK_FLARE:
    case INDEX_PINK_FLARE_SKELETON_KING:
    case INDEX_PINK_FLARE_ALL: sounds.play_effect(sound_enum::SOUND_SKILL_PINK_FLARE, PINK_FLARE_VOLUME); break;
    default: break;
    }
}

bool skill_obj_abstract::do_effect() {
    if (std::exchange(did_do_effect_, true)) return false;
    skill_obj_manager::getInstance().do_effect(cast_, true);
    return true;
}

void skill_obj_one::init_deco() {
    const auto start = [this](decoration* in_deco) {
        in_deco->show(first_ani());
        const engine::point at = place();
        set_position(at.x, at.y);
        play_sound();
    };
    add_deco(skill_.obj_filename(), 0, 0, {this, start}, {this, &skill_obj_one::on_complete_ani});
}

engine::point skill_obj_one::place() const {
    if (skill_.index() == INDEX_FIREBALL_ANDURIEL) return place_anduriel_fireball(*cast_.from);
    const bool is_dropped = skill_.index() == INDEX_FIREBALL && cast_.from->is_monster();
    return {skill_.offset_x(), skill_.offset_y() + (is_dropped ? MONSTER_FIREBALL_DROP : 0)};
}

void skill_obj_one::on_complete_ani(decoration* in_deco, const std::string& in_name) {
    const bool is_hitting = in_name == ANI_START && in_deco->start_ani(ANI_HIT);
    do_effect();
    if (!is_hitting) complete();
}

void skill_obj_each::init_item() {
    for (unit* target : cast_.target_vec) add_item(target);
}

void skill_obj_each::add_item(unit* in_target) {
    const auto start = [this](decoration* in_deco) {
        in_deco->show(ANI_START);
        play_sound();
    };
    // The cast keeps the target in memory.
    const auto go_on = [this, in_target](decoration* in_deco, const std::string& in_name) {
        on_complete_ani(in_deco, in_target, in_name);
    };
    decoration* const deco =
        add_deco(skill_.obj_filename(), in_target->center_x() - skill_.offset_x(),
                 get_anchor_y(*in_target, skill_.position()) - skill_.offset_y(), {this, start}, {this, go_on});
    item_vec_.emplace_back(in_target, deco);
}

bool skill_obj_each::update(double in_elapsed_time) {
    if (item_vec_.empty()) return false;
    did_remove_current_frame_ = false;
    const std::vector<skill_obj_each_data> present = item_vec_;
    for (const skill_obj_each_data& item : present) {
        item.update(in_elapsed_time);
        if (did_remove_current_frame_ || disposed()) break;
    }
    return true;
}

void skill_obj_each::on_complete_ani(decoration* in_deco, unit*, const std::string& in_name) {
    // An animation that belongs to no item any more is passed over.
    if (!get_item_using_deco(in_deco)) return;
    if (in_name == ANI_START && in_deco->start_ani(ANI_HIT))
        do_effect();
    else
        finish_item(in_deco);
}

skill_obj_each_data* skill_obj_each::get_item_using_deco(const decoration* in_deco) {
    for (skill_obj_each_data& item : item_vec_)
        if (item.deco() == in_deco) return &item;
    return nullptr;
}

bool skill_obj_each::remove_item(decoration* in_deco) {
    for (auto at = item_vec_.begin(); at != item_vec_.end(); ++at) {
        if (at->deco() != in_deco) continue;
        skill_obj_each_data item = *at;
        item_vec_.erase(at);
        item.dispose();
        did_remove_current_frame_ = true;
        break;
    }
    return item_vec_.empty();
}

void skill_obj_each::on_dispose() {
    for (skill_obj_each_data& item : item_vec_) item.dispose();
    item_vec_.clear();
    did_remove_current_frame_ = false;
    skill_obj_abstract::on_dispose();
}

void skill_obj_each::finish_item(decoration* in_deco) {
    if (!remove_item(in_deco)) return;
    do_effect();
    complete();
}

void skill_obj_each::hit_target(unit* in_target, bool in_is_enable_reflect) const {
    skill_obj_manager::getInstance().do_effect_each(cast_, in_target, in_is_enable_reflect);
}

} // namespace packbound::obj
