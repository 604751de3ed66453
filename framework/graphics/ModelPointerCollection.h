#pragma once

#include "framework/graphics/ModelCollectionIndex.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace VRA::Internal::Graphics {

// An ordered list of graph objects the collection does not own.
template <typename T>
class ModelPointerCollection {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    ModelPointerCollection() = default;
    explicit ModelPointerCollection(std::vector<T*> items) : items_(std::move(items)) {}

    int getCountProperty() const { return static_cast<int>(items_.size()); }
    T* operator[](int index) const
    {
        ThrowIfOutsideModelCollection(index, getCountProperty());
        return items_[static_cast<std::size_t>(index)];
    }
    bool Contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    const std::vector<T*>& ItemsInternal() const { return items_; }
    void AppendInternal(T* item) { items_.push_back(item); }

private:
    std::vector<T*> items_;
};

}  // namespace VRA::Internal::Graphics
