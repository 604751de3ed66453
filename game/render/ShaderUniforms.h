#pragma once

#include "framework/graphics/ShaderEffect.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

namespace OmbrixDravlin::Game {

// Math values into a program's uniforms by name.
inline void SetUniform(Microsoft::Xna::Framework::Graphics::ShaderEffect& program, const char* name,
    const Microsoft::Xna::Framework::Vector3& value)
{
    program.SetUniformVec3(name, value.X, value.Y, value.Z);
}

inline void SetUniform(Microsoft::Xna::Framework::Graphics::ShaderEffect& program, const char* name,
    const Microsoft::Xna::Framework::Vector4& value)
{
    program.SetUniformVec4(name, value.X, value.Y, value.Z, value.W);
}

// Storage order, so that the GLSL product M * v is the row-vector product v x M.
inline void SetUniform(Microsoft::Xna::Framework::Graphics::ShaderEffect& program, const char* name,
    const Microsoft::Xna::Framework::Matrix& value)
{
    float floats[16];
    value.ToColumnMajor(floats);
    program.SetUniformMat4(name, floats);
}

} // namespace OmbrixDravlin::Game
