#pragma once

#include "engine/runtime/timer.h"
#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/stages/game/bg/picture_stack.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>
#include <string>
#include <vector>

namespace packbound::stages {

/// What a piece made of three copies of one picture keeps, in the order in which each piece keeps it. Each holds at
/// least its copies (`img_vec_`) and the height of one copy (`img_height_`).
namespace strip_fields {

struct copies_then_height {
    std::vector<engine::ref<engine::image>> img_vec_;
    double img_height_ = 0;
};

} // namespace strip_fields

namespace strip_detail {
/// The piece whose picture is being asked for right now: a picture already in memory arrives within the asking,
/// before anyone can listen to the piece.
inline const void* asking = nullptr;
} // namespace strip_detail

/// Three copies of one large picture, read once and laid out the moment it arrives.
template <class Fields> class picture_copies_of : public engine::sprite, protected Fields {
public:
    /// Sent once the copies are in and placed, unless the piece reports otherwise.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

protected:
    /// Drops the copies it shows and asks for the picture below "images/" that all three show. A JPEG is drawn
    /// opaque.
    void set_picture(const std::string& in_path) {
        file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_copies_of::on_picture});
        engine::clear_timers(this, &picture_copies_of::tell_loaded);
        remove_children(true);
        this->img_vec_.clear();
        file_loader::fail_callback failed;
        if (hears_missing()) failed = {this, [this](const std::string& in_url) { on_picture(in_url, nullptr); }};
        const void* const outer = strip_detail::asking;
        strip_detail::asking = this;
        file_loader::getInstance().load_img(img_path(in_path), {this, &picture_copies_of::on_picture},
                                            std::move(failed), true);
        strip_detail::asking = outer;
    }
    /// Places the copies: by default stacked upward from the first one's height, as tall as each copy is.
    virtual void arrange() {
        if (this->img_vec_.empty()) return;
        const double first = this->img_vec_.front()->height();
        this->img_height_ = std::floor(first);
        double bottom = first;
        for (const engine::ref<engine::image>& copy : this->img_vec_) {
            bottom -= copy->height();
            copy->set_y(bottom);
            if (copy == this->img_vec_.front()) bottom += SEAM_OVERLAP;
        }
    }
    /// Tells that the copies are in; by default through EVENT_COMPLETE_LOAD.
    virtual void report_loaded() { dispatch_event(EVENT_COMPLETE_LOAD); }
    /// Whether a picture already in memory is reported in the same call; otherwise a turn later, once it can be heard.
    virtual bool reports_at_once() const { return false; }
    /// Whether the loader tells the piece of a picture it cannot read, which then reports with no copies; a piece
    /// that is not told never completes.
    virtual bool hears_missing() const { return true; }
    /// Stops hearing the loader and frees the copies.
    void on_dispose() override {
        file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_copies_of::on_picture});
        engine::clear_timers(this, &picture_copies_of::tell_loaded);
        for (const engine::ref<engine::image>& copy : this->img_vec_) copy->dispose();
        this->img_vec_.clear();
        this->img_height_ = 0;
        engine::sprite::on_dispose();
    }

private:
    static constexpr int COPIES = 3;

    void on_picture(const std::string& in_url, engine::texture* in_texture) {
        for (int copy = 0; in_texture && copy < COPIES; ++copy)
            this->img_vec_.emplace_back(ui_util::init_img_using_texture(this, in_texture))
                ->set_blending(!in_url.ends_with(".jpg"));
        arrange();
        if (strip_detail::asking == this && !reports_at_once())
            return engine::post({this, &picture_copies_of::tell_loaded});
        report_loaded();
    }
    void tell_loaded() { report_loaded(); }
};

/// Endless ground: three copies of one picture that scroll down and wrap.
template <class Fields> class scrolling_strip_of : public picture_copies_of<Fields> {
public:
    /// Puts the first copy's bottom edge on the screen's, or with an intro y its top edge that far above the bottom.
    bool reset_pos(double in_intro_y = 0) {
        this->set_y(enums::HEIGHT() - (in_intro_y == 0 ? this->img_height_ : in_intro_y));
        return true;
    }
    /// Moves down by the step, to the nearest whole unit (a half up) where it rounds.
    bool move(double in_step) {
        this->set_y(rounds_steps() ? std::floor(this->y() + in_step + 0.5) : this->y() + in_step);
        // A wrap starts the copies over from the first position; whatever passed the bottom is let go.
        if (this->y() >= enums::HEIGHT()) reset_pos();
        return true;
    }
    /// The height of one copy, 0 until it has loaded.
    double img_height() const { return this->img_height_; }

protected:
    /// A ground that the team walks over stays on whole units; what drifts beneath it moves by the step as it is.
    virtual bool rounds_steps() const { return false; }
};

/// A strip that keeps only its copies and their height.
using scrolling_strip = scrolling_strip_of<strip_fields::copies_then_height>;

} // namespace packbound::stages
