#pragma once

#include <type_traits>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/util/item_store.h"

namespace packbound::logic::rebirth_piece {

/// A piece, owned or used, with every field unset, for a stored entry to fill.
template <class Piece> engine::ref<Piece> blank_piece() {
    if constexpr (std::is_constructible_v<Piece, int, int, int, int, int>)
        return engine::make<Piece>(-1, -1, -1, -1, -1);
    else
        return engine::make<Piece>(-1, -1, -1);
}

/// Rebirth pieces, owned or used, that are saved each under its own index.
template <class Piece> class rebirth_piece_list {
public:
    Piece* get_info_using_index(int in_index) const { return pieces_.find(in_index); }
    const std::vector<engine::ref<Piece>>& item_vec() const { return pieces_.items(); }

    engine::json save_info() const {
        engine::json saved = engine::json::object();
        for (const Piece* piece : item_vec()) saved.set(piece->index(), piece->save());
        return saved;
    }

    /// False for null, which changes nothing.
    bool load_info(const engine::json& in_data) {
        if (!in_data.is_object() && !in_data.is_array()) return false;
        pieces_.clear();
        for (const engine::json* entry : in_data.values()) {
            if (entry->is_null()) continue;
            const auto piece = blank_piece<Piece>();
            piece->load(*entry);
            pieces_.restore(piece);
        }
        pieces_.repair_indexes();
        return true;
    }

protected:
    util::item_store<Piece> pieces_;
};

} // namespace packbound::logic::rebirth_piece
