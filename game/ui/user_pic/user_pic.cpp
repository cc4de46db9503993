#include "game/ui/user_pic/user_pic.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/logic/util/util_image.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

user_pic::user_pic() {
    set_touchable(false);
    gray_filter_ = logic::util::util_image::make_gray_filter_vexel();
}

bool user_pic::set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_direct) {
    if (in_url.empty()) return false;
    if (in_url != pic_url_) cancel_load();
    pic_url_ = in_url;
    if (in_is_direct) {
        file_loader::getInstance().load_img(in_url, {this, &user_pic::onLoadedPic}, nullptr, true);
    } else {
        file_loader_one_by_one::getInstance().add_load_img(in_category, in_url, {this, &user_pic::onLoadedPic}, true);
    }
    return true;
}

void user_pic::onLoadedPic(const std::string& in_url, engine::texture* in_texture) {
    // A direct load that another address has overtaken would put an older picture over the newer one: it is dropped,
    // as is a load that failed.
    if (!in_texture || in_url != pic_url_) return;
    set_pic_using_texture(in_texture);
}

bool user_pic::set_pic_using_bitmap(int in_width, int in_height, std::span<const std::uint8_t> in_rgba) {
    engine::texture* const made = engine::texture::from_pixels(in_width, in_height, in_rgba);
    return made && set_pic_using_texture(made);
}

bool user_pic::set_pic_using_texture(engine::texture* in_texture) {
    if (!in_texture) return false;
    if (!img_pic_) {
        // Made with the first picture, beneath whatever the caller has added to the sprite.
        img_pic_ = ui_util::init_img_using_texture(this, in_texture, 0, 0, 0);
        img_pic_->set_touchable(touchable());
        if (is_using_filter_) img_pic_->set_filter(gray_filter_);
    } else {
        // The picture it shows already: nothing changes, a hidden one stays hidden.
        if (in_texture == img_pic_->get_texture()) return true;
        // The picture owns what it shows: the replaced texture goes (a frame of an atlas lets only its reference go).
        ui_util::clear_texture(img_pic_->get_texture());
        img_pic_->set_texture(in_texture);
        img_pic_->set_visible(true);
    }
    refresh_size(in_texture);
    dispatch_event(EVENT_LOAD_COMPLETE);
    return true;
}

void user_pic::refresh_size(engine::texture* in_texture) {
    img_pic_->set_width(pic_width_ == -1 ? in_texture->width() : pic_width_);
    img_pic_->set_height(pic_height_ == -1 ? in_texture->height() : pic_height_);
    dispatch_event(EVENT_REFRESH_SIZE, img_pic_->width(), img_pic_->height());
}

bool user_pic::reset() {
    if (img_pic_) img_pic_->set_visible(false);
    reset_filter();
    cancel_load();
    return true;
}

bool user_pic::set_gray_filter() {
    is_using_filter_ = true;
    if (!img_pic_) return false;
    img_pic_->set_filter(gray_filter_);
    return true;
}

bool user_pic::reset_filter() {
    is_using_filter_ = false;
    if (img_pic_) img_pic_->set_filter(std::nullopt);
    return true;
}

void user_pic::set_touchable(bool in_touchable) {
    sprite::set_touchable(in_touchable);
    if (img_pic_) img_pic_->set_touchable(in_touchable);
}

void user_pic::cancel_load() {
    // Only the queue's entry goes; a direct load still arrives.
    if (!pic_url_.empty()) file_loader_one_by_one::getInstance().remove_item(pic_url_, {this, &user_pic::onLoadedPic});
}

void user_pic::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &user_pic::onLoadedPic});
    cancel_load();
    if (img_pic_) ui_util::clear_img(img_pic_.get());
    img_pic_.reset();
    gray_filter_ = {};
    remove_event_listeners();
    pic_width_ = pic_height_ = -1;
    is_using_filter_ = false;
    need_click_ani_ = false;
    pic_url_.clear();
    sprite::on_dispose();
}

user_pic* kit::add_pic(engine::container* in_parent, const engine::rect& in_box, const std::string& in_url) {
    user_pic* const pic = in_parent->add_child(engine::make<user_pic>());
    pic->pic_width(in_box.width);
    pic->pic_height(in_box.height);
    pic->set_position(in_box.x, in_box.y);
    pic->set_pic_using_url({}, in_url, true);
    return pic;
}

} // namespace packbound
