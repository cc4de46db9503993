#pragma once

#include "game/stages/game/bg/picture_stack.h"
#include "game/stages/game/bg/scenery_layer.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// A still backdrop of a mode's "2.jpg" over its "1.jpg", centred on the screen: the vaults and the arena.
class stacked_backdrop : public picture_stack {
public:
    /// The folder below "images/", ending in a slash.
    explicit stacked_backdrop(std::string in_folder) : folder_(std::move(in_folder)) {}

protected:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// Lays the pictures top to bottom from y 0, each overlapping the one above; answers the height of the stack.
    static double stack_downward(const std::vector<engine::image*>& in_pictures);

private:
    std::string folder_;
};

/// The same backdrop stacked from y 0, for a holder that centres it once it says "event_loaded", as its last picture
/// comes in.
class held_backdrop : public stacked_backdrop {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    using stacked_backdrop::stacked_backdrop;

private:
    template <class> friend class backdrop_holder;

    /// Stands the stack in the middle of the screen's height.
    void centre();
    void arrange(const std::vector<engine::image*>& in_pictures) override { height_ = stack_downward(in_pictures); }
    void report_loaded() override { dispatch_event(EVENT_LOADED); }
    bool reports_at_once() const override { return true; }

    double height_ = 0;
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
    void build() {
        bg_ = add_child(engine::make<Backdrop>().get());
        bg_->add_event_listener(Backdrop::EVENT_LOADED, this, [this] {
            bg_->centre();
            is_loaded_ = true;
            dispatch_event(EVENT_COMPLETE_LOAD);
        });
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
    void build() {
        bg_ = add_child(engine::make<Holder>().get());
        bg_->add_event_listener(Holder::EVENT_COMPLETE_LOAD, this, [this] {
            is_loaded_ = true;
            dispatch_event(EVENT_COMPLETE_LOAD);
        });
    }

    /// Set once the backdrop is in.
    bool is_loaded_ = false;
};

} // namespace packbound::stages
