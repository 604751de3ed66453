#include "framework/renderers/opengl/vrashader_effect/EffectDescriptionBuilder.h"

#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

// Annotations, structure members and passes together.
constexpr std::uint64_t describedItemLimit = 0x10000;
constexpr std::uint64_t valueBytesLimit = 0x4000000;
constexpr std::uint64_t storedValuesLimit = 0x1000000;
constexpr unsigned memberDepthLimit = 32;

class DescriptionBuilder {
public:
    explicit DescriptionBuilder(const VRASHADER_effect& effect) : effect_(effect) {}

    CompiledEffectDescription Build()
    {
        CompiledEffectDescription description;
        description.parameters.reserve(static_cast<unsigned>(effect_.param_count));
        for (unsigned i = 0; i < static_cast<unsigned>(effect_.param_count); ++i) {
            const VRASHADER_effectParam& parameter = effect_.params[i];
            if (!IsNativeHiddenType(static_cast<unsigned>(parameter.value.type.parameter_type))) {
                description.parameters.push_back(DescribeParameter(parameter, i));
            }
        }
        description.techniques.reserve(static_cast<unsigned>(effect_.technique_count));
        for (unsigned i = 0; i < static_cast<unsigned>(effect_.technique_count); ++i) {
            description.techniques.push_back(DescribeTechnique(effect_.techniques[i]));
        }
        return description;
    }

private:
    CompiledEffectParameterDescription DescribeParameter(const VRASHADER_effectParam& parameter, unsigned index)
    {
        CompiledEffectParameterDescription described;
        static_cast<CompiledEffectValueDescription&>(described) = DescribeValue(parameter.value);
        described.nativeIndex = index;
        described.annotations = DescribeAnnotations(parameter.annotations, parameter.annotation_count);
        const VRASHADER_symbolTypeInfo& type = parameter.value.type;
        if (type.member_count != 0 && type.members == nullptr) {
            throw std::runtime_error("Compiled effect: top-level structure member storage is missing.");
        }
        for (unsigned i = 0; i < type.member_count; ++i) {
            described.members.push_back(DescribeMember(type.members[i], 0));
        }
        return described;
    }

    CompiledEffectTechniqueDescription DescribeTechnique(const VRASHADER_effectTechnique& technique)
    {
        CompiledEffectTechniqueDescription described;
        described.name = TextOrEmpty(technique.name);
        described.annotations = DescribeAnnotations(technique.annotations, technique.annotation_count);
        if (items_ + technique.pass_count > describedItemLimit ||
            (technique.pass_count != 0 && technique.passes == nullptr)) {
            throw std::runtime_error("Compiled effect: pass table is invalid or exceeds the safety limit.");
        }
        items_ += technique.pass_count;
        described.passes.reserve(technique.pass_count);
        for (unsigned i = 0; i < technique.pass_count; ++i) {
            const VRASHADER_effectPass& pass = technique.passes[i];
            described.passes.push_back(
                {TextOrEmpty(pass.name), DescribeAnnotations(pass.annotations, pass.annotation_count)});
        }
        if (described.passes.empty()) {
            throw std::runtime_error("Compiled effect: technique '" + described.name + "' declares no passes.");
        }
        return described;
    }

    CompiledEffectValueDescription DescribeValue(const VRASHADER_effectValue& value)
    {
        CompiledEffectValueDescription described;
        described.name = TextOrEmpty(value.name);
        described.semantic = TextOrEmpty(value.semantic);
        described.rows = value.type.rows;
        described.columns = value.type.columns;
        described.elements = value.type.elements;
        described.parameterClass = ToParameterClass(static_cast<unsigned>(value.type.parameter_class));
        described.parameterType = ToParameterType(static_cast<unsigned>(value.type.parameter_type));

        const std::uint64_t count = value.value_count;
        if (count > storedValuesLimit) {
            throw std::runtime_error("Compiled effect: reflected value exceeds the safety limit.");
        }
        if (4 * count > valueBytesLimit - valueBytes_) {
            throw std::runtime_error("Compiled effect: aggregate reflected values exceed the safety limit.");
        }
        valueBytes_ += 4 * count;
        if (count == 0) {
            return described;
        }
        if (value.values == nullptr) {
            throw std::runtime_error("Compiled effect: reflected value storage is missing.");
        }
        const auto* bytes = static_cast<const std::uint8_t*>(value.values);
        described.data.assign(bytes, bytes + 4 * count);
        if (described.parameterType == NativeStringType) {
            described.stringValue = StringObjectText(value.valuesI[0]);
        }
        return described;
    }

    std::string StringObjectText(std::int32_t objectIndex) const
    {
        if (objectIndex < 0 || objectIndex >= effect_.object_count) {
            throw std::runtime_error("Compiled effect: a string parameter references an invalid object table index.");
        }
        return TextOrEmpty(effect_.objects[objectIndex].string.string);
    }

    std::vector<CompiledEffectValueDescription> DescribeAnnotations(const VRASHADER_effectAnnotation* annotations,
                                                                    unsigned count)
    {
        if (count > describedItemLimit - items_) {
            throw std::runtime_error("Compiled effect: annotation count exceeds the safety limit.");
        }
        if (count != 0 && annotations == nullptr) {
            throw std::runtime_error("Compiled effect: annotation storage is missing.");
        }
        items_ += count;
        std::vector<CompiledEffectValueDescription> described;
        described.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            described.push_back(DescribeValue(annotations[i]));
        }
        return described;
    }

    CompiledEffectParameterDescription DescribeMember(const VRASHADER_symbolStructMember& member, unsigned depth)
    {
        if (depth == memberDepthLimit) {
            throw std::runtime_error("Compiled effect: structure nesting exceeds the safety limit.");
        }
        if (items_ >= describedItemLimit) {
            throw std::runtime_error("Compiled effect: structure member count exceeds the safety limit.");
        }
        ++items_;
        const VRASHADER_symbolTypeInfo& type = member.info;
        CompiledEffectParameterDescription described;
        described.name = TextOrEmpty(member.name);
        described.rows = type.rows;
        described.columns = type.columns;
        described.elements = type.elements;
        described.parameterClass = ToParameterClass(static_cast<unsigned>(type.parameter_class));
        described.parameterType = ToParameterType(static_cast<unsigned>(type.parameter_type));
        if (type.member_count != 0 && type.members == nullptr) {
            throw std::runtime_error("Compiled effect: structure member storage is missing.");
        }
        // No reserve: a member count is only trusted as far as the item budget admits it.
        for (unsigned i = 0; i < type.member_count; ++i) {
            described.members.push_back(DescribeMember(type.members[i], depth + 1));
        }
        return described;
    }

    const VRASHADER_effect& effect_;
    std::uint64_t items_ = 0;
    std::uint64_t valueBytes_ = 0;
};

}  // namespace

CompiledEffectDescription BuildDescription(const VRASHADER_effect* effect)
{
    return DescriptionBuilder(*effect).Build();
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
