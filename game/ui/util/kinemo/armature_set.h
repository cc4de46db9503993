#pragma once

#include <string>
#include <string_view>

#include "engine/kinemo/armature.h"
#include "game/common_lib/kinemo_loader/armature_data.h"

namespace packbound {

/// One armature with its animation: it plays the named animations on the shared skeleton clock and reports their
/// ends. It holds no picture of its own to show, and it loads nothing; `armature_set` does both.
class armature_base_set : public engine::event_dispatcher {
public:
    /// Carries the armature, which is also the node to show. It may come inside `init_using_loader`.
    static constexpr engine::event<engine::kinemo::armature*> EVENT_LOADED{"event_loaded"};
    static constexpr engine::event<const std::string&> EVENT_ANI_COMPLETE{"event_ani_complete"};

    /// Plays an animation, the first for an empty name. False for one that the file lacks, and, unless forced,
    /// for the one that is playing.
    bool start(std::string_view in_name = {}, bool in_force = false);
    bool stop();
    /// Stops, disposes the armature and, when asked, gives up one use of the cached data; true.
    virtual bool clear(bool in_remove_from_cache);
    /// Takes the shown armature off its parent and disposes it; the base shows none, and answers false.
    virtual bool clear_clip() { return false; }
    virtual void show() {}
    virtual void hide() {}
    /// 24 is the file's own speed. Not remembered before loading.
    bool set_fps(double in_fps);

    /// Null before loading.
    engine::kinemo::armature* armature() const { return armature_; }
    bool is_playing() const { return armature_ && animation_->is_playing(); }
    const std::string& armature_name() const { return armature_name_; }
    /// Empty when nothing plays.
    std::string_view ani_name() const;

protected:
    void on_dispose() override;

    engine::ref<engine::kinemo::armature> armature_;
    /// What plays the armature's animations; null until built.
    engine::kinemo::armature* animation_ = nullptr;
    /// The name of the cached data, which is the armature's.
    std::string armature_name_;

private:
    void on_complete(const std::string& in_name);
};

/// An armature set that loads its file, builds the armature of its name and shows it; a build that fails is read
/// again. Disposing it clears it and releases its use of the cached data.
class armature_set : public armature_base_set {
public:
    /// `in_filename` is a whole address (kinemo_factory::file_url). A file that cannot be read sends nothing.
    bool init_using_loader(const std::string& in_filename, const std::string& in_armature_name,
                           bool in_is_load_force = false);
    /// Builds from a file's bytes that are at hand; false for none.
    bool init_using_byte_array(const std::string& in_filename, const std::string* in_bytes,
                               const std::string& in_armature_name);
    /// A file still being read no longer answers; then as the base.
    bool clear(bool in_remove_from_cache) override;
    /// Takes the armature off its parent and disposes it; false when there is none.
    bool clear_clip() override;
    void show() override {
        if (armatureClip_) armatureClip_->set_visible(true);
    }
    void hide() override {
        if (armatureClip_) armatureClip_->set_visible(false);
    }

    /// The node that shows the armature; null until built.
    engine::display_object* armatureClip() const { return armatureClip_; }

private:
    /// A file that cannot be read leaves the set waiting, and tells nobody.
    void on_bytes(const std::string&, const std::string* in_bytes) {
        if (in_bytes) init_using_byte_array(filename_, in_bytes, armature_name_);
    }
    void on_built(const armature_data* in_data);

    engine::display_object* armatureClip_ = nullptr;
    std::string filename_;
    bool is_load_force_ = false;
    /// The reads of this file since the caller asked for it.
    int load_tries_ = 0;
};

} // namespace packbound
