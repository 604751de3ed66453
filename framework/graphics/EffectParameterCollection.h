#pragma once

#include "framework/graphics/OwnedItemIterator.h"

#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class EffectParameter;

// An ordered list of owned parameters: an effect's Parameters, or a
// parameter's elements or struct members. Parameters keep their addresses for
// the life of the collection, so callers may hold on to them.
class EffectParameterCollection {
    using List = std::vector<std::unique_ptr<EffectParameter>>;

public:
    using iterator = OwnedItemIterator<EffectParameter, List::const_iterator>;
    using const_iterator = OwnedItemIterator<const EffectParameter, List::const_iterator>;

    EffectParameterCollection();
    EffectParameterCollection(EffectParameterCollection&&) noexcept;
    EffectParameterCollection& operator=(EffectParameterCollection&&) noexcept;
    EffectParameterCollection(const EffectParameterCollection&) = delete;
    EffectParameterCollection& operator=(const EffectParameterCollection&) = delete;
    ~EffectParameterCollection();

    int getCountProperty() const { return static_cast<int>(parameters_.size()); }

    // Null for an index outside the collection or a name no parameter has;
    // names match byte for byte, the first of equal names wins.
    EffectParameter* operator[](int index);
    const EffectParameter* operator[](int index) const;
    EffectParameter* operator[](const std::string& name);
    const EffectParameter* operator[](const std::string& name) const;
    // Semantics match ignoring case.
    EffectParameter* GetParameterBySemantic(const std::string& semantic);
    const EffectParameter* GetParameterBySemantic(const std::string& semantic) const;

    iterator begin() { return iterator(parameters_.cbegin()); }
    iterator end() { return iterator(parameters_.cend()); }
    const_iterator begin() const { return const_iterator(parameters_.cbegin()); }
    const_iterator end() const { return const_iterator(parameters_.cend()); }

    void Add(EffectParameter parameter);

private:
    List parameters_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
