#pragma once

#include "runtime/IDisposable.h"
#include "runtime/IEnumeratorOfT.h"
#include "runtime/IndexOutOfRangeException.h"
#include "runtime/NullReferenceException.h"

#include <algorithm>

namespace VRA::Internal::Graphics {

// Walks a snapshot of the collection's count; later changes are not detected.
template <typename Collection, typename Element>
class ModelCollectionEnumerator : public System::Collections::Generic::IEnumerator<Element>,
                                  public System::IDisposable {
public:
    explicit ModelCollectionEnumerator(const Collection* collection)
        : collection_(collection), count_(collection != nullptr ? collection->getCountProperty() : 0)
    {
    }

    bool MoveNext() override
    {
        throwIfDetached();
        const bool inside = position_ + 1 < count_;
        position_ = std::min(position_ + 1, count_);
        return inside;
    }
    void Reset() override { position_ = -1; }
    const Element& Current() const override
    {
        throwIfDetached();
        const auto& items = collection_->ItemsInternal();
        if (position_ < 0 || position_ >= count_ || static_cast<std::size_t>(position_) >= items.size()) {
            throw System::IndexOutOfRangeException();
        }
        return items[static_cast<std::size_t>(position_)];
    }
    void Dispose() override {}

private:
    void throwIfDetached() const
    {
        if (collection_ == nullptr) {
            throw System::NullReferenceException();
        }
    }

    const Collection* collection_;
    int position_ = -1;
    int count_;
};

}  // namespace VRA::Internal::Graphics
