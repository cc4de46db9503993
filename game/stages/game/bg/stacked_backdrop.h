#pragma once

#include "game/logic/enums.h"
#include "game/stages/game/bg/picture_stack.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// Lays pictures top to bottom from y 0, each overlapping the one above.
void stack_downward(const std::vector<engine::image*>& in_pictures);

/// A still backdrop of a mode's "2.jpg" over its "1.jpg", stacked from y 0, for a holder that centres it once it says
/// "event_loaded", as its last picture comes in: the vaults and the arena. Each keeps its paths and pictures in its own
/// order.
template <class Fields> class held_backdrop : public picture_stack_of<Fields> {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

protected:
    void arrange(const std::vector<engine::image*>& in_pictures) override { stack_downward(in_pictures); }
    void report_loaded() override { this->dispatch_event(EVENT_LOADED); }
    bool reports_at_once() const override { return true; }
};

/// Holds one held backdrop, which never scrolls and takes no touch. It makes the backdrop once it has joined its
/// layer, and centres it and tells "event_complete_load" when the pictures are in.
template <class Backdrop> class backdrop_holder : public scenery_layer {
protected:
    void init() override {
        set_touchable(false);
        kit::on_first_joining(this, {this, &backdrop_holder::build});
    }
    /// Stops hearing the backdrop and lets it go.
    void on_dispose() override {
        if (bg_) bg_->remove_event_listener(Backdrop::EVENT_LOADED, this);
        bg_ = kit::clear(bg_);
        scenery_layer::on_dispose();
    }

private:
    // It listens before the backdrop joins, where its loading starts, so that no report goes unheard.
    void build() {
        bg_ = engine::make<Backdrop>();
        bg_->add_event_listener(Backdrop::EVENT_LOADED, this, [this] {
            // Stands the stack in the middle of the screen's height.
            bg_->set_y((enums::HEIGHT() - bg_->height()) / 2);
            is_loaded_ = true;
            dispatch_event(EVENT_COMPLETE_LOAD);
        });
        add_child(bg_.get());
    }

    engine::ref<Backdrop> bg_;
    /// Set once the pictures are in and placed.
    bool is_loaded_ = false;
};

/// A mode's background layer over such a holder: it makes the holder once it has joined the field, and passes its
/// "event_complete_load" on.
template <class Holder> class backdrop_layer : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    Holder* bg() const { return bg_; }

protected:
    void init() override { kit::on_first_joining(this, {this, &backdrop_layer::build}); }
    /// Stops hearing the holder and lets it go.
    void on_dispose() override {
        if (bg_) bg_->remove_event_listener(Holder::EVENT_COMPLETE_LOAD, this);
        bg_ = kit::clear(bg_);
        engine::sprite::on_dispose();
    }

    engine::ref<Holder> bg_;

private:
    // It listens before the holder joins, where the holder makes its backdrop.
    void build() {
        bg_ = engine::make<Holder>();
        bg_->add_event_listener(Holder::EVENT_COMPLETE_LOAD, this, [this] {
            is_loaded_ = true;
            dispatch_event(EVENT_COMPLETE_LOAD);
        });
        add_child(bg_.get());
    }

    /// Set once the backdrop is in.
    bool is_loaded_ = false;
};

} // namespace packbound::stages
