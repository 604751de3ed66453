#pragma once

#include "framework/graphics/EffectAnnotationCollection.h"
#include "framework/graphics/EffectParameterClass.h"
#include "framework/graphics/EffectParameterCollection.h"
#include "framework/graphics/EffectParameterType.h"
#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class Texture;
class Texture2D;
class Texture3D;
class TextureCube;

// One named, typed value of an effect. It holds its value either itself
// (plain lists, a string, a texture) or as a view into a block of 32-bit cells
// shared with its top-level parameter, laid out as the compiled effect
// runtime reads them.
class EffectParameter {
public:
    // The cells of one top-level compiled parameter with all its elements and members.
    struct CompiledStorage {
        std::vector<std::uint8_t> bytes;
        std::string stringValue;
        Texture* texture = nullptr;
        std::uint32_t runtimeIndex = 0;
        // Set by every write; cleared once the value reached the runtime.
        bool dirty = false;
        // Matrices stored one column per register (the stock bone palettes).
        bool columnMajor = false;
    };

    // A value the parameter holds itself.
    EffectParameter(std::string name, std::string semantic, int rowCount, int columnCount,
                    EffectParameterClass parameterClass, EffectParameterType parameterType);
    // A view of `storageSize` bytes at `storageOffset` into shared compiled cells.
    EffectParameter(std::string name, std::string semantic, int rowCount, int columnCount, int elementCount,
                    EffectParameterClass parameterClass, EffectParameterType parameterType,
                    std::shared_ptr<CompiledStorage> storage, unsigned long long storageOffset,
                    unsigned long long storageSize);
    EffectParameter(EffectParameter&&) noexcept;
    EffectParameter& operator=(EffectParameter&&) noexcept;
    EffectParameter(const EffectParameter&) = delete;
    EffectParameter& operator=(const EffectParameter&) = delete;
    ~EffectParameter();

    const std::string& getNameProperty() const { return name_; }
    const std::string& getSemanticProperty() const { return semantic_; }
    int getRowCountProperty() const { return rowCount_; }
    int getColumnCountProperty() const { return columnCount_; }
    EffectParameterClass getParameterClassProperty() const { return parameterClass_; }
    EffectParameterType getParameterTypeProperty() const { return parameterType_; }
    EffectParameterCollection& getElementsProperty() { return elements_; }
    const EffectParameterCollection& getElementsProperty() const { return elements_; }
    EffectParameterCollection& getStructureMembersProperty() { return structureMembers_; }
    const EffectParameterCollection& getStructureMembersProperty() const { return structureMembers_; }
    EffectAnnotationCollection& getAnnotationsProperty() { return annotations_; }
    const EffectAnnotationCollection& getAnnotationsProperty() const { return annotations_; }

    // ---- Typed getters.
    bool GetValueBoolean() const;
    int GetValueInt32() const;
    float GetValueSingle() const;
    Matrix GetValueMatrix() const;
    Matrix GetValueMatrixTranspose() const;
    Quaternion GetValueQuaternion() const;
    Vector2 GetValueVector2() const;
    Vector3 GetValueVector3() const;
    Vector4 GetValueVector4() const;
    std::string GetValueString() const;
    Texture2D* GetValueTexture2D() const;
    TextureCube* GetValueTextureCube() const;
    std::vector<bool> GetValueBooleanArray(int count) const;
    std::vector<int> GetValueInt32Array(int count) const;
    std::vector<float> GetValueSingleArray(int count) const;
    std::vector<Matrix> GetValueMatrixArray(int count) const;
    std::vector<Matrix> GetValueMatrixTransposeArray(int count) const;
    std::vector<Quaternion> GetValueQuaternionArray(int count) const;
    std::vector<Vector2> GetValueVector2Array(int count) const;
    std::vector<Vector3> GetValueVector3Array(int count) const;
    std::vector<Vector4> GetValueVector4Array(int count) const;

    // ---- Typed setters.
    void SetValue(bool value);
    void SetValue(int value);
    void SetValue(float value);
    void SetValue(const Matrix& value);
    void SetValueTranspose(const Matrix& value);
    void SetValue(const Quaternion& value);
    void SetValue(const Vector2& value);
    void SetValue(const Vector3& value);
    void SetValue(const Vector4& value);
    void SetValue(const std::string& value);
    // Keeps a literal from turning into a bool.
    void SetValue(const char* value) { SetValue(std::string(value)); }
    void SetValue(Texture* value);
    void SetValue(Texture2D* value);
    void SetValue(const std::vector<float>& values);
    void SetValue(const std::vector<bool>& values);
    void SetValue(const std::vector<int>& values);
    void SetValue(const std::vector<Matrix>& values);
    void SetValueTranspose(const std::vector<Matrix>& values);
    void SetValue(const std::vector<Quaternion>& values);
    void SetValue(const std::vector<Vector2>& values);
    void SetValue(const std::vector<Vector3>& values);
    void SetValue(const std::vector<Vector4>& values);

