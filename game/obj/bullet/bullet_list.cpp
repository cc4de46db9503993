#include "game/obj/bullet/bullet_list.h"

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

/// One bullet on the layer.
class bullet_abstract : public engine::sprite {
public:
    bullet_abstract(bullet_list* in_owner, bullet_obj_data in_data) : data_(std::move(in_data)), owner_(in_owner) {}

    /// True when it has delivered its hit and is to go.
    virtual bool update(double /*in_elapsed_time*/) { return false; }

    /// For pictures that point down the screen: the turn from the one point towards the other, in radians.
    static double calc_rotation(double in_from_x, double in_from_y, double in_to_x, double in_to_y) {
        return std::atan2(std::trunc(in_to_y - in_from_y), std::trunc(in_to_x - in_from_x)) - engine::PI / 2;
    }

protected:
    /// Delivers the one hit of the bullet; false when it has been delivered already or there is no list.
    bool hurt_target() {
        if (did_hurt_ || !owner_) return false;
        did_hurt_ = true;
        return owner_->hurt_target(data_);
    }
    bullet_list* owner() const { return owner_; }

    bullet_obj_data data_;

private:
    engine::weak<bullet_list> owner_;
    bool did_hurt_ = false;
};

/// A picture that flies straight to where its target stood when it was fired.
class bullet_img : public bullet_abstract {
public:
    bullet_img(bullet_list* in_owner, bullet_obj_data in_data, engine::texture* in_picture, double in_speed_offset)
        : bullet_abstract(in_owner, std::move(in_data)), destination_{data_.target()->center_x(),
                                                                      data_.target()->center_y()} {
        set_position(data_.from()->origin_x() + data_.start_pos_offset_x(),
                     data_.from()->origin_y() + data_.start_pos_offset_y());
        const engine::point way{destination_.x - x(), destination_.y - y()};

        engine::image* picture = add_child(engine::make<engine::image>(in_picture));
        size_ = {picture->width(), picture->height()};
        picture->center_pivot();
        picture->set_rotation(calc_rotation(x(), y(), destination_.x, destination_.y));

        const engine::point whole{engine::round(way.x), engine::round(way.y)};
        const double seconds = engine::round(std::hypot(whole.x, whole.y)) / (VEL + in_speed_offset);
        if (seconds > 0) velocity_ = {whole.x / seconds, whole.y / seconds};
    }

    bool update(double in_elapsed_time) override {
        if (!did_start_) {
            total_time_ += in_elapsed_time;
            if (total_time_ < data_.delay()) return false;
            did_start_ = true;
        }
        set_position(x() + velocity_.x * in_elapsed_time, y() + velocity_.y * in_elapsed_time);
        if (!touches_target() && !has_arrived()) return false;
        hurt_target();
        return true;
    }

private:
    static constexpr double VEL = 700;
    static constexpr double TARGET_SIZE = 20;

    bool touches_target() const {
        const unit& target = *data_.target();
        return !target.is_dead() && std::abs(x() - target.center_x()) < (size_.x + TARGET_SIZE) * 0.5 &&
               std::abs(y() - target.center_y()) < (size_.y + TARGET_SIZE) * 0.5;
    }

    bool has_arrived() const {
        return (x() - destination_.x) * velocity_.x >= 0 && (y() - destination_.y) * velocity_.y >= 0;
    }

    engine::point destination_;
    engine::point velocity_;
    engine::point size_;
    bool did_start_ = false;
    double total_time_ = 0;
};

/// An animation that plays on the target, hits as it starts and removes itself.
class bullet_kinemo : public bullet_abstract {
public:
    bullet_kinemo(bullet_list* in_owner, bullet_obj_data in_data, const bullet_data& in_kind)
        : bullet_abstract(in_owner, std::move(in_data)) {
        deco_util::init_deco(this, in_kind.file_path, -in_kind.width * 0.5, 0, {.play_after_init = false},
                             {this, &bullet_kinemo::on_loaded})
            ->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &bullet_kinemo::on_complete_ani);
    }

private:
    static constexpr int SCATTER = 20;

    void on_loaded(decoration* in_deco) {
        const bool is_playing = in_deco->start_ani(unit_enum::ANI_NAME_ATTACK_START);
        set_x(data_.target()->center_x() + game_util::rand_int(SCATTER, -SCATTER));
        set_y(data_.target()->center_y() + game_util::rand_int(SCATTER, -SCATTER));
        hurt_target();
        // Without its animation it would never end.
        if (!is_playing) leave();
    }

    void on_complete_ani(decoration* in_deco, const std::string& in_name) {
        if (in_name == unit_enum::ANI_NAME_ATTACK_START && in_deco->start_ani(unit_enum::ANI_NAME_ATTACK_POINT)) return;
        hurt_target();
        leave();
    }

    void leave() {
        if (!owner() || !owner()->remove_item_using_obj(this)) dispose();
    }
};

/// Null when nothing flies.
engine::ref<bullet_abstract> make_bullet(bullet_list* in_owner, const bullet_obj_data& in_data,
                                         const bullet_data& in_kind) {
    if (in_kind.obj_type == bullet_enum::OBJECT_TYPE_KINEMO)
        return engine::make<bullet_kinemo>(in_owner, in_data, in_kind);
    if (in_kind.obj_type != bullet_enum::OBJECT_TYPE_IMG) return nullptr;
    engine::texture* picture = ingame_texture("game/bullet/" + in_kind.filename);
    if (!picture) return nullptr;
    return engine::make<bullet_img>(in_owner, in_data, picture, in_kind.speed_offset);
}

} // namespace

bool bullet_list::make_item(bullet_obj_data in_data) {
    if (!in_data.from() || !in_data.target()) return false;
    engine::ref<bullet_abstract> bullet;
    if (in_data.bullet_type() != -1) {
        const bullet_data* kind = bullet_table::getInstance().get_data_using_index(in_data.bullet_type());
        if (!kind) return false;
        if (kind->ability == bullet_enum::ABILITY_POISON && in_data.buff_type() != buff_enum::TYPE_POISON &&
            chance::passes(POISON_CHANCE))
            in_data.set_buff_type(buff_enum::TYPE_POISON);
        bullet = make_bullet(this, in_data, *kind);
    }
    if (bullet)
        add_child(bullet);
    else
        hurt_target(in_data);
    return true;
}

bool bullet_list::remove_item_using_obj(engine::display_object* in_bullet) {
    return in_bullet && in_bullet->parent() == this && remove_child(in_bullet, true);
}

bool bullet_list::update(double in_elapsed_time) {
    // Only a hit can change the list, and the first hit ends the walk.
    for (int position = 0; position < num_children(); ++position) {
        auto* bullet = static_cast<bullet_abstract*>(child_at(position));
        if (!bullet->update(in_elapsed_time)) continue;
        bullet->dispose();
        return true;
    }
    return num_children() > 0;
}

} // namespace packbound::obj
