#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "engine/runtime/object.h"

namespace packbound::logic::util {

// A store reads and writes a record's index through a pair `store_index`/`set_store_index` that each family of
// records gives beside its class.

/// Owned records in the order of their arrival. A new one takes the lowest free index, so freed indexes return at once.
template <class Item> class item_store {
public:
    const std::vector<engine::ref<Item>>& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }

    Item* find(int in_index) const {
        if (in_index < 0) return nullptr;
        return find_if([in_index](const Item& in_item) { return store_index(in_item) == in_index; });
    }

    template <class Test> Item* find_if(Test in_test) const {
        for (Item* item : items_)
            if (in_test(*item)) return item;
        return nullptr;
    }

    /// Numbers the record and appends it; answers its index.
    int add(Item* in_item) {
        set_store_index(*in_item, lowest_free_index());
        restore(in_item);
        return store_index(*in_item);
    }

    /// Appends a loaded record under the index that it was saved with.
    void restore(Item* in_item) { items_.emplace_back(in_item); }

    /// Takes a record out and answers it, or null.
    Item* remove(int in_index) {
        Item* const item = find(in_index);
        remove_if([item](const Item& in_item) { return &in_item == item; });
        return item;
    }

    template <class Test> void remove_if(Test in_test) {
        std::erase_if(items_, [&in_test](const engine::ref<Item>& in_item) { return in_test(*in_item); });
    }

    void clear() { items_.clear(); }

    /// Renumbers the records that a damaged save left with a negative or repeated index; true when there were any.
    bool repair_indexes() {
        std::set<int> seen;
        bool did_repair = false;
        for (Item* item : items_) {
            if (store_index(*item) < 0 || seen.contains(store_index(*item))) {
                set_store_index(*item, lowest_free_index());
                did_repair = true;
            }
            seen.insert(store_index(*item));
        }
        return did_repair;
    }

    /// The index that the next record added takes.
    int lowest_free_index() const {
        std::vector<bool> is_taken(items_.size() + 1);
        for (const Item* item : items_) {
            const int index = store_index(*item);
            if (index >= 0 && index < size()) is_taken[index] = true;
        }
        return static_cast<int>(std::find(is_taken.begin(), is_taken.end(), false) - is_taken.begin());
    }

private:
    std::vector<engine::ref<Item>> items_;
};

} // namespace packbound::logic::util
