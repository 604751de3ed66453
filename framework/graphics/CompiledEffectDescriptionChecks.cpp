#include "framework/graphics/CompiledEffectDescriptionChecks.h"

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/EffectParameterClass.h"
#include "runtime/ArgumentException.h"

#include <algorithm>
#include <vector>

namespace VRA::Internal::Graphics {

namespace {

using Microsoft::Xna::Framework::Graphics::EffectParameterClass;
using VRA::Internal::Renderers::CompiledEffectDescription;
using VRA::Internal::Renderers::CompiledEffectParameterDescription;
using VRA::Internal::Renderers::CompiledEffectTechniqueDescription;
using VRA::Internal::Renderers::CompiledEffectValueDescription;

constexpr std::uint64_t kReflectionByteLimit = 64ull * 1024 * 1024;
constexpr std::uint64_t kReflectionNodeLimit = 65536;
constexpr std::size_t kParameterCountLimit = 16384;
constexpr std::size_t kTechniqueCountLimit = 4096;
constexpr std::uint32_t kParameterDepthLimit = 32;
constexpr std::uint32_t kStructColumnLimit = 16777216;
constexpr std::uint32_t kElementCountLimit = 65536;

[[noreturn]] void throwEffectCode(const char* message)
{
    throw System::ArgumentException(message, "effectCode");
}

std::uint64_t storageBytesAtDepth(const CompiledEffectParameterDescription& parameter, std::uint32_t depth)
{
    if (depth >= kParameterDepthLimit) {
        throwEffectCode("The compiled effect parameter graph exceeds VRA's reflection limits.");
    }
    const std::uint64_t copies = std::max<std::uint64_t>(parameter.elements, 1);
    std::uint64_t one = 0;
    switch (static_cast<EffectParameterClass>(parameter.parameterClass)) {
    case EffectParameterClass::Struct:
        for (const CompiledEffectParameterDescription& member : parameter.members) {
            one += storageBytesAtDepth(member, depth + 1);
            if (one > kReflectionByteLimit) {
                throwEffectCode("The compiled effect structure storage exceeds VRA's safety limit.");
            }
        }
        if (one == 0) {
            return 0;
        }
        break;
    case EffectParameterClass::Object:
        one = 4;
        break;
    default:
        one = std::max<std::uint64_t>(parameter.rows, 1) * 16;
        break;
    }
    if (copies > kReflectionByteLimit / one) {
        throwEffectCode("The compiled effect parameter storage exceeds VRA's safety limit.");
    }
    return one * copies;
}

// Walks the description once with the two running budgets shared by every step.
class DescriptionBudget {
public:
    void checkCounts(const CompiledEffectDescription& description) const
    {
        const std::size_t techniques = description.techniques.size();
        if (description.parameters.size() > kParameterCountLimit || techniques < 1 ||
            techniques > kTechniqueCountLimit) {
            throwEffectCode("The compiled effect contains an invalid number of parameters or techniques.");
        }
    }

    void checkTopLevelParameter(const CompiledEffectParameterDescription& parameter)
    {
        checkParameterNode(parameter, 0);
        if (ReflectedParameterStorageBytes(parameter) != parameter.data.size()) {
            throwEffectCode("The compiled effect parameter storage does not match its reflected layout.");
        }
    }

    void checkTechnique(const CompiledEffectTechniqueDescription& technique)
    {
        if (nodes_ > kReflectionNodeLimit - 1 || technique.passes.empty() ||
            technique.name.size() > kReflectionByteLimit) {
            throwEffectCode("The compiled effect pass graph exceeds VRA's reflection limits.");
        }
        ++nodes_;
        checkAnnotations(technique.annotations);
        if (technique.passes.size() > kReflectionNodeLimit - nodes_) {
            throwEffectCode("The compiled effect contains too many reflected passes.");
        }
        nodes_ += technique.passes.size();
        for (const auto& pass : technique.passes) {
            if (pass.name.size() > kReflectionByteLimit) {
                throwEffectCode("The compiled effect contains oversized pass metadata.");
            }
            checkAnnotations(pass.annotations);
        }
    }

private:
    void checkParameterNode(const CompiledEffectParameterDescription& parameter, std::uint32_t depth)
    {
        if (depth >= kParameterDepthLimit || nodes_ > kReflectionNodeLimit - 1) {
            throwEffectCode("The compiled effect parameter graph exceeds VRA's reflection limits.");
        }
        ++nodes_;
        checkValue(parameter);
        checkAnnotations(parameter.annotations);
        for (const CompiledEffectParameterDescription& member : parameter.members) {
            checkParameterNode(member, depth + 1);
        }
    }

    void checkAnnotations(const std::vector<CompiledEffectValueDescription>& annotations)
    {
        if (annotations.size() > kReflectionNodeLimit - nodes_) {
            throwEffectCode("The compiled effect contains too many reflected annotations.");
        }
        nodes_ += annotations.size();
        for (const CompiledEffectValueDescription& annotation : annotations) {
            checkValue(annotation);
        }
    }

    void checkValue(const CompiledEffectValueDescription& value)
    {
        const bool isStruct = static_cast<EffectParameterClass>(value.parameterClass) == EffectParameterClass::Struct;
        const bool shapeFits = isStruct ? value.rows <= 1 && value.columns <= kStructColumnLimit
                                        : value.rows <= 4 && value.columns <= 4;
        const bool textFits = value.name.size() <= kReflectionByteLimit &&
                              value.semantic.size() <= kReflectionByteLimit &&
                              value.stringValue.size() <= kReflectionByteLimit;
        if (!shapeFits || value.elements > kElementCountLimit || value.data.size() > kReflectionByteLimit - bytes_ ||
            !textFits) {
            throwEffectCode("The compiled effect contains invalid or oversized reflection metadata.");
        }
        bytes_ += value.data.size();
    }

    std::uint64_t nodes_ = 0;
    std::uint64_t bytes_ = 0;
};

}  // namespace

std::uint64_t ReflectedParameterStorageBytes(const CompiledEffectParameterDescription& parameter)
{
    return storageBytesAtDepth(parameter, 0);
}

void ValidateCompiledEffectDescription(const CompiledEffectDescription& description)
{
    DescriptionBudget budget;
    budget.checkCounts(description);
    for (const CompiledEffectParameterDescription& parameter : description.parameters) {
        budget.checkTopLevelParameter(parameter);
    }
    for (const CompiledEffectTechniqueDescription& technique : description.techniques) {
        budget.checkTechnique(technique);
    }
}

}  // namespace VRA::Internal::Graphics
