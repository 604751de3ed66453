#include "engine/VertexLayout.h"

#include "framework/graphics/VertexElement.h"

#include <stdexcept>
#include <utility>

namespace VraEngine::Graphics {

using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;

namespace {

std::int32_t LayoutFormatSize(VertexElementFormat format)
{
    switch (format) {
    case VertexElementFormat::Vector2:
        return 8;
    case VertexElementFormat::Vector3:
        return 12;
    case VertexElementFormat::Vector4:
        return 16;
    case VertexElementFormat::Color:
    case VertexElementFormat::Byte4:
        return 4;
    default:
        return 0;
    }
}

bool AttributeAcceptsFormat(VertexAttribute attribute, VertexElementFormat format)
{
    switch (attribute) {
    case VertexAttribute::Position:
    case VertexAttribute::Normal:
    case VertexAttribute::Tangent:
        return format == VertexElementFormat::Vector3 || format == VertexElementFormat::Vector4;
    case VertexAttribute::Color:
        return format == VertexElementFormat::Vector4 || format == VertexElementFormat::Color;
    case VertexAttribute::TexCoord0:
    case VertexAttribute::TexCoord1:
        return format == VertexElementFormat::Vector2;
    case VertexAttribute::BlendIndices:
        return format == VertexElementFormat::Byte4;
    case VertexAttribute::BlendWeights:
        return format == VertexElementFormat::Vector4;
    default:
        return false;
    }
}

constexpr VertexLayoutElement PresetElement(VertexAttribute attribute, VertexElementFormat format)
{
    switch (attribute) {
    case VertexAttribute::Normal:
        return {attribute, format, VertexElementUsage::Normal, 0};
    case VertexAttribute::Tangent:
        return {attribute, format, VertexElementUsage::Tangent, 0};
    case VertexAttribute::Color:
        return {attribute, format, VertexElementUsage::Color, 0};
    case VertexAttribute::TexCoord0:
        return {attribute, format, VertexElementUsage::TextureCoordinate, 0};
    case VertexAttribute::TexCoord1:
        return {attribute, format, VertexElementUsage::TextureCoordinate, 1};
    case VertexAttribute::BlendIndices:
        return {attribute, format, VertexElementUsage::BlendIndices, 0};
    case VertexAttribute::BlendWeights:
        return {attribute, format, VertexElementUsage::BlendWeight, 0};
    default:
        return {attribute, format, VertexElementUsage::Position, 0};
    }
}

constexpr VertexLayoutElement kPresetPosition = PresetElement(VertexAttribute::Position, VertexElementFormat::Vector3);
constexpr VertexLayoutElement kPresetNormal = PresetElement(VertexAttribute::Normal, VertexElementFormat::Vector3);
constexpr VertexLayoutElement kPresetTangent = PresetElement(VertexAttribute::Tangent, VertexElementFormat::Vector4);
constexpr VertexLayoutElement kPresetColor = PresetElement(VertexAttribute::Color, VertexElementFormat::Color);
constexpr VertexLayoutElement kPresetTexCoord0 = PresetElement(VertexAttribute::TexCoord0, VertexElementFormat::Vector2);
constexpr VertexLayoutElement kPresetTexCoord1 = PresetElement(VertexAttribute::TexCoord1, VertexElementFormat::Vector2);
constexpr VertexLayoutElement kPresetWeights = PresetElement(VertexAttribute::BlendWeights, VertexElementFormat::Vector4);
constexpr VertexLayoutElement kPresetBones = PresetElement(VertexAttribute::BlendIndices, VertexElementFormat::Byte4);

}  // namespace

VertexLayout::VertexLayout(std::string name, std::vector<VertexLayoutElement> elements)
    : name_(std::move(name)), elements_(std::move(elements))
{
    std::vector<VertexElement> declarationElements;
    declarationElements.reserve(elements_.size());
    offsets_.reserve(elements_.size());
    for (const VertexLayoutElement& element : elements_) {
        const std::int32_t size = LayoutFormatSize(element.format);
        if (size == 0 || !AttributeAcceptsFormat(element.attribute, element.format)) {
            throw std::invalid_argument(
                "VertexLayout '" + name_ + "': format cannot carry " + ToString(element.attribute));
        }
        const AttributeMask bit = AttributeBit(element.attribute);
        if ((attributes_ & bit) != 0) {
            throw std::invalid_argument("VertexLayout '" + name_ + "': duplicate " + ToString(element.attribute));
        }
        attributes_ = static_cast<AttributeMask>(attributes_ | bit);
        offsets_.push_back(stride_);
        declarationElements.emplace_back(stride_, element.format, element.usage, element.usageIndex);
        stride_ += size;
    }
    if ((attributes_ & AttributeBit(VertexAttribute::Position)) == 0) {
        throw std::invalid_argument("VertexLayout '" + name_ + "': a Position element is required");
    }
    declaration_ = std::make_shared<const VertexDeclaration>(stride_, std::move(declarationElements));
}

VertexLayout MakeLayout(std::string name, std::vector<VertexLayoutElement> elements)
{
    return VertexLayout(std::move(name), std::move(elements));
}

const VertexLayout& VertexLayout::PositionColor()
{
    static const VertexLayout layout = MakeLayout("PositionColor", {kPresetPosition, kPresetColor});
    return layout;
}

const VertexLayout& VertexLayout::PositionTexture()
{
    static const VertexLayout layout = MakeLayout("PositionTexture", {kPresetPosition, kPresetTexCoord0});
    return layout;
}

const VertexLayout& VertexLayout::PositionColorTexture()
{
    static const VertexLayout layout =
        MakeLayout("PositionColorTexture", {kPresetPosition, kPresetColor, kPresetTexCoord0});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalTexture()
{
    static const VertexLayout layout =
        MakeLayout("PositionNormalTexture", {kPresetPosition, kPresetNormal, kPresetTexCoord0});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalColorTexture()
{
    static const VertexLayout layout = MakeLayout(
        "PositionNormalColorTexture", {kPresetPosition, kPresetNormal, kPresetColor, kPresetTexCoord0});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalDualTexture()
{
    static const VertexLayout layout = MakeLayout(
        "PositionNormalDualTexture", {kPresetPosition, kPresetNormal, kPresetTexCoord0, kPresetTexCoord1});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalTangentTexture()
{
    static const VertexLayout layout = MakeLayout(
        "PositionNormalTangentTexture", {kPresetPosition, kPresetNormal, kPresetTangent, kPresetTexCoord0});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalTextureSkinned()
{
    static const VertexLayout layout = MakeLayout("PositionNormalTextureSkinned",
        {kPresetPosition, kPresetNormal, kPresetTexCoord0, kPresetWeights, kPresetBones});
    return layout;
}

const VertexLayout& VertexLayout::PositionNormalTangentTextureSkinned()
{
    static const VertexLayout layout = MakeLayout("PositionNormalTangentTextureSkinned",
        {kPresetPosition, kPresetNormal, kPresetTangent, kPresetTexCoord0, kPresetWeights, kPresetBones});
    return layout;
}

}  // namespace VraEngine::Graphics
