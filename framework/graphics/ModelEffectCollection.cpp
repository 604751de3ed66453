#include "framework/graphics/ModelEffectCollection.h"

#include "framework/graphics/ModelCollectionIndex.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Graphics {

Effect* ModelEffectCollection::operator[](int index) const
{
    VRA::Internal::Graphics::ThrowIfOutsideModelCollection(index, getCountProperty());
    return items_[static_cast<std::size_t>(index)];
}

bool ModelEffectCollection::Contains(const Effect* effect) const
{
    return std::find(items_.begin(), items_.end(), effect) != items_.end();
}

void ModelEffectCollection::Add(Effect* effect)
{
    items_.push_back(effect);
    ++version_;
}

bool ModelEffectCollection::Remove(const Effect* effect)
{
    const auto found = std::find(items_.begin(), items_.end(), effect);
    if (found == items_.end()) {
        return false;
    }
    items_.erase(found);
    ++version_;
    return true;
}

ModelEffectCollection::Enumerator::Enumerator(const ModelEffectCollection* collection)
    : collection_(collection), version_(collection != nullptr ? collection->version_ : 0)
{
}

void ModelEffectCollection::Enumerator::throwIfChanged() const
{
    if (collection_ == nullptr) {
        throw System::NullReferenceException();
    }
    if (collection_->version_ != version_) {
        throw System::InvalidOperationException("Collection was modified during enumeration.");
    }
}

bool ModelEffectCollection::Enumerator::MoveNext()
{
    throwIfChanged();
    const int count = collection_->getCountProperty();
    if (position_ + 1 < count) {
        ++position_;
        current_ = collection_->items_[static_cast<std::size_t>(position_)];
        hasCurrent_ = true;
        return true;
    }
    position_ = count;
    current_ = nullptr;
    hasCurrent_ = false;
    return false;
}

void ModelEffectCollection::Enumerator::Reset()
{
    throwIfChanged();
    position_ = -1;
    current_ = nullptr;
    hasCurrent_ = false;
}

}  // namespace Microsoft::Xna::Framework::Graphics
