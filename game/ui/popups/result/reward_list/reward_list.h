#pragma once

#include <utility>

#include "engine/vexel/texture_atlas.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popups::result::reward_list {

class reward_list;

/// The grid of a finished run's rewards; a touch opens a reward's details.
class list : public list_view<obj::reward_data> {
public:
    /// Two columns in the area; the owner's atlas holds "item_slot_bg". After a success the details open in the form
    /// for taking the reward.
    list(engine::rect in_area, reward_list* in_owner, bool in_is_success_result);

    /// Starts empty, then shows the rewards, a `std::vector<obj::reward_data>`, in order; rows made for them take the
    /// atlas. False, with the list left empty, for anything else.
    bool make(const engine::texture_atlas* in_atlas, const std::any& in_data);

    /// Whether the rows open their details in the form for taking the reward.
    bool is_success_result() const { return is_success_result_; }

private:
    // Its owner stops the grid's drag with the relays.
    friend class reward_list;

    bool is_success_result_;
};

/// The rewards of a finished run in a scrolling grid of 204 x 320.
class reward_list : public engine::sprite {
    static constexpr double WIDTH = 204;
    static constexpr double HEIGHT = 320;

public:
    reward_list(engine::texture_atlas* in_atlas, bool in_is_success_result)
        : atlas_(in_atlas), is_success_result_(in_is_success_result) {}

    /// False before `init`; else what the grid's `make` answers.
    bool set_info(std::vector<obj::reward_data> in_rewards) {
        return list_ && list_->make(atlas_.get(), std::any(std::move(in_rewards)));
    }
    /// Adds the relays of the scroll's moves and flings, once, and shows the grid.
    void show() {
        if (list_ && !did_add_event_) did_add_event_ = list_->add_event();
        set_visible(true);
    }
    /// Removes the holder's events; never shown, the grid still drags as it has since it was built: that stops alone.
    void hide() {
        if (list_) {
            did_add_event_ = false;
            if (!list_->remove_event()) list_->scroll_->remove_event();
        }
        set_visible(false);
    }

    /// The grid at the part's origin, joined to the part before it builds. Its popup calls it once the part stands
    /// in its final place, so that the grid's scroll measures it where it stands.
    void init() override { list_ = engine::make<list>(engine::rect{0, 0, WIDTH, HEIGHT}, this, is_success_result_); }

protected:
    /// Nothing is built until the popup calls `init`.
    void made() override {}
    void on_dispose() override {
        if (list_) {
            did_add_event_ = false;
            if (!list_->remove_event()) list_->scroll_->remove_event();
        }
        list_.dispose_and_reset();
        atlas_ = nullptr;
        sprite::on_dispose();
    }

private:
    // Its grid makes its rows from the owner's atlas.
    friend class list;

    engine::ref<list> list_;
    engine::ref<engine::texture_atlas> atlas_;
    bool is_success_result_;
    bool did_add_event_ = false;
};

} // namespace packbound::ui::popups::result::reward_list
