#include "framework/graphics/EffectParameter.h"

#include "framework/graphics/EffectValueCells.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/Texture2D.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidCastException.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Graphics::EffectFloatToIntCell;
using VRA::Internal::Graphics::MatrixElementsInRowOrder;
using VRA::Internal::Graphics::MatrixFromRowOrder;

// m[row][column] of a matrix, rows and columns from 0.
float& accessorMatrixCell(std::array<float, 16>& rows, int row, int column)
{
    return rows[static_cast<std::size_t>(row * 4 + column)];
}

// The four elements of a matrix, in the order they are stored when held:
// column by column.
void appendColumnOrder(std::vector<float>& out, const Matrix& matrix)
{
    std::array<float, 16> rows = MatrixElementsInRowOrder(matrix);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            out.push_back(accessorMatrixCell(rows, row, column));
        }
    }
}

Matrix matrixFromColumnOrder(const float* cells)
{
    std::array<float, 16> rows{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            accessorMatrixCell(rows, row, column) = cells[column * 4 + row];
        }
    }
    return MatrixFromRowOrder(rows);
}

Matrix transposeOf(const Matrix& matrix)
{
    std::array<float, 16> rows = MatrixElementsInRowOrder(matrix);
    std::array<float, 16> flipped{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            accessorMatrixCell(flipped, column, row) = accessorMatrixCell(rows, row, column);
        }
    }
    return MatrixFromRowOrder(flipped);
}

// Column form puts m[c][r] into cell (register r, component c); row form m[r][c].
void writeCompiledMatrix(std::vector<std::uint8_t>& bytes, unsigned long long offset, unsigned long long size,
                         int registers, int components, const Matrix& matrix, bool rowForm)
{
    std::array<float, 16> m = MatrixElementsInRowOrder(matrix);
    const int registerLimit = std::clamp(registers, 0, 4);
    const int componentLimit = std::min(components, 4);
    for (int r = 0; r < registerLimit; ++r) {
        for (int c = 0; c < componentLimit; ++c) {
            const auto cellEnd = static_cast<unsigned long long>(16 * r + 4 * c + 4);
            if (cellEnd > size || offset + cellEnd > bytes.size()) {
                continue;
            }
            const float value = rowForm ? accessorMatrixCell(m, r, c) : accessorMatrixCell(m, c, r);
            std::memcpy(bytes.data() + offset + cellEnd - 4, &value, sizeof value);
        }
    }
}

Matrix readCompiledMatrix(const std::vector<std::uint8_t>& bytes, unsigned long long offset, unsigned long long size,
                          int registers, int components, bool rowForm, bool startFromZero)
{
    std::array<float, 16> m = MatrixElementsInRowOrder(startFromZero ? Matrix() : Matrix::getIdentityProperty());
    const int registerLimit = std::clamp(registers, 0, 4);
    if (components <= 0) {
        return MatrixFromRowOrder(m);
    }
    const int componentLimit = std::min(components, 4);
    for (int r = 0; r < registerLimit; ++r) {
        for (int c = 0; c < componentLimit; ++c) {
            const auto cellEnd = static_cast<unsigned long long>(16 * r + 4 * c + 4);
            if (cellEnd > size) {
                continue;
            }
            float value = 0.0f;
            if (offset + cellEnd <= bytes.size()) {
                std::memcpy(&value, bytes.data() + offset + cellEnd - 4, sizeof value);
            }
            (rowForm ? accessorMatrixCell(m, r, c) : accessorMatrixCell(m, c, r)) = value;
        }
    }
    return MatrixFromRowOrder(m);
}

const char* objectKindName(EffectParameterType type)
{
    switch (type) {
    case EffectParameterType::String:
        return "String";
    case EffectParameterType::Texture:
        return "Texture";
    case EffectParameterType::Texture1D:
        return "Texture1D";
    case EffectParameterType::Texture2D:
        return "Texture2D";
    case EffectParameterType::Texture3D:
        return "Texture3D";
    case EffectParameterType::TextureCube:
        return "TextureCube";
    default:
        return "an object";
    }
}

