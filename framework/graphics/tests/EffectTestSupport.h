#pragma once

// Hand-made compiled effect descriptions and a runtime that records what the
// effect sends it.

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/ICompiledEffectRuntime.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace VraTest {

struct RecordingEffectRuntime final : VRA::Internal::Renderers::ICompiledEffectRuntime {
    struct ValueCall {
        unsigned index;
        std::vector<std::uint8_t> bytes;
    };

    explicit RecordingEffectRuntime(VRA::Internal::Renderers::CompiledEffectDescription d) : description(std::move(d)) {}

    std::unique_ptr<ICompiledEffectRuntime> Clone() const override
    {
        if (refusesClone) {
            return nullptr;
        }
        return std::make_unique<RecordingEffectRuntime>(description);
    }
    const VRA::Internal::Renderers::CompiledEffectDescription& GetDescription() const override { return description; }
    void SetTechnique(unsigned techniqueIndex) override { techniqueCalls.push_back(techniqueIndex); }
    void SetParameterValue(unsigned runtimeIndex, const void* bytes, std::size_t size) override
    {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        valueCalls.push_back({runtimeIndex, std::vector<std::uint8_t>(first, first + size)});
    }
    void SetParameterTexture(unsigned runtimeIndex, Microsoft::Xna::Framework::Graphics::Texture* texture) override
    {
        textureCalls.emplace_back(runtimeIndex, texture);
    }
    void ApplyPass(unsigned pass, const VRA::Internal::Renderers::CompiledEffectDeviceState&,
                   VRA::Internal::Renderers::CompiledEffectPassStateChanges& changes) override
    {
        passCalls.push_back(pass);
        changes = passChanges;
    }

    VRA::Internal::Renderers::CompiledEffectDescription description;
    VRA::Internal::Renderers::CompiledEffectPassStateChanges passChanges;
    bool refusesClone = false;
    std::vector<unsigned> techniqueCalls;
    std::vector<ValueCall> valueCalls;
    std::vector<std::pair<unsigned, Microsoft::Xna::Framework::Graphics::Texture*>> textureCalls;
    std::vector<unsigned> passCalls;
};

inline VRA::Internal::Renderers::CompiledEffectParameterDescription DescribeParameter(
    std::string name, Microsoft::Xna::Framework::Graphics::EffectParameterClass parameterClass,
    Microsoft::Xna::Framework::Graphics::EffectParameterType type, std::uint32_t rows, std::uint32_t columns,
    std::uint32_t elements, std::size_t dataBytes, std::uint32_t runtimeIndex = 0)
{
    VRA::Internal::Renderers::CompiledEffectParameterDescription description;
    description.name = std::move(name);
    description.parameterClass = static_cast<std::uint32_t>(parameterClass);
    description.parameterType = static_cast<std::uint32_t>(type);
    description.rows = rows;
    description.columns = columns;
    description.elements = elements;
    description.data.assign(dataBytes, 0);
    description.nativeIndex = runtimeIndex;
    return description;
}

inline VRA::Internal::Renderers::CompiledEffectTechniqueDescription DescribeTechnique(std::string name, int passes)
{
    VRA::Internal::Renderers::CompiledEffectTechniqueDescription technique;
    technique.name = std::move(name);
    for (int p = 0; p < passes; ++p) {
        technique.passes.push_back({"Pass" + std::to_string(p), {}});
    }
    return technique;
}

// A compiled parameter standing alone over `bytes` zero bytes.
inline Microsoft::Xna::Framework::Graphics::EffectParameter CompiledParameter(
    Microsoft::Xna::Framework::Graphics::EffectParameterClass parameterClass,
    Microsoft::Xna::Framework::Graphics::EffectParameterType type, int rows, int columns, std::size_t bytes,
    bool columnMajor = false)
{
    auto storage = std::make_shared<Microsoft::Xna::Framework::Graphics::EffectParameter::CompiledStorage>();
    storage->bytes.assign(bytes, 0);
    storage->columnMajor = columnMajor;
    return Microsoft::Xna::Framework::Graphics::EffectParameter("p", "", rows, columns, 0, parameterClass, type,
                                                                storage, 0, bytes);
}

// A compiled array of `count` elements of `stride` bytes each, elements included.
inline Microsoft::Xna::Framework::Graphics::EffectParameter CompiledArray(
    Microsoft::Xna::Framework::Graphics::EffectParameterClass parameterClass,
    Microsoft::Xna::Framework::Graphics::EffectParameterType type, int rows, int columns, int count,
    std::size_t stride, bool columnMajor = false)
{
    using Microsoft::Xna::Framework::Graphics::EffectParameter;
    auto storage = std::make_shared<EffectParameter::CompiledStorage>();
    storage->bytes.assign(stride * static_cast<std::size_t>(count), 0);
    storage->columnMajor = columnMajor;
    EffectParameter array("a", "", rows, columns, count, parameterClass, type, storage, 0, storage->bytes.size());
    for (int k = 0; k < count; ++k) {
        array.getElementsProperty().Add(
            EffectParameter("", "", rows, columns, 0, parameterClass, type, storage, stride * k, stride));
    }
    return array;
}

inline float FloatCell(const Microsoft::Xna::Framework::Graphics::EffectParameter& parameter, std::size_t byte)
{
    float value = 0;
    std::memcpy(&value, parameter.GetRawValueInternal() + byte, sizeof value);
    return value;
}

inline int IntCell(const Microsoft::Xna::Framework::Graphics::EffectParameter& parameter, std::size_t byte)
{
    int value = 0;
    std::memcpy(&value, parameter.GetRawValueInternal() + byte, sizeof value);
    return value;
}

}  // namespace VraTest
