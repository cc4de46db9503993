#include "game/ui/user_pic/user_pic.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/logic/util/util_image.h"

namespace packbound {

user_pic::user_pic(double in_width, double in_height) : pic_width(in_width), pic_height(in_height) {
    img_pic_ = add_child(engine::make<engine::image>(nullptr));
    set_touchable(false);
}

bool user_pic::set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_direct) {
    if (in_url.empty()) return false;
    cancel_load();
    pic_url_ = in_url;
    if (in_is_direct) {
        file_loader::getInstance().load_img(in_url, {this, &user_pic::onLoadedPic});
    } else {
        file_loader_one_by_one::getInstance().add_load_img(in_category, in_url, {this, &user_pic::onLoadedPic}, true);
    }
    return true;
}

void user_pic::onLoadedPic(engine::texture* in_texture) {
    if (pic_url_.empty() || (in_texture && in_texture->name() != pic_url_)) return;
    pic_url_.clear();
    // Loaded pictures are shared, so a load may bring back the very picture that a reset hid: it shows anew.
    if (!show_texture(in_texture)) dispatch_event(EVENT_LOAD_FAIL);
}

bool user_pic::set_pic_using_texture(engine::texture* in_texture) {
    if (!in_texture) return false;
    cancel_load();
    // The picture it shows already: nothing changes, a hidden one stays hidden.
    if (in_texture == img_pic_->get_texture()) return true;
    return show_texture(in_texture);
}

bool user_pic::show_texture(engine::texture* in_texture) {
    if (!in_texture) return false;

    const double width = pic_width == OWN_SIZE ? in_texture->width() : pic_width;
    const double height = pic_height == OWN_SIZE ? in_texture->height() : pic_height;
    img_pic_->set_texture(in_texture);
    if (crops_to_fill) {
        const double scale = std::max(width / in_texture->width(), height / in_texture->height());
        img_pic_->set_scale(scale);
        img_pic_->set_position((width - in_texture->width() * scale) / 2, (height - in_texture->height() * scale) / 2);
        set_mask(engine::rect{0, 0, width, height});
    } else {
        img_pic_->set_scale(width / in_texture->width(), height / in_texture->height());
        img_pic_->set_position(0, 0);
    }
    img_pic_->set_visible(true);
    dispatch_event(EVENT_REFRESH_SIZE, width, height);
    dispatch_event(EVENT_LOAD_COMPLETE);
    return true;
}

bool user_pic::reset() {
    img_pic_->set_visible(false);
    reset_filter();
    cancel_load();
    return true;
}

bool user_pic::set_gray_filter() {
    img_pic_->set_filter(logic::util::util_image::make_gray_filter_vexel());
    return img_pic_->get_texture() != nullptr;
}

void user_pic::cancel_load() {
    if (pic_url_.empty()) return;
    file_loader_one_by_one::getInstance().remove_item(pic_url_, {this, &user_pic::onLoadedPic});
    file_loader::getInstance().reset_callback(this);
    pic_url_.clear();
}

void user_pic::on_dispose() {
    cancel_load();
    sprite::on_dispose();
}

user_pic* kit::add_pic(engine::container* in_parent, const engine::rect& in_box, const std::string& in_url) {
    user_pic* const pic = in_parent->add_child(engine::make<user_pic>(in_box.width, in_box.height));
    pic->set_position(in_box.x, in_box.y);
    pic->set_pic_using_url({}, in_url, true);
    return pic;
}

} // namespace packbound
