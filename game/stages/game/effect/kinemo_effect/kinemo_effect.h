#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"

#include <optional>
#include <string>
#include <vector>

namespace packbound {
class decoration;
}

namespace packbound::stages::game::effect::kinemo_effect {

class kinemo_effect;

/// One skeleton effect in flight: it plays its armature's first animation once, then asks its container to drop it.
class kinemo_effect_data : public engine::sprite {
public:
    kinemo_effect_data(std::string in_armature_name, kinemo_effect* in_owner);

protected:
    engine::ref<decoration> deco_;
    engine::weak<kinemo_effect> owner_;

private:
    std::string armature_name_;

protected:
    void init() override { init(armature_name_); }
    virtual void init(const std::string& in_armature_name);
    virtual void onCompleteLoad(decoration* in_deco);
    virtual void onCompleteAni(decoration* in_deco, const std::string& in_name);
    /// Asks the container to drop it, or clears itself when no container holds it; true.
    virtual bool complete();

public:
    /// Leaves its parent, lets its skeleton go and forgets its container.
    virtual void clear();
};

/// Makes the skeleton effect of a type, placed and scaled for its target.
class kinemo_effect_factory : public engine::object {
public:
    /// None without an owner or for a type that has no skeleton. The effect is not added to the owner.
    engine::ref<kinemo_effect_data> make(unsigned in_type, std::optional<position> in_pos, int in_from_unit_type,
                                         kinemo_effect* in_owner) const;
};

/// The container of the skeleton effects, newest on top.
class kinemo_effect : public engine::sprite {
public:
    /// False without a place or for a type that has no skeleton.
    bool make(unsigned in_type, std::optional<position> in_pos, int in_from_unit_type);
    /// Clears the effect and drops it from the live list; false when it is not there.
    bool remove_item(kinemo_effect_data* in_effect);

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<kinemo_effect_factory> factory_;
    std::vector<engine::ref<kinemo_effect_data>> item_vec_;
};

} // namespace packbound::stages::game::effect::kinemo_effect

namespace packbound::stages {
using game::effect::kinemo_effect::kinemo_effect;
using game::effect::kinemo_effect::kinemo_effect_data;
using game::effect::kinemo_effect::kinemo_effect_factory;
} // namespace packbound::stages