bool namesFlatArrayGetter(const std::string& operation)
{
    static const char* const getters[] = {"GetValueSingleArray",     "GetValueBooleanArray", "GetValueInt32Array",
                                          "GetValueQuaternionArray", "GetValueVector2Array", "GetValueVector3Array",
                                          "GetValueVector4Array"};
    return std::find(std::begin(getters), std::end(getters), operation) != std::end(getters);
}

void requirePositiveCount(int count)
{
    if (count <= 0) {
        throw System::ArgumentOutOfRangeException();
    }
}

Vector2 vectorFrom(const float* v, Vector2*) { return Vector2(v[0], v[1]); }
Vector3 vectorFrom(const float* v, Vector3*) { return Vector3(v[0], v[1], v[2]); }
Vector4 vectorFrom(const float* v, Vector4*) { return Vector4(v[0], v[1], v[2], v[3]); }
Quaternion vectorFrom(const float* v, Quaternion*) { return Quaternion(v[0], v[1], v[2], v[3]); }

void componentsOf(const Vector2& v, float* out)
{
    out[0] = v.X;
    out[1] = v.Y;
}
void componentsOf(const Vector3& v, float* out)
{
    out[0] = v.X;
    out[1] = v.Y;
    out[2] = v.Z;
}
void componentsOf(const Vector4& v, float* out)
{
    out[0] = v.X;
    out[1] = v.Y;
    out[2] = v.Z;
    out[3] = v.W;
}
void componentsOf(const Quaternion& v, float* out)
{
    out[0] = v.X;
    out[1] = v.Y;
    out[2] = v.Z;
    out[3] = v.W;
}

}  // namespace

// ---- Checks

void EffectParameter::RequireNumericParameter(const char* operation) const
{
    if (parameterClass_ != EffectParameterClass::Object) {
        return;
    }
    const std::string name(operation);
    if (namesFlatArrayGetter(name)) {
        throw System::InvalidCastException("EffectParameter::" + name + " requires a numeric parameter; '" + name_ +
                                           "' is an object parameter (" + objectKindName(parameterType_) +
                                           "), whose value storage is an effect object-table index rather than a "
                                           "number.");
    }
    throw System::InvalidCastException();
}

