#pragma once

#include "game/contents/blacksmith/forge_grid.h"

namespace packbound::contents::blacksmith_disassemble::equipment::list {

/// The cells of the rows, by kind: the workshops' own, and the select-all button.
namespace contents {
using contents_abstract = blacksmith::forge_cell::contents_abstract;
using contents_empty = blacksmith::forge_cell::contents_empty;

/// A piece's cell without the lock mark, since no locked piece is broken down: the slot, the picture and over it the
/// grade label.
class contents_normal : public blacksmith::forge_cell::cells::contents_normal {
public:
    using blacksmith::forge_cell::cells::contents_normal::contents_normal;

private:
    void init() override;
};

/// The button "btn_all", darkened while pressed, with the picture "all" on it; it has no selected look.
class contents_all : public contents_abstract {
public:
    contents_all(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press)
        : contents_abstract(in_atlas), on_press_(std::move(in_on_press)) {}

    int item_type() const override { return 2; }

private:
    void init() override;

    engine::callback<> on_press_;
};

} // namespace contents

} // namespace packbound::contents::blacksmith_disassemble::equipment::list
