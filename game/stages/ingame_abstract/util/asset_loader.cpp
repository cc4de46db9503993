#include "game/stages/ingame_abstract/util/asset_loader.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/common_lib/kinemo_loader/kinemo_loader_queue.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/buff/logic/data/local_data.h"
#include "game/obj/bullet/logic/data/local_data.h"
#include "game/obj/effect/effect_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::stages {

void asset_loader::init() {
    kinemo_loader_ = engine::make<kinemo_loader_queue>();
    kinemo_loader_->add_event_listener(kinemo_loader_queue::EVENT_COMPLETE_LOAD, this,
                                       &asset_loader::on_queue_complete);
}

void asset_loader::on_dispose() {
    kinemo_loader_->clear(true);
    event_dispatcher::on_dispose();
}

void asset_loader::load() {
    if (const auto* const hero = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info())
        for (int slot = 0; slot < hero->SKILL_SLOT_COUNT; ++slot) push_skill(hero->get_skill_index(slot));
    const obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    for (const int pet_index : pets.use_index_data())
        if (const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(pet_index))
            push_skill(pet->base_stat.skill_index);

    for (const char* const name : obj::effect_enum::PRELOADED_ARMATURE_NAMES) push("effect", name);
    for (const obj::buff_data& buff : obj::buff_table::getInstance().data()) push("buff", buff.filename);
    push("skill", "skill_magic_circle_blood");
    push("skill", "skill_magic_circle_wood");
    if (pets.is_using_pet(obj::pet_enum::INDEX_MIU)) push("skill", "skill_magic_circle_miu");
    if (pets.is_using_pet(obj::pet_enum::INDEX_LUNA)) push("skill", "skill_dragon_fire_opening");
    start(LOAD_TYPE_NORMAL);
}

bool asset_loader::load_monster_info(const std::vector<int>& in_monster_indexes) {
    if (in_monster_indexes.empty()) return false;
    for (const int index : in_monster_indexes) push_monster(index);
    start(LOAD_TYPE_MONSTER);
    return true;
}

void asset_loader::push(const std::string& in_folder, const std::string& in_name) {
    if (in_name.empty() || in_name == "-") return;
    kinemo_loader_->push_data(kinemo_factory::file_url("kinemo/" + in_folder + "/" + in_name), in_name);
}

void asset_loader::push_skill(int in_skill_index) {
    if (const obj::skill_data* const skill = obj::util_skill::get_skill(in_skill_index))
        push("skill", skill->obj_filename);
}

void asset_loader::push_monster(int in_monster_index) {
    const obj::monster_data* const monster = obj::monster_table::getInstance().get_data_using_index(in_monster_index);
    if (!monster) return;
    push(obj::monster_enum::get_skeleton_folder(in_monster_index), monster->filename);
    push_skill(monster->base_stat.skill_index);
    for (const obj::unit_bullet_info& shot : monster->base_stat.bullet_info_vec) {
        const obj::bullet_data* const bullet = obj::bullet_table::getInstance().get_data_using_index(shot.bullet_type);
        if (bullet && bullet->obj_type == obj::bullet_enum::OBJECT_TYPE_KINEMO) push("bullet", bullet->filename);
    }
}

void asset_loader::start(int in_load_type) {
    load_type_ = in_load_type;
    kinemo_loader_->start_load();
}

void asset_loader::on_queue_complete() {
    if (load_type_ >= 0) dispatch_event(EVENT_COMPLETE_LOAD, std::exchange(load_type_, -1));
}

} // namespace packbound::stages
