#include "game/ui/common/buff_doll/buff_doll_list.h"

#include "game/common_lib/font/font_finder.h"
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

constexpr double STEP = 85;
constexpr engine::point PICTURE_PLACE{14, 0};
constexpr engine::rect TIME_BOX{0, 62, 92, 26};
constexpr theme::text_style TIME_STYLE{theme::SIZE_CAPTION, 0x00FFFF};

/// One doll. Between two readings of the stored time it counts down by itself.
class buff_doll : public engine::sprite {
public:
    explicit buff_doll(int in_type) : type_(in_type) {}

    int type() const { return type_; }

    bool refresh(double in_remain_sec) {
        remain_sec_ = in_remain_sec;
        txt_time_->set_text(util_time::time_to_str_num(remain_sec_));
        set_visible(remain_sec_ >= 1);
        return true;
    }

    /// One second has passed; below 1 the doll hides and stops counting until it is refreshed.
    bool sec_update() { return refresh(remain_sec_ - 1); }

protected:
    void init() override {
        const char* const frame = type_ == item_enum::BUFF_DOLL_TYPE_GOLD ? embed_image_common_name::buff_doll_gold
                                                                          : embed_image_common_name::buff_doll_exp;
        user_pic* const pic = add_child(engine::make<user_pic>());
        pic->set_position(PICTURE_PLACE.x, PICTURE_PLACE.y);
        pic->set_pic_using_texture(common_texture(frame));
        pic->set_touchable(true);
        ui_util::on_tap(pic, {this, &buff_doll::show_detail});
        txt_time_ = kit::add_text(this, TIME_BOX, {}, TIME_STYLE);
        txt_time_->set_font(font_finder::title_font_vexel());
    }

private:
    void show_detail() const {
        play_click();
        obj::reward_manager::getInstance().show_detail_popup_item_buff_doll(
            item_enum::convert_item_index_using_buff_doll_type(type_), true);
    }

    int type_;
    double remain_sec_ = 0;
    engine::ref<engine::text_field> txt_time_;
};

buff_doll* find_doll(const engine::container& in_row, int in_type) {
    for (engine::display_object* child : in_row.children()) {
        auto* const doll = static_cast<buff_doll*>(child);
        if (doll->type() == in_type) return doll;
    }
    return nullptr;
}

} // namespace

void buff_doll_list::init() {
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_BUFF_DOLL_REFRESH, this,
                                                        [this](int in_type) { refresh(in_type); });
    using logic::buff_doll::buff_doll_time_manager;
    buff_doll_time_manager::getInstance().add_event_listener(buff_doll_time_manager::EVENT_SEC_UPDATE, this, [this] {
        for (engine::display_object* const child : children()) {
            if (child->visible()) static_cast<buff_doll*>(child)->sec_update();
        }
    });
}

bool buff_doll_list::refresh(int in_type) {
    if (disposed()) return false;
    for (const int type : {item_enum::BUFF_DOLL_TYPE_EXP, item_enum::BUFF_DOLL_TYPE_GOLD}) {
        if (in_type == type || in_type == item_enum::BUFF_DOLL_TYPE_ALL) refresh_doll(type);
    }
    for (int at = 0; at < num_children(); ++at) child_at(at)->set_x(-STEP * at);
    return true;
}

void buff_doll_list::refresh_doll(int in_type) {
    const double remain_sec = obj::item_manager::getInstance().get_buff_doll_remain_time(in_type);
    buff_doll* doll = find_doll(*this, in_type);
    if (remain_sec < 1) {
        ui_util::clear(doll);
        return;
    }
    if (!doll) doll = add_child(engine::make<buff_doll>(in_type));
    doll->refresh(remain_sec);
}

} // namespace packbound
