#include "framework/graphics/EffectParameter.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RenderTargetBinding.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/EffectValueCells.h"
#include "runtime/InvalidCastException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool isNumericCellType(EffectParameterType type)
{
    return type == EffectParameterType::Bool || type == EffectParameterType::Int32 ||
           type == EffectParameterType::Single;
}

}  // namespace

EffectParameter::EffectParameter(std::string name, std::string semantic, int rowCount, int columnCount,
                                 EffectParameterClass parameterClass, EffectParameterType parameterType)
    : name_(std::move(name)),
      semantic_(std::move(semantic)),
      rowCount_(rowCount),
      columnCount_(columnCount),
      parameterClass_(parameterClass),
      parameterType_(parameterType)
{
}

EffectParameter::EffectParameter(std::string name, std::string semantic, int rowCount, int columnCount,
                                 int elementCount, EffectParameterClass parameterClass,
                                 EffectParameterType parameterType, std::shared_ptr<CompiledStorage> storage,
                                 unsigned long long storageOffset, unsigned long long storageSize)
    : name_(std::move(name)),
      semantic_(std::move(semantic)),
      rowCount_(rowCount),
      columnCount_(columnCount),
      parameterClass_(parameterClass),
      parameterType_(parameterType),
      elementCount_(static_cast<unsigned>(elementCount)),
      compiledStorage_(std::move(storage)),
      storageOffset_(storageOffset),
      storageSize_(storageSize)
{
}

EffectParameter::EffectParameter(EffectParameter&&) noexcept = default;
EffectParameter& EffectParameter::operator=(EffectParameter&&) noexcept = default;
EffectParameter::~EffectParameter() = default;

void EffectParameter::setStrictShapeInternal(bool strict)
{
    strictShape_ = strict;
    if (!strict || IsCompiledInternal()) {
        return;
    }
    const std::size_t cells = parameterClass_ == EffectParameterClass::Matrix
                                  ? 16
                                  : static_cast<std::size_t>(std::max(rowCount_, 1)) *
                                        static_cast<std::size_t>(std::max(columnCount_, 1));
    if (parameterType_ == EffectParameterType::Single) {
        floatValues_.assign(cells, 0.0f);
    } else if (parameterType_ == EffectParameterType::Bool || parameterType_ == EffectParameterType::Int32) {
        intValues_.assign(cells, 0);
    }
}

const std::uint8_t* EffectParameter::GetRawValueInternal() const
{
    if (!compiledStorage_ || storageOffset_ > compiledStorage_->bytes.size()) {
        return nullptr;
    }
    return compiledStorage_->bytes.data() + storageOffset_;
}

std::uint64_t EffectParameter::GetRawValueSizeInternal() const
{
    return compiledStorage_ ? storageSize_ : 0;
}

Texture* EffectParameter::GetTextureInternal() const
{
    return compiledStorage_ ? compiledStorage_->texture : texture_;
}

std::uint32_t EffectParameter::GetRuntimeIndexInternal() const
{
    return compiledStorage_ ? compiledStorage_->runtimeIndex : 0;
}

bool EffectParameter::IsDirtyInternal() const
{
    return compiledStorage_ && compiledStorage_->dirty;
}

void EffectParameter::MarkCleanInternal()
{
    if (compiledStorage_) {
        compiledStorage_->dirty = false;
    }
}

void EffectParameter::CopyMutableValueFromInternal(const EffectParameter& other)
{
    if (!compiledStorage_ || !other.compiledStorage_ || compiledStorage_ == other.compiledStorage_) {
        return;
    }
    CompiledStorage& to = *compiledStorage_;
    const CompiledStorage& from = *other.compiledStorage_;
    const std::size_t length = std::min(to.bytes.size(), from.bytes.size());
    if (length > 0) {
        std::memcpy(to.bytes.data(), from.bytes.data(), length);
    }
    to.stringValue = from.stringValue;
    to.texture = from.texture;
    to.dirty = true;
}

void EffectParameter::StoreTextureInternal(Texture* texture)
{
    texture_ = texture;
    texture2D_ = dynamic_cast<Texture2D*>(texture);
    texture3D_ = texture ? texture->AsTexture3DEXT() : nullptr;
    textureCube_ = texture ? texture->AsTextureCubeEXT() : nullptr;
}

void EffectParameter::CopyTextureFromInternal(const EffectParameter& other)
{
    Texture* texture = other.GetTextureInternal();
    if (compiledStorage_) {
        compiledStorage_->texture = texture;
        compiledStorage_->dirty = true;
        return;
    }
    StoreTextureInternal(texture);
}

EffectParameter EffectParameter::CloneHeldInternal() const
{
    EffectParameter copy(name_, semantic_, rowCount_, columnCount_, parameterClass_, parameterType_);
    copy.elementCount_ = elementCount_;
    copy.strictShape_ = strictShape_;
    copy.floatValues_ = floatValues_;
    copy.intValues_ = intValues_;
    copy.stringValue_ = stringValue_;
    copy.StoreTextureInternal(texture_);
    for (const EffectParameter* element : elements_) {
        copy.elements_.Add(element->CloneHeldInternal());
    }
    for (const EffectParameter* member : structureMembers_) {
        copy.structureMembers_.Add(member->CloneHeldInternal());
    }
    for (const EffectAnnotation& annotation : annotations_) {
        copy.annotations_.Add(annotation);
    }
    return copy;
}

void EffectParameter::MarkStorageColumnMajorInternal()
{
    if (compiledStorage_) {
        compiledStorage_->columnMajor = true;
    }
}

