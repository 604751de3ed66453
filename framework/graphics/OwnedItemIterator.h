#pragma once

namespace Microsoft::Xna::Framework::Graphics {

// Walks a list of owning pointers and hands out the items, never the owners.
template <typename Item, typename Inner>
class OwnedItemIterator {
public:
    explicit OwnedItemIterator(Inner at) : at_(at) {}
    Item* operator*() const { return at_->get(); }
    OwnedItemIterator& operator++()
    {
        ++at_;
        return *this;
    }
    bool operator==(const OwnedItemIterator& other) const { return at_ == other.at_; }
    bool operator!=(const OwnedItemIterator& other) const { return at_ != other.at_; }

private:
    Inner at_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
