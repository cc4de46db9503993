#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/util/timeout_obj.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/kit.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {

/// The big face's picture. It holds a texture only while it shows one: asking for the next picture or hiding it lets
/// the shown one go at once.
class card_pic : public engine::sprite {
public:
    card_pic() { set_touchable(false); }

    /// Through the one-by-one queue under the category, or directly; the loader keeps no pixels once it has answered.
    void set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_one_by_one);
    /// Rows of red, green, blue and alpha bytes; false when they make no picture.
    bool set_pic_using_bitmap(int in_width, int in_height, std::span<const std::uint8_t> in_rgba);
    /// The first picture makes the image at its own size; later ones take its place. False without a texture.
    bool set_pic_using_texture(engine::texture* in_texture);
    void show() { set_visible(true); }
    void hide();
    /// Drops the request still on its way, so that no picture arrives after this, and frees the image; true.
    bool clear();

protected:
    /// As `clear`, unless that has run already.
    void on_dispose() override;

private:
    /// Named, so that `clear` can take it back from the loaders.
    void on_loaded(const std::string& in_url, engine::texture* in_texture);

    /// Made with the first picture and kept for the later ones; it takes no touches.
    engine::ref<engine::image> img_;
    /// The address of the last load asked for: only its picture is shown.
    std::string url_;
};

/// The big face of a card: picture, name, its place in a deck and, while the player holds none, where to win it.
/// It takes touches all over. Its grade marks come from the big-card atlas: given one, the face is ready as soon as it
/// is made; without, it loads its own and is ready when it sends `EVENT_LOADED`.
class card_frame_front : public engine::sprite {
public:
    static constexpr double WIDTH = 391;
    static constexpr double HEIGHT = 526;
    static constexpr double TITLE_POS_Y_NORMAL = 24;
    static constexpr double TITLE_POS_Y_BOSS = 369;
    static constexpr double DECK_PATH_POS_Y_NORMAL = 375;
    static constexpr double DECK_PATH_POS_Y_BOSS = 399;
    static constexpr std::uint32_t DECK_PATH_COLOR_NORMAL = 0x330000;
    static constexpr std::uint32_t DECK_PATH_COLOR_BOSS = 0x00FFFF;
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    /// Built a moment after construction unless told to build at once; "event_loaded" says when it is ready.
    explicit card_frame_front(engine::texture_atlas* in_atlas = nullptr, bool in_builds_later = true);

    /// Rows of a list load one by one. The records' count is that of the copies that lie in no deck. False, changing
    /// nothing, before the face is ready.
    bool set_info(const logic::card::data::card_data* in_card, bool in_is_one_by_one, int in_count = -1);
    /// Hides the title, the way to win the card and the picture, whose texture goes; false before the face is ready.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Frees the texts, the marks and the picture, and lets go of the atlas; true.
    bool clear();

private:
    engine::ref<card_pic> pic_;
    engine::ref<engine::image> img_grade_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_deck_;
    engine::ref<engine::text_field> txt_take_path_;

    /// The two grade marks, taken from the atlas when the face is built.
    engine::ref<engine::texture> texture_grade_pink_;
    engine::ref<engine::texture> texture_grade_blue_;
    /// The atlas the face loaded itself, which it frees in `clear`; one handed in is used to build and not kept.
    engine::ref<engine::texture_atlas> atlas_;
    /// The build a moment after construction.
    timeout_obj building_;
    int card_index_ = -1;
    /// Where the pictures queue: always the empty category.
    std::string category_;
};

/// The back of a big card; a boss card has its own. A screen that holds the back's picture already can hand it in.
class card_frame_back : public engine::sprite {
public:
    /// Sent once the picture is in place, never on the turn in which the card was made.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    card_frame_back(engine::texture* in_ready, int in_card_index);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Drops a load still on its way, so that it never arrives, and frees the picture.
    void clear();

private:
    void on_back_loaded(const std::string& in_url, engine::texture* in_texture);

    engine::image* img_bg_ = nullptr;
    timeout_obj start_;
};

} // namespace packbound
