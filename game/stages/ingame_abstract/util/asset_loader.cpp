/*
 * Queues the skeleton files a battle will draw and reports the end of a load as an event that
 * carries its load type. The two load methods walk the data tables through the visit templates,
 * which hand each path and armature name to a callback that pushes them into one shared queue.
 * Both set the load type and lower the reported flag before starting the queue, because the
 * completion can arrive inside that call. The queue exists only between init and clear.
 */
#include "game/stages/ingame_abstract/util/asset_loader.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/common_lib/kinemo_loader/kinemo_loader_queue.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/buff/logic/data/local_data.h"
#include "game/obj/bullet/logic/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/stages/game/effect/effect_enum.h"

namespace packbound::stages {

void asset_loader::init() {
    kinemo_loader_ = engine::make<kinemo_loader_queue>();
    // The end of a load is reported once; a load given up on is not reported at all.
    kinemo_loader_->add_event_listener(kinemo_loader_queue::EVENT_COMPLETE_LOAD,
                                       {this, [this] {
                                            // An abandoned load has its flag raised already and a
                                            // cleared loader has a negative type, so a completion
                                            // arriving in either state stops here.
                                            if (did_load_ || load_type_ < 0) return;
                                            // Raised before the dispatch, so that a listener may
                                            // start the next load from inside the event: that load
                                            // lowers the flag again and can still report. Raised
                                            // afterwards, it would silence that load.
                                            did_load_ = true;
                                            dispatch_event(EVENT_COMPLETE_LOAD, load_type_);
                                        }});
}

void asset_loader::on_dispose() {
    clear();
    event_dispatcher::on_dispose();
}

bool asset_loader::clear() {
    // A repeated call finds no queue and only resets the two state fields, so clearing by hand and
    // again on disposal works.
    if (kinemo_loader_) {
        // The listener captures this object, so it comes off before the queue is emptied and let
        // go.
        kinemo_loader_->remove_event_listener(kinemo_loader_queue::EVENT_COMPLETE_LOAD, this);
        kinemo_loader_->clear(true);
        kinemo_loader_.reset();
    }
    did_load_ = false;
    load_type_ = -1;
    return true;
}

namespace {

/// The folder below "kinemo/" in which a monster's skeleton lies: its class loads it from there.
const char* monster_skeleton_folder(int in_index) {
    using obj::monster_enum;
    // The named monsters must be matched before the default, which would look for them under "pet"
    // or "monster". Any other monster that converts to a pet index shares the pet folder.
    switch (in_index) {
    case monster_enum::INDEX_REBIRTH_KEEPER:
    case monster_enum::INDEX_ROI:
    case monster_enum::INDEX_VARID:
    case monster_enum::INDEX_DROY: return "character";
    case monster_enum::INDEX_BOMB_SHORT_RANGE:
    case monster_enum::INDEX_BOMB_MID_RANGE:
    case monster_enum::INDEX_BOMB_LONG_RANGE: return "game_obj";
    default: return monster_enum::convert_monster_index_to_pet_index(in_index) != -1 ? "pet" : "monster";
    }
}

// Calls `in_visit` with the path and armature of each skeleton file that these need; a file without a name is none.
template <class Visit> void visit_file(const std::string& in_path, const std::string& in_name, Visit& in_visit) {
    if (!in_name.empty()) in_visit(in_path, in_name);
}

template <class Visit> void visit_skill(int in_skill_index, Visit& in_visit) {
    // An index without a row gives null and adds nothing, so callers pass a unit's skill index
    // unchecked.
    if (const obj::skill_data* const skill = obj::skill_row(in_skill_index))
        visit_file(logic::skill::skill_enum::make_db_path(skill->obj_filename()), skill->obj_filename(), in_visit);
}

template <class Visit> void visit_monster(int in_monster_index, Visit& in_visit) {
    const obj::monster_data* const monster = obj::monster_table::getInstance().get_data_using_index(in_monster_index);
    if (!monster) return;
    visit_file("kinemo/" + std::string(monster_skeleton_folder(in_monster_index)) + "/" + monster->filename(),
               monster->filename(), in_visit);
    visit_skill(monster->base_stat().skill_index, in_visit);
    for (const obj::unit_bullet_info& shot : monster->base_stat().bullet_info_vec()) {
        const obj::bullet_data* const bullet = obj::bullet_table::getInstance().get_data_using_index(shot.bullet_type);
        // Only a bullet drawn as a kinemo has a skeleton to fetch; one of another object type, or
        // without a row, is passed over.
        if (bullet && bullet->obj_type() == obj::bullet_enum::OBJECT_TYPE_KINEMO)
            visit_file(bullet->file_path(), bullet->filename(), in_visit);
    }
}

} // namespace

bool asset_loader::load() {
    load_type_ = LOAD_TYPE_NORMAL;
    did_load_ = false;
    const auto push_for_battle = [this](const std::string& in_path, const std::string& in_name) {
        kinemo_loader_->push_data(kinemo_file_url(in_path), in_name);
    };
    // Without a current full set the hero adds no skills, but everything below is still loaded.
    if (const auto* const hero = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info())
        for (unsigned slot = 0; slot < logic::dress::full_set::SKILL_SLOT_COUNT; ++slot)
            visit_skill(hero->get_skill_index(slot), push_for_battle);
    const obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    for (const int pet_index : pets.use_index_data())
        if (const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(pet_index))
            visit_skill(pet->base_stat().skill_index, push_for_battle);

    for (const char* const name : obj::effect_enum::get_kinemo_effect_armature_name_vec)
        visit_file(obj::effect_enum::make_db_path(name), name, push_for_battle);
    // A filename of "-" counts as no file here. visit_file drops only empty names and would queue
    // it.
    for (const obj::buff_data& buff : obj::buff_table::getInstance().data())
        if (!buff.filename().empty() && buff.filename() != "-")
            visit_file(obj::buff_file_path(buff), buff.filename(), push_for_battle);
    const auto circle = [&push_for_battle](const std::string& in_name) {
        visit_file(logic::skill::skill_enum::make_db_path(in_name), in_name, push_for_battle);
    };
    circle("skill_magic_circle_blood");
    circle("skill_magic_circle_wood");
    // These two are queued only when their pet is in the team; the blood and wood circles above
    // are queued for every team.
    if (pets.is_using_pet(obj::pet_enum::INDEX_MIU)) circle("skill_magic_circle_miu");
    if (pets.is_using_pet(obj::pet_enum::INDEX_LUNA)) circle("skill_dragon_fire_opening");
    kinemo_loader_->start_load();
    return true;
}

bool asset_loader::load_monster_info(const std::vector<int>& in_monster_indexes) {
    // A refusal leaves the load type and the flag as they were and starts nothing, so no event
    // follows from it.
    if (!kinemo_loader_ || in_monster_indexes.empty()) return false;
    const auto push_it = [this](const std::string& in_path, const std::string& in_name) {
        kinemo_loader_->push_data(kinemo_file_url(in_path), in_name);
    };
    for (const int index : in_monster_indexes) visit_monster(index, push_it);
    // With nothing to fetch, the completion comes inside start_load. Set any later, the type would
    // be the previous one, and a flag still raised would swallow the report.
    load_type_ = LOAD_TYPE_MONSTER;
    did_load_ = false;
    kinemo_loader_->start_load();
    return true;
}

void asset_loader::abandon(int in_load_type) {
    // Nothing stops the queue here; the raised flag just makes the completion handler return
    // early. A load of another type keeps its report: after load(), abandoning LOAD_TYPE_MONSTER
    // changes nothing.
    if (load_type_ == in_load_type) did_load_ = true;
}

} // namespace packbound::stages
