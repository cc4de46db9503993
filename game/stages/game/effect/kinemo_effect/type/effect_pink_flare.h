#pragma once

#include "game/stages/game/effect/kinemo_effect/kinemo_effect.h"

namespace packbound::stages::game::effect::kinemo_effect::type {

/// The skeleton king's flare: its skill's own skeleton, which plays "start" and then "hit".
class effect_pink_flare : public kinemo_effect_data {
public:
    static constexpr const char* ANI_NAME_START = "start";
    static constexpr const char* ANI_NAME_HIT = "hit";

    effect_pink_flare(position in_pos, kinemo_effect* in_owner);

protected:
    void init(const std::string& in_armature_name) override;
    void onCompleteLoad(decoration* in_deco) override;
    void onCompleteAni(decoration* in_deco, const std::string& in_name) override;

private:
    std::optional<position> temp_pos_;
};

} // namespace packbound::stages::game::effect::kinemo_effect::type