void EffectParameter::RequireStringParameter(const char*) const
{
    if (parameterType_ != EffectParameterType::String) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireScalarValueShape(EffectParameterClass kind, int columns) const
{
    const bool shapeFits = kind != EffectParameterClass::Vector || (rowCount_ == 1 && columnCount_ == columns);
    if (isArray() || parameterClass_ != kind || !shapeFits) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireArrayValueShape(EffectParameterClass kind, unsigned long long count,
                                             bool checkCount) const
{
    const auto elementCount = static_cast<unsigned long long>(elements_.getCountProperty());
    if (!isArray() || parameterClass_ != kind || (checkCount && elementCount < count)) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireCompiledNumericArrayClass() const
{
    if (parameterClass_ != EffectParameterClass::Scalar && parameterClass_ != EffectParameterClass::Vector &&
        parameterClass_ != EffectParameterClass::Matrix) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireScalarGetterShape() const
{
    if (parameterClass_ != EffectParameterClass::Scalar && !isArray()) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireCompiledVectorGetterShape(int columns) const
{
    const bool fits = isArray() || parameterClass_ == EffectParameterClass::Scalar ||
                      (parameterClass_ == EffectParameterClass::Vector && rowCount_ == 1 && columnCount_ == columns);
    if (!fits) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireCompiledMatrixGetterShape() const
{
    if (!isArray() && parameterClass_ != EffectParameterClass::Scalar &&
        parameterClass_ != EffectParameterClass::Matrix) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireTextureGetterParameter(EffectParameterType type) const
{
    if (parameterType_ != type && parameterType_ != EffectParameterType::Texture) {
        throw System::InvalidCastException();
    }
}

void EffectParameter::RequireTextureSetterParameter() const
{
    switch (parameterType_) {
    case EffectParameterType::Texture:
    case EffectParameterType::Texture1D:
    case EffectParameterType::Texture2D:
    case EffectParameterType::Texture3D:
    case EffectParameterType::TextureCube:
        return;
    default:
        throw System::InvalidCastException();
    }
}

// ---- Flat cell walks

template <typename Write>
void EffectParameter::writeFlatValues(std::size_t count, Write write)
{
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned long long cell = flatValueCellOffset(i);
        if (!cellFits(cell)) {
            break;
        }
        write(i, cell);
    }
}

template <typename Read>
void EffectParameter::readFlatValues(std::size_t limit, Read read) const
{
    for (std::size_t i = 0; i < limit; ++i) {
        const unsigned long long cell = flatValueCellOffset(i);
        if (!cellFits(cell)) {
            break;
        }
        read(i, cell);
    }
}

// ---- Scalar getters

bool EffectParameter::GetValueBoolean() const
{
    RequireNumericParameter("GetValueBoolean");
    if (IsCompiledInternal()) {
        RequireScalarGetterShape();
        return readCellAsBool(0);
    }
    if (strictShape_) {
        RequireScalarGetterShape();
    }
    return !intValues_.empty() && intValues_.front() != 0;
}

int EffectParameter::GetValueInt32() const
{
    RequireNumericParameter("GetValueInt32");
    if (IsCompiledInternal()) {
        RequireScalarGetterShape();
        return ReadCompiledNumericCellAsInt(0);
    }
    if (strictShape_) {
        RequireScalarGetterShape();
    }
    return intValues_.empty() ? 0 : intValues_.front();
}

float EffectParameter::GetValueSingle() const
{
    RequireNumericParameter("GetValueSingle");
    if (IsCompiledInternal()) {
        RequireScalarGetterShape();
        return ReadCompiledNumericCellAsFloat(0);
    }
    if (strictShape_) {
        RequireScalarGetterShape();
    }
    return floatValues_.empty() ? 0.0f : floatValues_.front();
}

// ---- Matrix getters

Matrix EffectParameter::readCompiledMatrixValue(bool rowForm) const
{
    if (!isArray() && parameterClass_ == EffectParameterClass::Scalar) {
        std::array<float, 16> all{};
        all.fill(ReadCompiledNumericCellAsFloat(0));
        return MatrixFromRowOrder(all);
    }
    RequireCompiledMatrixGetterShape();
    // An array's first element lies at the start of its cells.
    return readCompiledMatrix(compiledStorage_->bytes, storageOffset_, storageSize_, matrixRegisterCount(),
                              matrixComponentCount(), rowForm, compiledStorage_->columnMajor);
}

Matrix EffectParameter::GetValueMatrix() const
{
    RequireNumericParameter("GetValueMatrix");
    if (IsCompiledInternal()) {
        return readCompiledMatrixValue(false);
    }
    if (strictShape_) {
        RequireCompiledMatrixGetterShape();
    }
    return floatValues_.size() >= 16 ? matrixFromColumnOrder(floatValues_.data()) : Matrix::getIdentityProperty();
}

Matrix EffectParameter::GetValueMatrixTranspose() const
{
    RequireNumericParameter("GetValueMatrixTranspose");
    if (IsCompiledInternal()) {
        return readCompiledMatrixValue(true);
    }
    if (strictShape_) {
        RequireCompiledMatrixGetterShape();
    }
    const Matrix held =
        floatValues_.size() >= 16 ? matrixFromColumnOrder(floatValues_.data()) : Matrix::getIdentityProperty();
    return transposeOf(held);
}

// ---- Vector getters

template <typename Value>
Value EffectParameter::getVector(int count, const char* operation, Value fallback) const
{
    RequireNumericParameter(operation);
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (IsCompiledInternal()) {
        if (!isArray() && parameterClass_ == EffectParameterClass::Scalar) {
            std::fill(v, v + count, ReadCompiledNumericCellAsFloat(0));
            return vectorFrom(v, static_cast<Value*>(nullptr));
        }
        if (!isArray()) {
            RequireCompiledVectorGetterShape(count);
        }
        for (int i = 0; i < count; ++i) {
            v[i] = ReadCompiledNumericCellAsFloat(static_cast<unsigned long long>(4 * i));
        }
        return vectorFrom(v, static_cast<Value*>(nullptr));
    }
    if (strictShape_ && !isArray()) {
        RequireCompiledVectorGetterShape(count);
    }
    if (floatValues_.size() < static_cast<std::size_t>(count)) {
        return fallback;
    }
    return vectorFrom(floatValues_.data(), static_cast<Value*>(nullptr));
}

Quaternion EffectParameter::GetValueQuaternion() const
{
    return getVector(4, "GetValueQuaternion", Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
}

Vector2 EffectParameter::GetValueVector2() const
{
    return getVector(2, "GetValueVector2", Vector2(0.0f, 0.0f));
}

Vector3 EffectParameter::GetValueVector3() const
{
    return getVector(3, "GetValueVector3", Vector3(0.0f, 0.0f, 0.0f));
}

Vector4 EffectParameter::GetValueVector4() const
{
    return getVector(4, "GetValueVector4", Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

// ---- String and texture getters

std::string EffectParameter::GetValueString() const
{
    if (IsCompiledInternal()) {
        RequireStringParameter("GetValueString");
        return compiledStorage_->stringValue;
    }
    if (strictShape_) {
        RequireStringParameter("GetValueString");
    }
    return stringValue_;
}

Texture2D* EffectParameter::GetValueTexture2D() const
{
    if (IsCompiledInternal()) {
        RequireTextureGetterParameter(EffectParameterType::Texture2D);
        return dynamic_cast<Texture2D*>(compiledStorage_->texture);
    }
    return texture2D_;
}

TextureCube* EffectParameter::GetValueTextureCube() const
{
    if (IsCompiledInternal()) {
        RequireTextureGetterParameter(EffectParameterType::TextureCube);
        return compiledStorage_->texture ? compiledStorage_->texture->AsTextureCubeEXT() : nullptr;
    }
    return textureCube_;
}

// ---- Array getters

std::vector<float> EffectParameter::GetValueSingleArray(int count) const
{
    requirePositiveCount(count);
    RequireNumericParameter("GetValueSingleArray");
    const auto wanted = static_cast<std::size_t>(count);
    if (IsCompiledInternal()) {
        std::vector<float> values(wanted, 0.0f);
        readFlatValues(wanted, [&](std::size_t i, unsigned long long cell) {
            values[i] = ReadCompiledNumericCellAsFloat(cell);
        });
        return values;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        std::vector<float> values(wanted, 0.0f);
        std::array<float, 16> m = MatrixElementsInRowOrder(GetValueMatrix());
        const long long cells = static_cast<long long>(rowCount_) * columnCount_;
        const std::size_t taken = cells > 0 ? std::min(wanted, static_cast<std::size_t>(cells)) : 0;
        for (std::size_t i = 0; i < taken; ++i) {
            const int row = static_cast<int>(i) / columnCount_;
            const int column = static_cast<int>(i) % columnCount_;
            if (row < 4 && column < 4) {
                values[i] = accessorMatrixCell(m, row, column);
            }
        }
        return values;
    }
    const std::size_t taken = std::min(wanted, floatValues_.size());
    return std::vector<float>(floatValues_.begin(), floatValues_.begin() + static_cast<std::ptrdiff_t>(taken));
}

std::vector<bool> EffectParameter::GetValueBooleanArray(int count) const
{
    requirePositiveCount(count);
    RequireNumericParameter("GetValueBooleanArray");
    const auto wanted = static_cast<std::size_t>(count);
    std::vector<bool> values;
    if (IsCompiledInternal()) {
        values.assign(wanted, false);
        readFlatValues(wanted, [&](std::size_t i, unsigned long long cell) { values[i] = readCellAsBool(cell); });
        return values;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        for (float value : GetValueSingleArray(count)) {
            values.push_back(value != 0.0f);
        }
        return values;
    }
    const std::size_t taken = std::min(wanted, intValues_.size());
    for (std::size_t i = 0; i < taken; ++i) {
        values.push_back(intValues_[i] != 0);
    }
    return values;
}

std::vector<int> EffectParameter::GetValueInt32Array(int count) const
{
    requirePositiveCount(count);
    RequireNumericParameter("GetValueInt32Array");
    const auto wanted = static_cast<std::size_t>(count);
    if (IsCompiledInternal()) {
        std::vector<int> values(wanted, 0);
        readFlatValues(wanted, [&](std::size_t i, unsigned long long cell) {
            values[i] = ReadCompiledNumericCellAsInt(cell);
        });
        return values;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        std::vector<int> values;
        for (float value : GetValueSingleArray(count)) {
            values.push_back(EffectFloatToIntCell(value));
        }
        return values;
    }
    const std::size_t taken = std::min(wanted, intValues_.size());
    return std::vector<int>(intValues_.begin(), intValues_.begin() + static_cast<std::ptrdiff_t>(taken));
}

std::vector<Matrix> EffectParameter::readCompiledMatrixArray(int count, bool rowForm) const
{
    const int registers = matrixRegisterCount();
    const auto stride = static_cast<unsigned long long>(16 * std::max(1, registers));
    std::vector<Matrix> values(static_cast<std::size_t>(count), Matrix());
    const auto readable = std::min(static_cast<std::size_t>(count),
                                   static_cast<std::size_t>(elements_.getCountProperty()));
    for (std::size_t k = 0; k < readable; ++k) {
        const unsigned long long start = stride * k;
        if (start + stride > storageSize_) {
            break;
        }
        values[k] = readCompiledMatrix(compiledStorage_->bytes, storageOffset_ + start, stride, registers,
                                       matrixComponentCount(), rowForm, compiledStorage_->columnMajor);
    }
    return values;
}

std::vector<Matrix> EffectParameter::GetValueMatrixArray(int count) const
{
    requirePositiveCount(count);
    RequireNumericParameter("GetValueMatrixArray");
    if (IsCompiledInternal()) {
        RequireArrayValueShape(EffectParameterClass::Matrix, 0, false);
        return readCompiledMatrixArray(count, false);
    }
    if (strictShape_) {
        RequireArrayValueShape(EffectParameterClass::Matrix, 0, false);
    }
    std::vector<Matrix> values;
    for (std::size_t at = 0; at + 16 <= floatValues_.size() && values.size() < static_cast<std::size_t>(count);
         at += 16) {
        values.push_back(matrixFromColumnOrder(floatValues_.data() + at));
    }
    return values;
}

std::vector<Matrix> EffectParameter::GetValueMatrixTransposeArray(int count) const
{
    requirePositiveCount(count);
    RequireNumericParameter("GetValueMatrixTransposeArray");
    if (IsCompiledInternal()) {
        RequireArrayValueShape(EffectParameterClass::Matrix, 0, false);
        return readCompiledMatrixArray(count, true);
    }
    return transposed(GetValueMatrixArray(count));
}

template <typename Value>
std::vector<Value> EffectParameter::getVectorArray(int count, int components, const char* operation) const
{
    requirePositiveCount(count);
    RequireNumericParameter(operation);
    const auto wanted = static_cast<std::size_t>(count);
    const auto width = static_cast<std::size_t>(components);
    const long long matrixCells = static_cast<long long>(rowCount_) * columnCount_ *
                                  std::max(1, elements_.getCountProperty());
    std::vector<float> flat;
    if (IsCompiledInternal()) {
        flat.assign(wanted * width, 0.0f);
        std::size_t limit = flat.size();
        if (parameterClass_ == EffectParameterClass::Matrix) {
            limit = std::min(limit, static_cast<std::size_t>(std::max(0LL, matrixCells)));
        }
        readFlatValues(limit, [&](std::size_t i, unsigned long long cell) {
            flat[i] = ReadCompiledNumericCellAsFloat(cell);
        });
    } else if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        flat.assign(wanted * width, 0.0f);
        const auto take = std::min(static_cast<long long>(flat.size()), matrixCells);
        if (take > 0) {
            const std::vector<float> held = GetValueSingleArray(static_cast<int>(take));
            std::copy(held.begin(), held.end(), flat.begin());
        }
    } else {
        const std::size_t groups = std::min(wanted, floatValues_.size() / width);
        flat.assign(floatValues_.begin(), floatValues_.begin() + static_cast<std::ptrdiff_t>(groups * width));
    }
    std::vector<Value> values;
    values.reserve(flat.size() / width);
    for (std::size_t at = 0; at + width <= flat.size(); at += width) {
        values.push_back(vectorFrom(flat.data() + at, static_cast<Value*>(nullptr)));
    }
    return values;
}

std::vector<Quaternion> EffectParameter::GetValueQuaternionArray(int count) const
{
    return getVectorArray<Quaternion>(count, 4, "GetValueQuaternionArray");
}

std::vector<Vector2> EffectParameter::GetValueVector2Array(int count) const
{
    return getVectorArray<Vector2>(count, 2, "GetValueVector2Array");
}

std::vector<Vector3> EffectParameter::GetValueVector3Array(int count) const
{
    return getVectorArray<Vector3>(count, 3, "GetValueVector3Array");
}

std::vector<Vector4> EffectParameter::GetValueVector4Array(int count) const
{
    return getVectorArray<Vector4>(count, 4, "GetValueVector4Array");
}

// ---- Scalar setters

void EffectParameter::SetValue(bool value)
{
    RequireNumericParameter("SetValue(bool)");
    if (IsCompiledInternal()) {
        SetCompiledScalarValue(value ? 1.0f : 0.0f, value ? 1 : 0, true);
        return;
    }
    intValues_.assign(1, value ? 1 : 0);
}

void EffectParameter::SetValue(int value)
{
    RequireNumericParameter("SetValue(int)");
    if (IsCompiledInternal()) {
        SetCompiledScalarValue(static_cast<float>(value), value, true);
        return;
    }
    intValues_.assign(1, value);
}

void EffectParameter::SetValue(float value)
{
    RequireNumericParameter("SetValue(float)");
    if (IsCompiledInternal()) {
        SetCompiledScalarValue(value, 0, false);
        return;
    }
    floatValues_.assign(1, value);
}

// ---- Matrix setters

void EffectParameter::SetValue(const Matrix& value)
{
    RequireNumericParameter("SetValue(Matrix)");
    if (IsCompiledInternal() || strictShape_) {
        RequireScalarValueShape(EffectParameterClass::Matrix, 0);
    }
    if (IsCompiledInternal()) {
        writeCompiledMatrix(compiledStorage_->bytes, storageOffset_, storageSize_, matrixRegisterCount(),
                            matrixComponentCount(), value, false);
        compiledStorage_->dirty = true;
        return;
    }
    floatValues_.clear();
    appendColumnOrder(floatValues_, value);
}

void EffectParameter::SetValueTranspose(const Matrix& value)
{
    RequireNumericParameter("SetValueTranspose(Matrix)");
    if (IsCompiledInternal() || strictShape_) {
        RequireScalarValueShape(EffectParameterClass::Matrix, 0);
    }
    if (IsCompiledInternal()) {
        writeCompiledMatrix(compiledStorage_->bytes, storageOffset_, storageSize_, matrixRegisterCount(),
                            matrixComponentCount(), value, true);
        compiledStorage_->dirty = true;
        return;
    }
    floatValues_.clear();
    appendColumnOrder(floatValues_, transposeOf(value));
}

// ---- Vector setters

void EffectParameter::writeCompiledVector(const float* components, int count)
{
    if (storageSize_ < static_cast<unsigned long long>(4 * count)) {
        return;
    }
    // Raw floats whatever the cell type.
    for (int i = 0; i < count; ++i) {
        writeCellAsFloat(static_cast<unsigned long long>(4 * i), components[i]);
    }
    compiledStorage_->dirty = true;
}

void EffectParameter::setVector(const float* components, int count, const char* operation)
{
    RequireNumericParameter(operation);
    if (IsCompiledInternal() || strictShape_) {
        RequireScalarValueShape(EffectParameterClass::Vector, count);
    }
    if (IsCompiledInternal()) {
        writeCompiledVector(components, count);
        return;
    }
    floatValues_.assign(components, components + count);
}

void EffectParameter::SetValue(const Quaternion& value)
{
    float v[4];
    componentsOf(value, v);
    setVector(v, 4, "SetValue(Quaternion)");
}

void EffectParameter::SetValue(const Vector2& value)
{
    float v[2];
    componentsOf(value, v);
    setVector(v, 2, "SetValue(Vector2)");
}

void EffectParameter::SetValue(const Vector3& value)
{
    float v[3];
    componentsOf(value, v);
    setVector(v, 3, "SetValue(Vector3)");
}

void EffectParameter::SetValue(const Vector4& value)
{
    float v[4];
    componentsOf(value, v);
    setVector(v, 4, "SetValue(Vector4)");
}

// ---- String and texture setters

void EffectParameter::SetValue(const std::string& value)
{
    if (IsCompiledInternal()) {
        RequireStringParameter("SetValue(string)");
        compiledStorage_->stringValue = value;
        compiledStorage_->dirty = true;
        return;
    }
    if (strictShape_) {
        RequireStringParameter("SetValue(string)");
    }
    stringValue_ = value;
}

void EffectParameter::setTexture(Texture* value, Texture2D* asTexture2D, bool fromTexturePointer)
{
    if (IsCompiledInternal() || strictShape_) {
        RequireTextureValueUsable(value);
        RequireTextureSetterParameter();
    }
    if (IsCompiledInternal()) {
        compiledStorage_->texture = value;
        compiledStorage_->dirty = true;
        return;
    }
    if (fromTexturePointer) {
        StoreTextureInternal(value);
        return;
    }
    texture_ = value;
    texture2D_ = asTexture2D;
    texture3D_ = nullptr;
    textureCube_ = nullptr;
}

void EffectParameter::SetValue(Texture* value)
{
    setTexture(value, nullptr, true);
}

void EffectParameter::SetValue(Texture2D* value)
{
    setTexture(value, value, false);
}

// ---- Array setters

void EffectParameter::SetValue(const std::vector<float>& values)
{
    RequireNumericParameter("SetValue(float[])");
    if (IsCompiledInternal()) {
        RequireCompiledNumericArrayClass();
        requireNumericCells();
        const bool floatCells = parameterType_ == EffectParameterType::Single;
        writeFlatValues(values.size(), [&](std::size_t i, unsigned long long cell) {
            if (floatCells) {
                writeCellAsFloat(cell, values[i]);
            } else {
                writeCellAsInt(cell, EffectFloatToIntCell(values[i]));
            }
        });
        compiledStorage_->dirty = true;
        return;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        setFloatsOnStrictMatrix(values);
        return;
    }
    floatValues_ = values;
}

void EffectParameter::setFloatsOnStrictMatrix(const std::vector<float>& values)
{
    if (values.empty()) {
        return;
    }
    std::array<float, 16> m = MatrixElementsInRowOrder(GetValueMatrix());
    const long long cells = static_cast<long long>(rowCount_) * columnCount_;
    const std::size_t taken = cells > 0 ? std::min(values.size(), static_cast<std::size_t>(cells)) : 0;
    for (std::size_t i = 0; i < taken; ++i) {
        const int row = static_cast<int>(i) / columnCount_;
        const int column = static_cast<int>(i) % columnCount_;
        if (row < 4 && column < 4) {
            accessorMatrixCell(m, row, column) = values[i];
        }
    }
    SetValue(MatrixFromRowOrder(m));
}

void EffectParameter::SetValue(const std::vector<bool>& values)
{
    RequireNumericParameter("SetValue(bool[])");
    if (IsCompiledInternal()) {
        RequireCompiledNumericArrayClass();
        requireNumericCells();
        const bool floatCells = parameterType_ == EffectParameterType::Single;
        writeFlatValues(values.size(), [&](std::size_t i, unsigned long long cell) {
            if (floatCells) {
                writeCellAsFloat(cell, values[i] ? 1.0f : 0.0f);
            } else {
                writeCellAsInt(cell, values[i] ? 1 : 0);
            }
        });
        compiledStorage_->dirty = true;
        return;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        std::vector<float> floats;
        for (bool value : values) {
            floats.push_back(value ? 1.0f : 0.0f);
        }
        setFloatsOnStrictMatrix(floats);
        return;
    }
    intValues_.clear();
    for (bool value : values) {
        intValues_.push_back(value ? 1 : 0);
    }
}

void EffectParameter::SetValue(const std::vector<int>& values)
{
    RequireNumericParameter("SetValue(int[])");
    if (IsCompiledInternal()) {
        RequireCompiledNumericArrayClass();
        requireNumericCells();
        const bool floatCells = parameterType_ == EffectParameterType::Single;
        writeFlatValues(values.size(), [&](std::size_t i, unsigned long long cell) {
            if (floatCells) {
                writeCellAsFloat(cell, static_cast<float>(values[i]));
            } else {
                writeCellAsInt(cell, values[i]);
            }
        });
        compiledStorage_->dirty = true;
        return;
    }
    if (strictShape_ && parameterClass_ == EffectParameterClass::Matrix) {
        setFloatsOnStrictMatrix(std::vector<float>(values.begin(), values.end()));
        return;
    }
    intValues_ = values;
}

void EffectParameter::writeCompiledMatrixArray(const std::vector<Matrix>& values, bool rowForm)
{
    const int registers = matrixRegisterCount();
    const auto stride = static_cast<unsigned long long>(16 * std::max(1, registers));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const unsigned long long start = stride * i;
        if (start + stride > storageSize_) {
            break;
        }
        writeCompiledMatrix(compiledStorage_->bytes, storageOffset_ + start, stride, registers,
                            matrixComponentCount(), values[i], rowForm);
    }
    compiledStorage_->dirty = true;
}

std::vector<float> EffectParameter::flattenColumnOrder(const std::vector<Matrix>& values)
{
    std::vector<float> flat;
    flat.reserve(values.size() * 16);
    for (const Matrix& value : values) {
        appendColumnOrder(flat, value);
    }
    return flat;
}

std::vector<Matrix> EffectParameter::transposed(std::vector<Matrix> values)
{
    for (Matrix& value : values) {
        value = transposeOf(value);
    }
    return values;
}

void EffectParameter::SetValue(const std::vector<Matrix>& values)
{
    RequireNumericParameter("SetValue(Matrix[])");
    if (IsCompiledInternal() || strictShape_) {
        RequireArrayValueShape(EffectParameterClass::Matrix, values.size(), true);
    }
    if (IsCompiledInternal()) {
        writeCompiledMatrixArray(values, false);
        return;
    }
    floatValues_ = flattenColumnOrder(values);
}

void EffectParameter::SetValueTranspose(const std::vector<Matrix>& values)
{
    RequireNumericParameter("SetValueTranspose(Matrix[])");
    if (IsCompiledInternal() || strictShape_) {
        RequireArrayValueShape(EffectParameterClass::Matrix, values.size(), true);
    }
    if (IsCompiledInternal()) {
        writeCompiledMatrixArray(values, true);
        return;
    }
    SetValue(transposed(values));
}

template <typename Value>
void EffectParameter::setVectorArray(const std::vector<Value>& values, int components, const char* operation)
{
    RequireNumericParameter(operation);
    if (IsCompiledInternal() || strictShape_) {
        RequireArrayValueShape(EffectParameterClass::Vector, 0, false);
    }
    std::vector<float> flat(values.size() * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < values.size(); ++i) {
        componentsOf(values[i], flat.data() + i * static_cast<std::size_t>(components));
    }
    if (IsCompiledInternal()) {
        SetValue(flat);
        return;
    }
    floatValues_ = std::move(flat);
}

void EffectParameter::SetValue(const std::vector<Quaternion>& values)
{
    setVectorArray(values, 4, "SetValue(Quaternion[])");
}

void EffectParameter::SetValue(const std::vector<Vector2>& values)
{
    setVectorArray(values, 2, "SetValue(Vector2[])");
}

void EffectParameter::SetValue(const std::vector<Vector3>& values)
{
    setVectorArray(values, 3, "SetValue(Vector3[])");
}

void EffectParameter::SetValue(const std::vector<Vector4>& values)
{
    setVectorArray(values, 4, "SetValue(Vector4[])");
}

}  // namespace Microsoft::Xna::Framework::Graphics
