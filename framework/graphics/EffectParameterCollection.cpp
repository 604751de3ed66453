#include "framework/graphics/EffectParameterCollection.h"

#include "framework/graphics/EffectParameter.h"
#include "runtime/String.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectParameterCollection::EffectParameterCollection() = default;
EffectParameterCollection::EffectParameterCollection(EffectParameterCollection&&) noexcept = default;
EffectParameterCollection& EffectParameterCollection::operator=(EffectParameterCollection&&) noexcept = default;
EffectParameterCollection::~EffectParameterCollection() = default;

EffectParameter* EffectParameterCollection::operator[](int index)
{
    return const_cast<EffectParameter*>(static_cast<const EffectParameterCollection&>(*this)[index]);
}

const EffectParameter* EffectParameterCollection::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        return nullptr;
    }
    return parameters_[static_cast<std::size_t>(index)].get();
}

EffectParameter* EffectParameterCollection::operator[](const std::string& name)
{
    return const_cast<EffectParameter*>(static_cast<const EffectParameterCollection&>(*this)[name]);
}

const EffectParameter* EffectParameterCollection::operator[](const std::string& name) const
{
    for (const auto& parameter : parameters_) {
        if (parameter->getNameProperty() == name) {
            return parameter.get();
        }
    }
    return nullptr;
}

EffectParameter* EffectParameterCollection::GetParameterBySemantic(const std::string& semantic)
{
    return const_cast<EffectParameter*>(
        static_cast<const EffectParameterCollection&>(*this).GetParameterBySemantic(semantic));
}

const EffectParameter* EffectParameterCollection::GetParameterBySemantic(const std::string& semantic) const
{
    for (const auto& parameter : parameters_) {
        if (System::String::Compare(parameter->getSemanticProperty(), semantic,
                                    System::StringComparison::OrdinalIgnoreCase) == 0) {
            return parameter.get();
        }
    }
    return nullptr;
}

void EffectParameterCollection::Add(EffectParameter parameter)
{
    parameters_.push_back(std::make_unique<EffectParameter>(std::move(parameter)));
}

}  // namespace Microsoft::Xna::Framework::Graphics
