/*
 * Keeps a row of countdowns in step with the stored time of each buff doll. A refresh event makes
 * the list read the stored time, then create, update or remove the doll of that type and lay the
 * row out again. Between such events a one-second event lets each visible doll count down on its
 * own copy of the time, without reading the store. The list owns the dolls and both subscriptions,
 * and gives them up when it is disposed.
 */
#include "game/ui/common/buff_doll/buff_doll_list.h"

#include <algorithm>
#include <vector>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/util/util_time.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {

namespace {

using item_enum = obj::item_enum;

// The distance from one doll to the next; the list places them at x 0, then -85.
constexpr double STEP = 85;
constexpr engine::point PICTURE_PLACE{14, 0};
constexpr engine::rect TIME_BOX{0, 62, 92, 26};
constexpr theme::text_style TIME_STYLE{theme::SIZE_CAPTION, 0x00FFFF};

/// Only the two doll types have a picture.
const char* frame_of(int in_type) {
    if (in_type == item_enum::BUFF_DOLL_TYPE_GOLD) return embed_image_common_name::buff_doll_gold;
    return in_type == item_enum::BUFF_DOLL_TYPE_EXP ? embed_image_common_name::buff_doll_exp : nullptr;
}

} // namespace

/// One doll. Between two readings of the stored time it counts down by itself.
class buff_doll : public engine::sprite {
public:
    explicit buff_doll(int in_type) : type_(in_type) {}

    // Needs the text made in `init`, so a doll must be initialised before its first refresh. The
    // text is set even when the time is below 1 and the doll is hidden.
    bool refresh(double in_remain_sec) {
        remain_sec_ = in_remain_sec;
        txt_time_->set_text(util_time::time_to_str_num(remain_sec_));
        // With 1.5 seconds left the doll is still shown; one tick later, at 0.5, it hides but
        // stays in the list until the stored time is read again.
        set_visible(remain_sec_ >= 1);
        return true;
    }

    /// One second has passed; below 1 the doll hides and stops counting until it is refreshed.
    bool sec_update() { return refresh(remain_sec_ - 1); }

    int type() const { return type_; }

protected:
    void init() override {
        // The picture and the text are made first; the picture is set on them.
        pic_ = add_child(engine::make<user_pic>());
        pic_->set_position(PICTURE_PLACE.x, PICTURE_PLACE.y);
        kit::on_tap(pic_, {this, &buff_doll::show_detail});
        txt_time_ = kit::add_text(this, TIME_BOX, {}, TIME_STYLE.titled());
        if (const char* const frame = frame_of(type_)) pic_->set_pic_using_texture(common_texture(frame));
    }

    void on_dispose() override {
        txt_time_ = ui_util::clear_text(txt_time_);
        pic_ = kit::clear(pic_);
        type_ = -1;
        remain_sec_ = 0;
        sprite::on_dispose();
    }

private:
    void show_detail() const {
        play_click();
        const int item = item_enum::convert_item_index_using_buff_doll_type(type_);
        // A negative index means the type has no item to show, so the tap then only plays the
        // click.
        if (item >= 0) obj::reward_manager::getInstance().show_detail_popup_item_buff_doll(item, true);
    }

    int type_;
    double remain_sec_ = 0;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_time_;
};

// Defined here, where `buff_doll` is a complete type; the header only declares it, yet holds a
// vector of references to it.
buff_doll_list::buff_doll_list() = default;
buff_doll_list::~buff_doll_list() = default;

void buff_doll_list::init() {
    is_listening_ = true;
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_BUFF_DOLL_REFRESH, this,
                                                        [this](int in_type) { refresh(in_type); });
    using logic::buff_doll::buff_doll_time_manager;
    buff_doll_time_manager::getInstance().add_event_listener(buff_doll_time_manager::EVENT_SEC_UPDATE, this, [this] {
        // The loop walks a copy of the vector, so a change to the list during a tick cannot
        // invalidate the iteration. Hidden dolls are skipped, which keeps a finished one from
        // counting on below zero.
        for (const engine::ref<buff_doll>& doll : std::vector(buff_doll_vec_)) {
            if (doll->visible()) doll->sec_update();
        }
    });
}

bool buff_doll_list::refresh(int in_type) {
    if (disposed()) return false;
    if (in_type == item_enum::BUFF_DOLL_TYPE_ALL) {
        refresh_doll(item_enum::BUFF_DOLL_TYPE_EXP);
        refresh_doll(item_enum::BUFF_DOLL_TYPE_GOLD);
    } else {
        refresh_doll(in_type);
    }
    // Every doll is placed anew, so a removal leaves no gap: when the first of two goes, the
    // second moves from -85 to 0. The minus applies to the double `STEP`, so the unsigned index
    // does not wrap.
    for (std::size_t at = 0; at < buff_doll_vec_.size(); ++at) buff_doll_vec_[at]->set_x(-STEP * at);
    return true;
}

void buff_doll_list::refresh_doll(int in_type) {
    const double remain_sec = obj::item_manager::getInstance().get_buff_doll_remain_time(in_type);
    const auto found =
        std::find_if(buff_doll_vec_.begin(), buff_doll_vec_.end(),
                     [in_type](const engine::ref<buff_doll>& in_doll) { return in_doll->type() == in_type; });
    if (remain_sec < 1) {
        if (found == buff_doll_vec_.end()) return;
        // The doll is cleared while the vector still holds its reference; erasing first would
        // leave `found` pointing at another element or past the end.
        kit::clear(found->get());
        buff_doll_vec_.erase(found);
        return;
    }
    // The plain pointer is used from here on, because `emplace_back` may move the vector's storage
    // and invalidate `found`.
    buff_doll* doll = found == buff_doll_vec_.end() ? nullptr : found->get();
    if (!doll) {
        // A new doll joins the end of the list, then the row.
        doll = buff_doll_vec_.emplace_back(engine::make<buff_doll>(in_type)).get();
        add_child(doll);
    }
    // The stored time replaces the doll's own count, which corrects any drift and shows a hidden
    // doll again.
    doll->refresh(remain_sec);
}

void buff_doll_list::on_dispose() {
    // The flag is set in `init`, so a list disposed before that has no subscriptions to take back.
    if (is_listening_) {
        obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_BUFF_DOLL_REFRESH, this);
        logic::buff_doll::buff_doll_time_manager::getInstance().remove_event_listener(
            logic::buff_doll::buff_doll_time_manager::EVENT_SEC_UPDATE, this);
        is_listening_ = false;
    }
    for (const engine::ref<buff_doll>& doll : buff_doll_vec_) doll->dispose();
    buff_doll_vec_.clear();
    ui_sprite::on_dispose();
}

} // namespace packbound
