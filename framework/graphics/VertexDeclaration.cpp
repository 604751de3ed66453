#include "framework/graphics/VertexDeclaration.h"

#include "framework/graphics/ProfileDiagnostic.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

constexpr int MaxProfileStride = 255;
constexpr std::size_t MaxProfileElements = 16;
constexpr std::uint32_t UsageCount = 13;
constexpr std::uint32_t UsageIndexCount = 16;
constexpr std::size_t NoOwner = static_cast<std::size_t>(-1);

std::string UsageName(VertexElementUsage usage)
{
    static constexpr std::array<const char*, UsageCount> names = {"Position", "Color", "TextureCoordinate", "Normal",
        "Binormal", "Tangent", "BlendIndices", "BlendWeight", "Depth", "Fog", "PointSize", "Sample",
        "TessellateFactor"};
    const auto index = static_cast<std::uint32_t>(usage);
    return index < names.size() ? names[index] : std::to_string(static_cast<std::int32_t>(usage));
}

std::string ElementName(const VertexElement& element)
{
    return UsageName(element.Usage) + std::to_string(element.UsageIndex);
}

// Offset + size in 64 bits, so no element end can overflow.
std::int64_t ElementEnd(const VertexElement& element)
{
    return static_cast<std::int64_t>(element.Offset) + VertexElementFormatSize(element.Format);
}

int DerivedStride(const std::vector<VertexElement>& elements)
{
    std::int64_t stride = 0;
    for (const VertexElement& element : elements) {
        const std::int64_t end = ElementEnd(element);
        if (end <= INT32_MAX) {
            stride = std::max(stride, end);
        }
    }
    return static_cast<int>(stride);
}

[[noreturn]] void ThrowInvalid(const std::string& detail)
{
    throw System::ArgumentException("Invalid VertexDeclaration. " + detail);
}

void Validate(int stride, const std::vector<VertexElement>& elements)
{
    if (stride < 1) {
        throw System::ArgumentOutOfRangeException("vertexStride");
    }
    if (stride % 4 != 0) {
        ThrowInvalid("Vertex stride and VertexElement.Offset must be multiples of four.");
    }
    // One owner per 4-byte word: offsets and sizes are multiples of four.
    std::vector<std::size_t> owners(static_cast<std::size_t>(stride) / 4, NoOwner);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const VertexElement& element = elements[i];
        if (static_cast<std::uint32_t>(element.Usage) >= UsageCount) {
            ThrowInvalid("Usage " + UsageName(element.Usage) + " is out of range.");
        }
        if (element.Offset < 0 || ElementEnd(element) > stride) {
            ThrowInvalid("Element " + ElementName(element) + " does not fit within the specified vertex stride.");
        }
        if (element.Offset % 4 != 0) {
            ThrowInvalid("Vertex stride and VertexElement.Offset must be multiples of four.");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (elements[j].Usage == element.Usage && elements[j].UsageIndex == element.UsageIndex) {
                ThrowInvalid("Duplicate element " + ElementName(element) + ".");
            }
        }
        const auto firstWord = static_cast<std::size_t>(element.Offset) / 4;
        const auto lastWord = static_cast<std::size_t>(ElementEnd(element)) / 4;
        for (std::size_t word = firstWord; word < lastWord; ++word) {
            if (owners[word] != NoOwner) {
                ThrowInvalid("Elements " + ElementName(elements[owners[word]]) + " and " + ElementName(element)
                    + " are overlapping.");
            }
            owners[word] = i;
        }
    }
}

std::vector<VertexElement> RequireElements(std::vector<VertexElement> elements)
{
    if (elements.empty()) {
        throw System::ArgumentNullException("elements", "This method does not accept null for this parameter.");
    }
    return elements;
}

std::string ProfileFormatText(VertexElementFormat format)
{
    switch (format) {
    case VertexElementFormat::HalfVector2:
        return "HalfVector2";
    case VertexElementFormat::HalfVector4:
        return "HalfVector4";
    default:
        return std::to_string(static_cast<std::int32_t>(format));
    }
}

}  // namespace

VertexDeclaration::VertexDeclaration(std::initializer_list<VertexElement> elements)
    : VertexDeclaration(std::vector<VertexElement>(elements))
{
}

VertexDeclaration::VertexDeclaration(std::vector<VertexElement> elements)
    : GraphicsResource(nullptr), elements_(RequireElements(std::move(elements)))
{
    vertexStride_ = DerivedStride(elements_);
    Validate(vertexStride_, elements_);
}

VertexDeclaration::VertexDeclaration(int vertexStride, std::initializer_list<VertexElement> elements)
    : VertexDeclaration(vertexStride, std::vector<VertexElement>(elements))
{
}

VertexDeclaration::VertexDeclaration(int vertexStride, std::vector<VertexElement> elements)
    : GraphicsResource(nullptr), vertexStride_(vertexStride), elements_(RequireElements(std::move(elements)))
{
    Validate(vertexStride_, elements_);
}

VertexDeclaration::VertexDeclaration() : GraphicsResource(nullptr), vertexStride_(0) {}

VertexDeclaration VertexDeclaration::CreateEmptyInternal()
{
    return VertexDeclaration();
}

VertexDeclaration::VertexDeclaration(const VertexDeclaration& other)
    : GraphicsResource(other), vertexStride_(other.vertexStride_), elements_(other.elements_)
{
    ShareResourceIdentityWith(other);
}

VertexDeclaration& VertexDeclaration::operator=(const VertexDeclaration& other)
{
    if (this == &other) {
        return *this;
    }
    GraphicsResource::operator=(other);
    vertexStride_ = other.vertexStride_;
    elements_ = other.elements_;
    ShareResourceIdentityWith(other);
    return *this;
}

void VertexDeclaration::ValidateForProfile(GraphicsProfile profile) const
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException("VertexDeclaration");
    }
    if (vertexStride_ > MaxProfileStride) {
        throw System::NotSupportedException(
            VRA::Internal::Graphics::ProfileDiagnostic(profile, "supports a maximum vertex stride of 255."));
    }
    if (elements_.size() > MaxProfileElements) {
        throw System::NotSupportedException(VRA::Internal::Graphics::ProfileDiagnostic(
            profile, "supports a maximum of 16 simultaneous vertex elements."));
    }
    const auto largestFormat = static_cast<std::uint32_t>(
        profile == GraphicsProfile::HiDef ? VertexElementFormat::HalfVector4 : VertexElementFormat::NormalizedShort4);
    for (const VertexElement& element : elements_) {
        if (static_cast<std::uint32_t>(element.Format) > largestFormat) {
            throw System::NotSupportedException(VRA::Internal::Graphics::ProfileDiagnostic(
                profile, "does not support VertexElement format " + ProfileFormatText(element.Format) + "."));
        }
        if (static_cast<std::uint32_t>(element.UsageIndex) >= UsageIndexCount) {
            ThrowInvalid("Usage " + ElementName(element) + " is out of range.");
        }
    }
}

void VertexDeclaration::BindToDevice(GraphicsDevice& device)
{
    BindSharedResourceIdentityToDevice(&device);
}

const std::string& VertexDeclaration::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.VertexDeclaration";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
