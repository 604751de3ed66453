#include "framework/graphics/EffectAnnotation.h"

#include "framework/graphics/EffectValueCells.h"
#include "runtime/InvalidCastException.h"

#include <cmath>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

int annotationCellBits(float cell)
{
    int bits = 0;
    std::memcpy(&bits, &cell, sizeof bits);
    return bits;
}

}  // namespace

EffectAnnotation::EffectAnnotation(std::string name, std::string semantic, int rowCount, int columnCount,
                                   EffectParameterClass parameterClass, EffectParameterType parameterType,
                                   std::vector<float> values, std::string stringValue)
    : name_(std::move(name)),
      semantic_(std::move(semantic)),
      rowCount_(rowCount),
      columnCount_(columnCount),
      parameterClass_(parameterClass),
      parameterType_(parameterType),
      values_(std::move(values)),
      stringValue_(std::move(stringValue))
{
}

void EffectAnnotation::requireScalar() const
{
    if (parameterClass_ != EffectParameterClass::Scalar) {
        throw System::InvalidCastException();
    }
}

float EffectAnnotation::firstValueAsFloat() const
{
    if (values_.empty()) {
        return 0.0f;
    }
    if (parameterType_ == EffectParameterType::Single) {
        return values_.front();
    }
    return static_cast<float>(annotationCellBits(values_.front()));
}

int EffectAnnotation::firstValueAsInt() const
{
    if (values_.empty()) {
        return 0;
    }
    if (parameterType_ == EffectParameterType::Single) {
        return VRA::Internal::Graphics::EffectFloatToIntCell(values_.front());
    }
    return annotationCellBits(values_.front());
}

bool EffectAnnotation::GetValueBoolean() const
{
    requireScalar();
    if (values_.empty()) {
        return false;
    }
    if (parameterType_ == EffectParameterType::Single) {
        // A NaN compares unequal to 0, so it counts as true.
        return values_.front() != 0.0f;
    }
    return annotationCellBits(values_.front()) != 0;
}

int EffectAnnotation::GetValueInt32() const
{
    requireScalar();
    return firstValueAsInt();
}

float EffectAnnotation::GetValueSingle() const
{
    requireScalar();
    return firstValueAsFloat();
}

std::string EffectAnnotation::GetValueString() const
{
    if (parameterType_ != EffectParameterType::String) {
        throw System::InvalidCastException();
    }
    return stringValue_;
}

void EffectAnnotation::readVector(float* out, int count) const
{
    if (parameterClass_ == EffectParameterClass::Scalar) {
        const float value = firstValueAsFloat();
        for (int i = 0; i < count; ++i) {
            out[i] = value;
        }
        return;
    }
    if (parameterClass_ != EffectParameterClass::Vector || rowCount_ != 1 || columnCount_ != count) {
        throw System::InvalidCastException();
    }
    const bool held = values_.size() >= static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        out[i] = held ? values_[static_cast<std::size_t>(i)] : 0.0f;
    }
}

Vector2 EffectAnnotation::GetValueVector2() const
{
    float v[2];
    readVector(v, 2);
    return Vector2(v[0], v[1]);
}

Vector3 EffectAnnotation::GetValueVector3() const
{
    float v[3];
    readVector(v, 3);
    return Vector3(v[0], v[1], v[2]);
}

Vector4 EffectAnnotation::GetValueVector4() const
{
    float v[4];
    readVector(v, 4);
    return Vector4(v[0], v[1], v[2], v[3]);
}

Matrix EffectAnnotation::GetValueMatrix() const
{
    if (parameterClass_ == EffectParameterClass::Scalar) {
        std::array<float, 16> all{};
        all.fill(firstValueAsFloat());
        return VRA::Internal::Graphics::MatrixFromRowOrder(all);
    }
    if (parameterClass_ != EffectParameterClass::Matrix) {
        throw System::InvalidCastException();
    }
    if (values_.size() < 16) {
        return Matrix::getIdentityProperty();
    }
    // The cells hold the matrix column by column.
    std::array<float, 16> rows{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            rows[static_cast<std::size_t>(row * 4 + column)] = values_[static_cast<std::size_t>(column * 4 + row)];
        }
    }
    return VRA::Internal::Graphics::MatrixFromRowOrder(rows);
}

}  // namespace Microsoft::Xna::Framework::Graphics
