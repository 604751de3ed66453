#pragma once

#include "framework/graphics/EffectParameterClass.h"
#include "framework/graphics/EffectParameterType.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// A named, typed constant a compiled effect attaches to a parameter, a
// technique or a pass; read-only once made.
class EffectAnnotation {
public:
    // `values` are 32-bit cells: floats for Single, int bit patterns otherwise.
    EffectAnnotation(std::string name, std::string semantic, int rowCount, int columnCount,
                     EffectParameterClass parameterClass, EffectParameterType parameterType,
                     std::vector<float> values, std::string stringValue);

    const std::string& getNameProperty() const { return name_; }
    const std::string& getSemanticProperty() const { return semantic_; }
    int getRowCountProperty() const { return rowCount_; }
    int getColumnCountProperty() const { return columnCount_; }
    EffectParameterClass getParameterClassProperty() const { return parameterClass_; }
    EffectParameterType getParameterTypeProperty() const { return parameterType_; }

    bool GetValueBoolean() const;
    int GetValueInt32() const;
    float GetValueSingle() const;
    std::string GetValueString() const;
    Vector2 GetValueVector2() const;
    Vector3 GetValueVector3() const;
    Vector4 GetValueVector4() const;
    Matrix GetValueMatrix() const;

private:
    void requireScalar() const;
    float firstValueAsFloat() const;
    int firstValueAsInt() const;
    // Fills `out` from the first cells for a Scalar or a one-row vector of `count` columns.
    void readVector(float* out, int count) const;

    std::string name_;
    std::string semantic_;
    int rowCount_;
    int columnCount_;
    EffectParameterClass parameterClass_;
    EffectParameterType parameterType_;
    std::vector<float> values_;
    std::string stringValue_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
