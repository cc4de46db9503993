/*
 * Makes skeleton effects and keeps them in a list until they end. kinemo_effect::make() asks the
 * factory for an effect, adds it as a child and stores it in item_vec_. When its animation ends,
 * the effect's complete() calls back into remove_item(), which clears it and drops the reference.
 * Effects hold their container only weakly, so one that has lost it clears itself.
 */
#include "game/stages/game/effect/kinemo_effect/kinemo_effect.h"

#include "game/obj/unit/unit_enum.h"
#include "game/stages/game/effect/effect_enum.h"
#include "game/stages/game/effect/kinemo_effect/type/effect_pink_flare.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

#include <algorithm>

namespace packbound::stages::game::effect::kinemo_effect {
namespace {

using obj::effect_enum;

struct placement {
    unsigned type;
    // From the target to the skeleton's origin.
    position offset;
    position scale = {1, 1};
};

constexpr placement PLACEMENTS[] = {
    {effect_enum::TYPE_ATTACK1, {-75, -92}},
    {effect_enum::TYPE_ATTACK2, {-100, -70}},
    {effect_enum::TYPE_CRITICAL, {-60, -70}},
    {effect_enum::TYPE_BOMB, {-64, -182}},
    {effect_enum::TYPE_ATTACK_GUN, {-145, -70}},
    {effect_enum::TYPE_LEVEL_UP, {-80, -100}},
    {effect_enum::TYPE_ATTACK_AKADI, {-130, -70}},
    {effect_enum::TYPE_BOMB_BERSERKER, {-62, -858}},
    {effect_enum::TYPE_BLOOD_SUCKING, {-117, -112}},
    {effect_enum::TYPE_BOMB_SMALL, {-40, -100}, {0.6, 0.6}},
    {effect_enum::TYPE_BOMB_BIG, {-130, -350}, {2, 2}},
};
// Flipped top to bottom by the y scale of -1, which is why its origin lies below the target
// instead of above.
constexpr placement MONSTER_BERSERKER_BOMB{effect_enum::TYPE_BOMB_BERSERKER, {-62, 942}, {1, -1}};

} // namespace

kinemo_effect_data::kinemo_effect_data(std::string in_armature_name, kinemo_effect* in_owner)
    : owner_(in_owner), armature_name_(std::move(in_armature_name)) {}

void kinemo_effect_data::init(const std::string& in_armature_name) {
    deco_ = deco_util::init_deco(this, effect_enum::make_db_path(in_armature_name), in_armature_name, 0, 0, false, 1, 1,
                                 "", "", {this, &kinemo_effect_data::onCompleteLoad});
}

void kinemo_effect_data::onCompleteLoad(decoration* in_deco) {
    in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
    // Completion is listened for only from here on, so an override that starts an animation itself
    // must call this first.
    in_deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &kinemo_effect_data::onCompleteAni);
}

void kinemo_effect_data::onCompleteAni(decoration* /*in_deco*/, const std::string& /*in_name*/) { complete(); }

bool kinemo_effect_data::complete() {
    kinemo_effect* const owner = owner_.get();
    // remove_item() already clears the effect when it finds it, so clear() is called here only
    // when there is no owner or the effect is not in its list.
    if (!owner || !owner->remove_item(this)) clear();
    return true;
}

void kinemo_effect_data::clear() {
    remove_from_parent();
    // Detached before the skeleton is let go, so that it cannot call back into an effect that is
    // being cleared.
    if (deco_) deco_->remove_event_listeners(this);
    deco_ = deco_util::clear_deco(deco_.get());
    owner_.reset();
}

engine::ref<kinemo_effect_data> kinemo_effect_factory::make(unsigned in_type, std::optional<position> in_pos,
                                                            int in_from_unit_type, kinemo_effect* in_owner) const {
    if (!in_owner || !in_pos) return {};
    // Returned without a place, since the flare works out its own from the skill's offsets in its
    // init().
    if (in_type == effect_enum::TYPE_PINK_FLARE) return engine::make<type::effect_pink_flare>(*in_pos, in_owner);
    const placement* row = std::find_if(std::begin(PLACEMENTS), std::end(PLACEMENTS),
                                        [in_type](const placement& in_row) { return in_row.type == in_type; });
    if (row == std::end(PLACEMENTS)) return {};
    if (row->type == effect_enum::TYPE_BOMB_BERSERKER && in_from_unit_type == obj::unit_enum::UNIT_TYPE_MONSTER)
        row = &MONSTER_BERSERKER_BOMB;
    engine::ref<kinemo_effect_data> made =
        engine::make<kinemo_effect_data>(effect_enum::get_armature_name(row->type), in_owner);
    // TYPE_BLOOD_SUCKING at (500, 400) lands at (500 - 117, 400 - 112) = (383, 288).
    made->set_position(in_pos->x() + row->offset.x(), in_pos->y() + row->offset.y());
    made->set_scale(row->scale.x(), row->scale.y());
    return made;
}

void kinemo_effect::init() {
    set_touchable(false);
    factory_ = engine::make<kinemo_effect_factory>();
}

bool kinemo_effect::make(unsigned in_type, std::optional<position> in_pos, int in_from_unit_type) {
    if (!factory_) return false;
    engine::ref<kinemo_effect_data> made = factory_->make(in_type, in_pos, in_from_unit_type, this);
    if (!made) return false;
    add_child(made.get());
    item_vec_.push_back(std::move(made));
    return true;
}

bool kinemo_effect::remove_item(kinemo_effect_data* in_effect) {
    const auto found = std::find_if(item_vec_.begin(), item_vec_.end(),
                                    [in_effect](const auto& in_item) { return in_item.get() == in_effect; });
    if (!in_effect || found == item_vec_.end()) return false;
    // Held until the call returns: the effect may be asking from its own end callback.
    const engine::ref<kinemo_effect_data> held = *found;
    // clear() does not call back into remove_item(), so item_vec_ is unchanged and found still
    // points at the entry to erase.
    held->clear();
    item_vec_.erase(found);
    return true;
}

void kinemo_effect::on_dispose() {
    // With no factory, make() returns false from here on, so nothing joins the list while it is
    // being emptied.
    factory_.reset();
    // Uses clear() rather than complete(), which would erase from item_vec_ in the middle of this
    // loop.
    for (const auto& item : item_vec_)
        if (item) item->clear();
    item_vec_.clear();
    engine::sprite::on_dispose();
}

} // namespace packbound::stages::game::effect::kinemo_effect