void EffectParameter::RequireTextureValueUsable(Texture* texture) const
{
    if (texture == nullptr) {
        return;
    }
    if (texture->getIsDisposedProperty()) {
        throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(texture->GetTypeName()));
    }
    const GraphicsDevice* device = texture->getGraphicsDeviceProperty();
    if (device == nullptr) {
        return;
    }
    for (const RenderTargetBinding& binding : device->GetRenderTargets()) {
        if (binding.getRenderTargetProperty() == texture) {
            throw System::InvalidOperationException(
                "The render target must not be set on the device when it is used as a texture.");
        }
    }
}

// ---- Cells

int EffectParameter::matrixRegisterCount() const
{
    const bool columnMajor = compiledStorage_ && compiledStorage_->columnMajor;
    return columnMajor ? columnCount_ : rowCount_;
}

int EffectParameter::matrixComponentCount() const
{
    const bool columnMajor = compiledStorage_ && compiledStorage_->columnMajor;
    return columnMajor ? rowCount_ : columnCount_;
}

unsigned long long EffectParameter::flatValueCellOffset(std::size_t index) const
{
    unsigned long long registerIndex = 0;
    unsigned long long component = 0;
    if (parameterClass_ == EffectParameterClass::Matrix) {
        const auto registers = static_cast<unsigned long long>(std::max(matrixRegisterCount(), 1));
        const int components = matrixComponentCount();
        if (components >= 1) {
            const auto perMatrix = registers * static_cast<unsigned long long>(components);
            registerIndex = index % registers + registers * (index / perMatrix);
            component = (index / registers) % static_cast<unsigned long long>(components);
        } else {
            registerIndex = index / registers;
            component = index % registers;
        }
    } else {
        const auto columns = static_cast<unsigned long long>(std::max(columnCount_, 1));
        registerIndex = index / columns;
        component = index % columns;
    }
    return 16 * registerIndex + 4 * component;
}

bool EffectParameter::cellFits(unsigned long long byteOffset) const
{
    return byteOffset + 4 <= storageSize_;
}

void EffectParameter::writeCellAsFloat(unsigned long long byteOffset, float value)
{
    std::vector<std::uint8_t>& bytes = compiledStorage_->bytes;
    const unsigned long long at = storageOffset_ + byteOffset;
    if (at + 4 <= bytes.size()) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
}

void EffectParameter::writeCellAsInt(unsigned long long byteOffset, int value)
{
    std::vector<std::uint8_t>& bytes = compiledStorage_->bytes;
    const unsigned long long at = storageOffset_ + byteOffset;
    if (at + 4 <= bytes.size()) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
}

void EffectParameter::requireNumericCells() const
{
    if (!isNumericCellType(parameterType_)) {
        throw System::InvalidCastException();
    }
}

int EffectParameter::ReadCompiledNumericCellAsInt(unsigned long long byteOffset) const
{
    requireNumericCells();
    const std::vector<std::uint8_t>& bytes = compiledStorage_->bytes;
    const unsigned long long at = storageOffset_ + byteOffset;
    if (at + 4 > bytes.size()) {
        return 0;
    }
    if (parameterType_ == EffectParameterType::Single) {
        float value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return VRA::Internal::Graphics::EffectFloatToIntCell(value);
    }
    int value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

float EffectParameter::ReadCompiledNumericCellAsFloat(unsigned long long byteOffset) const
{
    requireNumericCells();
    const std::vector<std::uint8_t>& bytes = compiledStorage_->bytes;
    const unsigned long long at = storageOffset_ + byteOffset;
    if (at + 4 > bytes.size()) {
        return 0.0f;
    }
    if (parameterType_ == EffectParameterType::Single) {
        float value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
    int value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return static_cast<float>(value);
}

bool EffectParameter::readCellAsBool(unsigned long long byteOffset) const
{
    if (parameterType_ == EffectParameterType::Single) {
        // A NaN compares unequal to 0, so it reads as true.
        return ReadCompiledNumericCellAsFloat(byteOffset) != 0.0f;
    }
    return ReadCompiledNumericCellAsInt(byteOffset) != 0;
}

void EffectParameter::SetCompiledScalarValue(float floatValue, int intValue, bool useIntValue)
{
    if (isArray()) {
        throw System::InvalidCastException();
    }
    int registers = 0;
    int components = 0;
    switch (parameterClass_) {
    case EffectParameterClass::Scalar:
        registers = 1;
        components = 1;
        break;
    case EffectParameterClass::Vector:
        if (rowCount_ != 1 || columnCount_ < 2 || columnCount_ > 4) {
            throw System::InvalidCastException();
        }
        registers = 1;
        components = columnCount_;
        break;
    case EffectParameterClass::Matrix:
        if (rowCount_ < 1 || rowCount_ > 4 || columnCount_ < 1 || columnCount_ > 4) {
            throw System::InvalidCastException();
        }
        registers = matrixRegisterCount();
        components = matrixComponentCount();
        break;
    default:
        throw System::InvalidCastException();
    }
    requireNumericCells();
    const bool floatCells = parameterType_ == EffectParameterType::Single;
    const int cellInt = useIntValue ? intValue : VRA::Internal::Graphics::EffectFloatToIntCell(floatValue);
    const std::size_t byteCount = compiledStorage_->bytes.size();
    bool wrote = false;
    for (int r = 0; r < registers; ++r) {
        for (int c = 0; c < components; ++c) {
            const auto cell = static_cast<unsigned long long>(16 * r + 4 * c);
            if (!cellFits(cell) || storageOffset_ + cell + 4 > byteCount) {
                continue;
            }
            if (floatCells) {
                writeCellAsFloat(cell, floatValue);
            } else {
                writeCellAsInt(cell, cellInt);
            }
            wrote = true;
        }
    }
    if (wrote) {
        compiledStorage_->dirty = true;
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
