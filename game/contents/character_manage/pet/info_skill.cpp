/*
 * Lays out one column of picture and texts when built, then rewrites it on each set_info from the
 * skill's table record and the caller's figures.
 */
#include "game/contents/character_manage/pet/info_skill.h"

#include "game/logic/skill/data/local_data.h"

namespace packbound::contents::character_manage::pet::info {
namespace {

using namespace skill::info;

constexpr double PADDING = 12;
/// What the lines fill, around the panel's origin.
constexpr engine::rect AREA{-320, -200, 640, 400};

} // namespace

info_skill::info_skill(const engine::texture_atlas*) {
    // AREA is centred on zero (-320 + 640 / 2 = 0), so pet_manage can position the panel by its
    // room's centre.
    place_picture(*this, init_column(*this, this, AREA.grown(-PADDING), true, {}));
}

bool info_skill::set_info(int in_skill_index, int in_cooltime, int in_duration, double in_ratio) {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    // The figures are the ones pet_manage reads from the pet's base stat; the cooltime goes in as
    // finished text.
    if (skill) fill_lines(*this, *skill, in_duration, in_ratio, lang_text(lang_enum::COOLTIME, in_cooltime));
    return skill != nullptr;
}

void info_skill::on_dispose() {
    txt_type_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    txt_cooltime_.dispose_and_reset();
    pic_.dispose_and_reset();
    sprite::on_dispose();
}

} // namespace packbound::contents::character_manage::pet::info
