#pragma once

#include "framework/graphics/EffectPass.h"

#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The passes of a technique; each keeps its address while the collection lives.
class EffectPassCollection {
    using List = std::vector<std::unique_ptr<EffectPass>>;

public:
    template <typename Pass>
    class Iterator {
    public:
        explicit Iterator(List::const_iterator at) : at_(at) {}
        Pass* operator*() const { return at_->get(); }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        List::const_iterator at_;
    };

    int getCountProperty() const { return static_cast<int>(passes_.size()); }

    // Null for an index outside the collection or a name no pass has.
    EffectPass* operator[](int index);
    const EffectPass* operator[](int index) const;
    EffectPass* operator[](const std::string& name);
    const EffectPass* operator[](const std::string& name) const;

    Iterator<EffectPass> begin() { return Iterator<EffectPass>(passes_.cbegin()); }
    Iterator<EffectPass> end() { return Iterator<EffectPass>(passes_.cend()); }
    Iterator<const EffectPass> begin() const { return Iterator<const EffectPass>(passes_.cbegin()); }
    Iterator<const EffectPass> end() const { return Iterator<const EffectPass>(passes_.cend()); }

    void Add(EffectPass pass);

private:
    List passes_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
