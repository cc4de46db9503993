/*
 * Maps ids to sound items and, for music, carries out the change from one track to the next. With
 * a fade, sound_bgm_list::play() moves the current track to prev_bgm_ and reserves the new id;
 * when the fade ends, on_faded_out() calls play() again, which then finds no current track and
 * goes on to start(). volumn_ carries the requested volume across that wait. Effects have no such
 * order: a request goes straight to its item.
 */
#include "game/sound/sound_list.h"

#include "engine/tween/tween.h"
#include "game/conf.h"
#include "game/logic/game/save_data.h"

namespace packbound {
namespace {

using namespace sound_enum;

struct sound_file {
    int type;
    const char* name;
};

// An id without a row here has no item after load_default(), and play() refuses it until
// load_item() supplies one. BGM_NONE must not get a row.
constexpr sound_file TRACKS[] = {
    {BGM_OUTGAME, "outgame.mp3"},
    {BGM_INGAME, "ingame.mp3"},
    {BGM_INGAME_BOSS, "ingame_boss.mp3"},
    {BGM_INGAME_BOSS_PHASE3, "ingame_boss_phase3.mp3"},
    {BGM_STORY, "story.mp3"},
    {BGM_STAGE_FAIL, "stage_fail.mp3"},
    {BGM_BLACKSMITH1, "blacksmith1.mp3"},
    {BGM_CAVE, "cave.mp3"},
};

constexpr sound_file EFFECTS[] = {
    {SOUND_BUTTON, "btn_click.mp3"},
    {SOUND_RESULT_SUCCESS, "result_success.mp3"},
    {SOUND_RESULT_FAIL, "result_fail.mp3"},
    {SOUND_ATTACK_1, "attack/axe.mp3"},
    {SOUND_ATTACK_2, "attack/knife_stab.mp3"},
    {SOUND_ATTACK_3, "attack/knife_stab2.mp3"},
    {SOUND_ATTACK_4, "attack/sword.mp3"},
    {SOUND_ATTACK_5, "attack/sword2.mp3"},
    {SOUND_GOLD_PICK, "gold_pick.mp3"},
    {SOUND_SKILL_THUNDER, "skill//msfx_explosion_2_explode.mp3"},
    {SOUND_EQUIPMENT_EQUIP, "Inventory_Open_00.mp3"},
    {SOUND_POTION, "msfx_aura_bell.mp3"},
    {SOUND_MONSTER_BRANNOX_NORMAL, "character/brannox_normal.mp3"},
    {SOUND_BUFF_WATER_SHIELD, "buff/water_shield.mp3"},
    {SOUND_MONSTER_MIGUEL_NORMAL, "character/miguel_normal.mp3"},
    {SOUND_MONSTER_SKELETON_NORMAL, "character/skeleton_normal.mp3"},
    {SOUND_MONSTER_BEAST_NORMAL, "character/beast_normal.mp3"},
    {SOUND_MONSTER_BESAT_SKILL, "character/beast_skill.mp3"},
    {SOUND_SKILL_FIREBALL, "skill/fireball.mp3"},
    {SOUND_SKILL_PINK_FLARE, "skill/pink_flare.mp3"},
    {SOUND_BLACKSMITH_DISASSEMBLE, "blacksmith/disassemble.mp3"},
};

constexpr double EFFECT_FADE_DURATION = 0.5;
/// A track's first pass starts this quietly, then its volume is set or faded in.
constexpr double START_VOLUMN = 0.1;
/// Music plays pass after pass until it is stopped.
constexpr std::int32_t ENDLESS = 0;

} // namespace

bool sound_list_abstract::remove_item(int in_type) {
    const auto found = dic_.find(in_type);
    if (found == dic_.end()) return false;
    // Other references, such as current_bgm_, can keep the item alive after the erase, so it is
    // silenced first.
    found->second->clear();
    dic_.erase(found);
    return true;
}

sound_item* sound_list_abstract::get_item(int in_type) const {
    const auto found = dic_.find(in_type);
    return found == dic_.end() ? nullptr : found->second.get();
}

void sound_list_abstract::on_dispose() {
    for (const auto& [type, item] : dic_) item->dispose();
}

void sound_effect_list::load_default() {
    // The parts are joined without a separator, so conf::cdnurl() has to end with one:
    // SOUND_ATTACK_1 gives that address plus sound/effect/attack/axe.mp3.
    for (const sound_file& file : EFFECTS) load_item(file.type, conf::cdnurl() + "sound/effect/" + file.name);
}

bool sound_effect_list::play(int in_type, double in_volumn, int in_loop_count) {
    sound_item* const item = get_item(in_type);
    return item && item->play(in_volumn, in_loop_count);
}

bool sound_effect_list::stop(int in_type, bool in_need_fade) {
    sound_item* const item = get_item(in_type);
    if (!item) return false;
    in_need_fade ? item->fade_out(EFFECT_FADE_DURATION, {}) : item->stop();
    // True says that the id is known, not that it was playing.
    return true;
}

void sound_bgm_list::load_default() {
    for (const sound_file& file : TRACKS) load_item(file.type, conf::cdnurl() + "sound/bgm/" + file.name);
}

bool sound_bgm_list::play(int in_type, double in_volumn, bool in_is_fade_current_bgm) {
    if (static_cast<std::uint32_t>(in_type) == current_bgm_index_ || !get_item(in_type)) return false;
    volumn_ = in_volumn;
    // The latest request wins: a track still waiting from an earlier call is forgotten.
    reserved_bgm_index_ = BGM_NONE;
    // With track 0 playing, play(4, 2, true) fades it out over 1, reserves 4 and returns true;
    // track 4 then fades in over 2 to volume 2. Without a fade, or with no current track, the new
    // one starts at once.
    if (stop(in_is_fade_current_bgm, FADE_DURATION_QUICK) && in_is_fade_current_bgm) {
        reserved_bgm_index_ = static_cast<std::uint32_t>(in_type);
        return true;
    }
    return start(in_type, in_is_fade_current_bgm);
}

bool sound_bgm_list::start(int in_type, bool in_use_fade) {
    sound_item* const item = get_item(in_type);
    // Ends passes and a fade left from earlier, so that the endless track does not run on top of
    // itself.
    item->stop();
    if (!item->play(START_VOLUMN, ENDLESS)) return false;
    // Only an accepted play makes the track current; after a refusal current_bgm_ stays null and
    // the id can be requested again.
    current_bgm_ = item;
    current_bgm_index_ = static_cast<std::uint32_t>(in_type);
    if (!in_use_fade) {
        item->set_volumn(volumn_);
    } else {
        item->fade_in(FADE_DURATION, volumn_, {this, [this] {
                                                   if (current_bgm_) current_bgm_->set_volumn(volumn_);
                                               }});
    }
    return true;
}

bool sound_bgm_list::stop(bool in_use_fade, double in_duration) {
    if (!current_bgm_) return false;
    // A track that came back during its own fade-out is current again and fades no more.
    if (prev_bgm_ && engine::is_tweening(prev_bgm_)) prev_bgm_->stop();
    prev_bgm_ = std::exchange(current_bgm_, nullptr);
    // With the id reset, the track just stopped can be requested again.
    current_bgm_index_ = BGM_NONE;
    in_use_fade ? prev_bgm_->fade_out(in_duration, {this, &sound_bgm_list::on_faded_out}) : prev_bgm_->stop();
    return true;
}

void sound_bgm_list::on_faded_out() {
    if (!prev_bgm_) return;
    prev_bgm_->stop();
    prev_bgm_.reset();
    // Music the player has turned off meanwhile does not come back with the reserved track.
    if (!logic::game::save_data::getInstance().use_bgm()) reserved_bgm_index_ = BGM_NONE;
    // With nothing reserved this asks for BGM_NONE, which play() refuses, so a plain fade-out ends
    // in silence.
    play(static_cast<int>(reserved_bgm_index_), volumn_, true);
}

} // namespace packbound
