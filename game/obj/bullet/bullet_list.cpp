#include "game/obj/bullet/bullet_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/numbers.h"
#include "engine/vexel/image.h"
#include "game/logic/util/chance.h"
#include "game/logic/util/util.h"
#include "game/obj/bullet/logic/data/local_data.h"
#include "game/obj/unit/ui/ingame_texture.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

constexpr double POISON_CHANCE = 0.05;

/// A picture bullet's frame; null when the atlas lacks it.
engine::texture* picture_of(const bullet_data& in_kind) { return ingame_texture("game/bullet/" + in_kind.filename()); }

} // namespace

/// One bullet on the layer.
class bullet_abstract : public engine::sprite {
public:
    bullet_abstract(bullet_list* in_owner, bullet_obj_data in_data) : owner_(in_owner), data_(std::move(in_data)) {}

protected:
    /// Each kind builds itself here, once it is made; a plain bullet has nothing to build.
    void init() override {}

public:
    /// True when it has delivered its hit and is to go.
    virtual bool update(double /*in_elapsed_time*/) { return false; }

protected:
    void on_dispose() override { engine::sprite::on_dispose(); }

public:
    /// For pictures that point down the screen: the turn from the one point towards the other, in radians, within a
    /// full turn (-pi, pi].
    static double calc_rotation(double in_from_x, double in_from_y, double in_to_x, double in_to_y) {
        const double turn =
            std::atan2(std::trunc(in_to_y - in_from_y), std::trunc(in_to_x - in_from_x)) - engine::PI / 2;
        return turn <= -engine::PI ? turn + 2 * engine::PI : turn;
    }

protected:
    /// Delivers the one hit of the bullet; false when it has been delivered already or there is no list.
    bool hurt_target() {
        if (did_hurt_ || !owner_) return false;
        did_hurt_ = true;
        return owner_->hurt_target(data_);
    }

    engine::weak<bullet_list> owner_;
    bullet_obj_data data_;

private:
    bool did_hurt_ = false;
};

/// A picture that flies straight to where its target stood when it was fired.
class bullet_img : public bullet_abstract {
public:
    static constexpr double VEL = 700;
    static constexpr double TARGET_SIZE = 20;
    static constexpr double TARGET_SIZE_HALF = TARGET_SIZE / 2;

    bullet_img(bullet_list* in_owner, bullet_obj_data in_data) : bullet_abstract(in_owner, std::move(in_data)) {}

protected:
    void init() override {
        const bullet_data* kind = bullet_table::getInstance().get_data_using_index(data_.bullet_type());
        engine::texture* picture = kind ? picture_of(*kind) : nullptr;
        if (!picture) return;
        img_ = add_child(engine::make<engine::image>(picture));
        width_ = img_->width();
        height_ = img_->height();
        width_half_ = width_ / 2;
        height_half_ = height_ / 2;
        img_->center_pivot();

        set_position(data_.from()->origin_x() + data_.start_pos_offset_x(),
                     data_.from()->origin_y() + data_.start_pos_offset_y());
        dest_x_ = data_.target()->center_x();
        dest_y_ = data_.target()->center_y();
        img_->set_rotation(calc_rotation(x(), y(), dest_x_, dest_y_));

        const double dx = engine::round(dest_x_ - x());
        const double dy = engine::round(dest_y_ - y());
        const double seconds = engine::round(std::hypot(dx, dy)) / (VEL + kind->speed_offset());
        if (seconds > 0) {
            vel_x_ = dx / seconds;
            vel_y_ = dy / seconds;
        }
    }

public:
    bool update(double in_elapsed_time) override {
        if (!did_start_) {
            total_time_ += in_elapsed_time;
            if (total_time_ < data_.delay()) return false;
            did_start_ = true;
        }
        set_position(x() + vel_x_ * in_elapsed_time, y() + vel_y_ * in_elapsed_time);
        // Boxes that only touch do not hit, and a fallen target is not hit on the way.
        const unit::unit* target = data_.target();
        const bool hits =
            target && !target->is_dead() &&
            game_util::is_collision_rect({x() - width_half_, y() - height_half_, width_, height_},
                                         {target->center_x() - TARGET_SIZE_HALF, target->center_y() - TARGET_SIZE_HALF,
                                          TARGET_SIZE, TARGET_SIZE});
        // An axis without speed has arrived from the start.
        const bool has_arrived = (x() - dest_x_) * vel_x_ >= 0 && (y() - dest_y_) * vel_y_ >= 0;
        if (!hits && !has_arrived) return false;
        hurt_target();
        return true;
    }

protected:
    void on_dispose() override {
        // The picture goes first; the atlas keeps its texture. A finished bullet's picture is already gone.
        if (img_ && img_->parent() == this) remove_child(img_, true);
        img_ = nullptr;
        dest_x_ = dest_y_ = 0;
        vel_x_ = vel_y_ = 0;
        width_ = height_ = width_half_ = height_half_ = 0;
        did_start_ = false;
        total_time_ = 0;
        bullet_abstract::on_dispose();
    }

private:
    engine::image* img_ = nullptr;
    double dest_x_ = 0;
    double dest_y_ = 0;
    double vel_x_ = 0;
    double vel_y_ = 0;
    double width_ = 0;
    double height_ = 0;
    double width_half_ = 0;
    double height_half_ = 0;
    bool did_start_ = false;
    double total_time_ = 0;
};