    // ---- For the owning effect.
    // Makes the accessors enforce class, shape and type on a held value.
    void setStrictShapeInternal(bool strict);
    bool getStrictShapeInternal() const { return strictShape_; }
    unsigned getElementCountInternal() const { return elementCount_; }
    bool IsCompiledInternal() const { return compiledStorage_ != nullptr; }
    const std::uint8_t* GetRawValueInternal() const;
    std::uint64_t GetRawValueSizeInternal() const;
    Texture* GetTextureInternal() const;
    std::uint32_t GetRuntimeIndexInternal() const;
    bool IsDirtyInternal() const;
    void MarkCleanInternal();
    // Copies whole cell blocks (not the views), the string and the texture.
    void CopyMutableValueFromInternal(const EffectParameter& other);
    // Stores a held texture without any check.
    void StoreTextureInternal(Texture* texture);
    // Takes the other parameter's texture into the compiled cells (marking
    // them dirty) or as the held texture.
    void CopyTextureFromInternal(const EffectParameter& other);
    void MarkStorageColumnMajorInternal();
    const CompiledStorage* getCompiledStorageInternal() const { return compiledStorage_.get(); }
    CompiledStorage* getCompiledStorageInternal() { return compiledStorage_.get(); }
    // A copy of a held parameter: values, texture, elements, members and annotations.
    EffectParameter CloneHeldInternal() const;
    // Refuses a disposed texture or one bound as a render target of its device.
    void RequireTextureValueUsable(Texture* texture) const;
    const std::vector<float>& getFloatValuesInternal() const { return floatValues_; }
    const std::vector<int>& getIntValuesInternal() const { return intValues_; }

    // Cell access; byteOffset is relative to this parameter's first cell.
    int ReadCompiledNumericCellAsInt(unsigned long long byteOffset) const;
    float ReadCompiledNumericCellAsFloat(unsigned long long byteOffset) const;
    void SetCompiledScalarValue(float floatValue, int intValue, bool useIntValue);

private:
    bool isArray() const { return elements_.getCountProperty() > 0; }
    bool isStrict() const { return !IsCompiledInternal() && strictShape_; }
    int matrixRegisterCount() const;
    int matrixComponentCount() const;
    // Byte offset of the i-th flat value within this parameter's cells.
    unsigned long long flatValueCellOffset(std::size_t index) const;
    bool cellFits(unsigned long long byteOffset) const;
    void writeCellAsFloat(unsigned long long byteOffset, float value);
    void writeCellAsInt(unsigned long long byteOffset, int value);
    bool readCellAsBool(unsigned long long byteOffset) const;
    void requireNumericCells() const;
    template <typename Write>
    void writeFlatValues(std::size_t count, Write write);
    template <typename Read>
    void readFlatValues(std::size_t limit, Read read) const;
    void writeCompiledMatrixArray(const std::vector<Matrix>& values, bool rowForm);
    std::vector<Matrix> readCompiledMatrixArray(int count, bool rowForm) const;
    Matrix readCompiledMatrixValue(bool rowForm) const;
    void writeCompiledVector(const float* components, int count);
    void setVector(const float* components, int count, const char* operation);
    template <typename Value>
    Value getVector(int count, const char* operation, Value fallback) const;
    template <typename Value>
    std::vector<Value> getVectorArray(int count, int components, const char* operation) const;
    template <typename Value>
    void setVectorArray(const std::vector<Value>& values, int components, const char* operation);
    void setFloatsOnStrictMatrix(const std::vector<float>& values);
    void setTexture(Texture* value, Texture2D* asTexture2D, bool fromTexturePointer);
    static std::vector<float> flattenColumnOrder(const std::vector<Matrix>& values);
    static std::vector<Matrix> transposed(std::vector<Matrix> values);

    // ---- Checks; each throws InvalidCastException when its rule fails.
    void RequireNumericParameter(const char* operation) const;
    void RequireStringParameter(const char* operation) const;
    void RequireScalarValueShape(EffectParameterClass kind, int columns) const;
    void RequireArrayValueShape(EffectParameterClass kind, unsigned long long count, bool checkCount) const;
    void RequireCompiledNumericArrayClass() const;
    void RequireScalarGetterShape() const;
    void RequireCompiledVectorGetterShape(int columns) const;
    void RequireCompiledMatrixGetterShape() const;
    void RequireTextureGetterParameter(EffectParameterType type) const;
    void RequireTextureSetterParameter() const;

    std::string name_;
    std::string semantic_;
    int rowCount_;
    int columnCount_;
    EffectParameterClass parameterClass_;
    EffectParameterType parameterType_;
    unsigned elementCount_ = 0;
    bool strictShape_ = false;
    std::vector<float> floatValues_;
    std::vector<int> intValues_;
    std::string stringValue_;
    Texture* texture_ = nullptr;
    Texture2D* texture2D_ = nullptr;
    Texture3D* texture3D_ = nullptr;
    TextureCube* textureCube_ = nullptr;
    EffectParameterCollection elements_;
    EffectParameterCollection structureMembers_;
    EffectAnnotationCollection annotations_;
    std::shared_ptr<CompiledStorage> compiledStorage_;
    unsigned long long storageOffset_ = 0;
    unsigned long long storageSize_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
