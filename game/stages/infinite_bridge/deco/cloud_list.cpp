#include "game/stages/infinite_bridge/deco/cloud_list.h"

#include "engine/runtime/random.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

namespace {

/// One of the strip's faces, each as likely as the others.
engine::texture* any_face(const std::vector<engine::texture*>& in_faces) {
    return in_faces[std::min(in_faces.size() - 1, static_cast<std::size_t>(engine::random() * in_faces.size()))];
}

/// A cloud stands centred on the strip's line.
void centre_on_line(engine::image* in_puff) { in_puff->set_y(-in_puff->height() * 0.5); }

} // namespace

cloud::cloud(const engine::texture_atlas* in_atlas, double in_velocity) : vel_(in_velocity) {
    for (const char* name : {"cloud/type1", "cloud/type2", "cloud/type3"})
        if (engine::texture* const face = in_atlas ? in_atlas->get_texture(name) : nullptr) tex_vec_.push_back(face);
}

bool cloud::update(double in_seconds) {
    if (img_vec_.empty()) return false;
    const double step = vel_ * in_seconds;
    // Each cloud moves and is then tested, so one that has left goes behind the row as it stands at that moment.
    for (engine::image* const puff : img_vec_) {
        puff->set_x(puff->x() - step);
        if (puff->x() + puff->width() > 0) continue;
        puff->set_texture(any_face(tex_vec_));
        centre_on_line(puff);
        double rightmost = enums::WIDTH();
        for (const engine::image* const other : img_vec_) rightmost = std::max(rightmost, other->x() + other->width());
        puff->set_x(rightmost + INTERVAL_X);
    }
    return true;
}

void cloud::reset() {
    double x = 0;
    for (engine::image* const puff : img_vec_) {
        puff->set_x(x);
        x += puff->width() + INTERVAL_X;
    }
}

void cloud::on_dispose() {
    // The clouds go first, then the faces; a face is the atlas's frame, which lives on for whatever else shows it.
    for (engine::image* const puff : img_vec_) ui_util::clear_img(puff, false);
    img_vec_.clear();
    for (engine::texture* const face : tex_vec_) ui_util::clear_texture(face);
    tex_vec_.clear();
    vel_ = 0;
    engine::sprite::on_dispose();
}

void cloud::init() {
    if (tex_vec_.empty()) return;
    // Each cloud is placed as it is made, 100 units right of the one before.
    double x = 0;
    for (int made = 0; made < COUNT; ++made) {
        engine::image* const puff = img_vec_.emplace_back(ui_util::init_img_using_texture(this, any_face(tex_vec_)));
        centre_on_line(puff);
        puff->set_x(x);
        x += puff->width() + INTERVAL_X;
    }
}

void cloud_list::init() {
    // The height of each row's line, as a share of the screen, and its pace.
    constexpr std::pair<double, double> ROWS[] = {{0.2, 10}, {0.4, 20}, {0.6, 25}, {0.8, 13}};
    for (const auto& [share, velocity] : ROWS) {
        cloud* const row = rows_.emplace_back(engine::make<cloud>(atlas_, velocity)).get();
        add_child(row)->set_y(enums::HEIGHT() * share);
    }
}

bool cloud_list::update(double in_seconds) {
    for (const engine::ref<cloud>& row : rows_) row->update(in_seconds);
    return true;
}

bool cloud_list::reset() {
    for (const engine::ref<cloud>& row : rows_) row->reset();
    return true;
}

} // namespace packbound::stages::infinite_bridge
