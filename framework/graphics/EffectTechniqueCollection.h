#pragma once

#include "framework/graphics/EffectTechnique.h"

#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The techniques of an effect; each keeps its address while the collection lives.
class EffectTechniqueCollection {
    using List = std::vector<std::unique_ptr<EffectTechnique>>;

public:
    template <typename Technique>
    class Iterator {
    public:
        explicit Iterator(List::const_iterator at) : at_(at) {}
        Technique* operator*() const { return at_->get(); }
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

    int getCountProperty() const { return static_cast<int>(techniques_.size()); }

    // Null for an index outside the collection or a name no technique has.
    EffectTechnique* operator[](int index);
    const EffectTechnique* operator[](int index) const;
    EffectTechnique* operator[](const std::string& name);
    const EffectTechnique* operator[](const std::string& name) const;

    Iterator<EffectTechnique> begin() { return Iterator<EffectTechnique>(techniques_.cbegin()); }
    Iterator<EffectTechnique> end() { return Iterator<EffectTechnique>(techniques_.cend()); }
    Iterator<const EffectTechnique> begin() const { return Iterator<const EffectTechnique>(techniques_.cbegin()); }
    Iterator<const EffectTechnique> end() const { return Iterator<const EffectTechnique>(techniques_.cend()); }

    void Add(EffectTechnique technique);

private:
    List techniques_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