/// An animation that plays on the target, hits as it starts and removes itself.
class bullet_kinemo : public bullet_abstract {
public:
    static constexpr const char* ANI_NAME_ATTACK_START = "attack";
    static constexpr const char* ANI_NAME_ATTACK_END = "point";

    bullet_kinemo(bullet_list* in_owner, bullet_obj_data in_data) : bullet_abstract(in_owner, std::move(in_data)) {}

protected:
    void init() override {
        const bullet_data* kind = bullet_table::getInstance().get_data_using_index(data_.bullet_type());
        if (!kind || kind->obj_type() != bullet_enum::OBJECT_TYPE_KINEMO) return;
        // One that never loads waits, without its hit, until the list is emptied.
        deco_ = deco_util::init_deco(this, kind->file_path(), kind->filename(), -kind->width() * 0.5, 0, false, 1, 1,
                                     "", "", {this, &bullet_kinemo::onCompleteLoad});
    }

    void on_dispose() override {
        if (deco_) {
            deco_->remove_event_listeners();
            deco_->clear(true);
            deco_ = nullptr;
        }
        bullet_abstract::on_dispose();
    }

private:
    void onCompleteLoad(decoration* in_deco) {
        in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
        in_deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &bullet_kinemo::onCompleteAni);
        in_deco->start_ani(ANI_NAME_ATTACK_START);
        if (const unit::unit* target = data_.target()) {
            // Scattered up to 20 either way, so that shots on one target do not stack.
            set_x(target->center_x() + game_util::rand_int(20, -20));
            set_y(target->center_y() + game_util::rand_int(20, -20));
        }
        hurt_target();
    }

    void onCompleteAni(decoration* in_deco, const std::string& in_name) {
        if (in_name == ANI_NAME_ATTACK_START) {
            in_deco->start_ani(ANI_NAME_ATTACK_END);
            return;
        }
        hurt_target();
        // One that its list no longer holds goes by itself.
        if (!owner_ || !owner_->remove_item_using_obj(this)) dispose();
    }

    decoration* deco_ = nullptr;
};

namespace {

/// Null when nothing flies.
engine::ref<bullet_abstract> make_bullet(bullet_list* in_owner, const bullet_obj_data& in_data,
                                         const bullet_data& in_kind) {
    if (in_kind.obj_type() == bullet_enum::OBJECT_TYPE_KINEMO) return engine::make<bullet_kinemo>(in_owner, in_data);
    if (in_kind.obj_type() != bullet_enum::OBJECT_TYPE_IMG || !picture_of(in_kind)) return nullptr;
    return engine::make<bullet_img>(in_owner, in_data);
}

} // namespace

bool bullet_list::make_item(bullet_obj_data in_data) {
    if (!in_data.from() || !in_data.target()) return false;
    engine::ref<bullet_abstract> bullet;
    if (in_data.bullet_type() != -1) {
        const bullet_data* kind = bullet_table::getInstance().get_data_using_index(in_data.bullet_type());
        if (!kind) return false;
        if (kind->ability() == bullet_enum::ABILITY_POISON && in_data.buff_type() != buff_enum::TYPE_POISON &&
            chance::passes(POISON_CHANCE))
            in_data.buff_type(buff_enum::TYPE_POISON);
        bullet = make_bullet(this, in_data, *kind);
    }
    if (!bullet) return hurt_target(in_data);
    add_child(bullet);
    bullets_.push_back(bullet.get());
    return true;
}

bool bullet_list::remove_item_using_obj(engine::display_object* in_bullet) {
    const auto found = std::find(bullets_.begin(), bullets_.end(), in_bullet);
    if (found == bullets_.end()) return false;
    remove_child(*found, true);
    bullets_.erase(found);
    return true;
}

bool bullet_list::update(double in_elapsed_time) {
    if (bullets_.empty()) return false;
    // Only a hit can change the list, and the first hit ends the walk. The hit may fire new bullets, so the one that
    // is done is found again before it leaves the list.
    for (std::size_t position = 0; position < bullets_.size(); ++position) {
        bullet_abstract* bullet = bullets_[position];
        if (!bullet->update(in_elapsed_time)) continue;
        bullet->remove_event_listeners();
        bullet->remove_children(true);
        bullet->remove_from_parent();
        bullet->dispose();
        std::erase(bullets_, bullet);
        break;
    }
    return true;
}

bool bullet_list::reset() {
    for (bullet_abstract* bullet : std::exchange(bullets_, {})) remove_child(bullet, true);
    return true;
}

void bullet_list::on_dispose() {
    for (bullet_abstract* bullet : bullets_) remove_child(bullet, true);
    bullets_.clear();
    engine::sprite::on_dispose();
}

} // namespace packbound::obj
