#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/popup/args/dungeon_result_arg.h"
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

namespace packbound::ui::popups {

/// Closes every run of a five-act dungeon, won or lost: as the modes of acts close theirs, and then it lays the run's
/// detail over itself. Its arrow pays for another run of the same dungeon.
class dungeon_result : public popup_taking<dungeon_result_arg, act_result> {
public:
    dungeon_result();
    bool hide(bool in_use_tween = true) override;

protected:
    /// Its `init` is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    /// The argument goes into the result's own four fields alone.
    void set_arg(const dungeon_result_arg& in_arg) override;
    int counted_gold() const override { return gold_; }
    const std::vector<obj::reward_data>& result_rewards() const override { return reward_vec_; }
    engine::callback<> awaited_load() override;
    void on_parts_built() override;
    void reveal() override;
    void onHide() override;
    void on_dispose() override;

private:
    void enter_next() override;
    void on_ready() override;

    int dungeon_index_ = -1;
    int clear_wave_ = -1;
    int gold_ = 0;
    std::vector<obj::reward_data> reward_vec_;
    timeout_obj timeout_obj_;
    bool is_loaded_atlas_ = false;
    bool is_loaded_deco_next_ = false;
};

} // namespace packbound::ui::popups
