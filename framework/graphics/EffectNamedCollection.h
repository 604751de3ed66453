#pragma once

#include "framework/graphics/OwnedItemIterator.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// An ordered collection of effect items found by index or by exact name; each
// item keeps its address while the collection lives.
template <typename Item>
class EffectNamedCollection {
    using List = std::vector<std::unique_ptr<Item>>;

public:
    template <typename Element>
    using Iterator = OwnedItemIterator<Element, typename List::const_iterator>;

    int getCountProperty() const { return static_cast<int>(items_.size()); }

    // Null for an index outside the collection or a name no item has.
    Item* operator[](int index) { return const_cast<Item*>(std::as_const(*this)[index]); }
    const Item* operator[](int index) const
    {
        if (index < 0 || index >= getCountProperty()) {
            return nullptr;
        }
        return items_[static_cast<std::size_t>(index)].get();
    }
    Item* operator[](const std::string& name) { return const_cast<Item*>(std::as_const(*this)[name]); }
    const Item* operator[](const std::string& name) const
    {
        for (const auto& item : items_) {
            if (item->getNameProperty() == name) {
                return item.get();
            }
        }
        return nullptr;
    }

    Iterator<Item> begin() { return Iterator<Item>(items_.cbegin()); }
    Iterator<Item> end() { return Iterator<Item>(items_.cend()); }
    Iterator<const Item> begin() const { return Iterator<const Item>(items_.cbegin()); }
    Iterator<const Item> end() const { return Iterator<const Item>(items_.cend()); }

    void Add(Item item) { items_.push_back(std::make_unique<Item>(std::move(item))); }

private:
    List items_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
