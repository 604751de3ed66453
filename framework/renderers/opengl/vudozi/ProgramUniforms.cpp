// The uniform setters of Program: set_uniform writes to the program in use,
// set_program_uniform to this program whatever is in use.
#include "framework/renderers/opengl/vudozi/Program.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace vudozi {

void Program::set_uniform(int location, float x) const
{
    metagl::glUniform1f(metagl::UniformLocation{location}, x);
}

void Program::set_program_uniform(int location, float x) const
{
    metagl::glProgramUniform1f(program_id(), metagl::UniformLocation{location}, x);
}

void Program::set_uniform(int location, float x, float y) const
{
    metagl::glUniform2f(metagl::UniformLocation{location}, x, y);
}

void Program::set_program_uniform(int location, float x, float y) const
{
    metagl::glProgramUniform2f(program_id(), metagl::UniformLocation{location}, x, y);
}

void Program::set_uniform(int location, float x, float y, float z) const
{
    metagl::glUniform3f(metagl::UniformLocation{location}, x, y, z);
}

void Program::set_program_uniform(int location, float x, float y, float z) const
{
    metagl::glProgramUniform3f(program_id(), metagl::UniformLocation{location}, x, y, z);
}

void Program::set_uniform(int location, float x, float y, float z, float w) const
{
    metagl::glUniform4f(metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_program_uniform(int location, float x, float y, float z, float w) const
{
    metagl::glProgramUniform4f(program_id(), metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_uniform(int location, int x) const
{
    metagl::glUniform1i(metagl::UniformLocation{location}, x);
}

void Program::set_program_uniform(int location, int x) const
{
    metagl::glProgramUniform1i(program_id(), metagl::UniformLocation{location}, x);
}

void Program::set_uniform(int location, int x, int y) const
{
    metagl::glUniform2i(metagl::UniformLocation{location}, x, y);
}

void Program::set_program_uniform(int location, int x, int y) const
{
    metagl::glProgramUniform2i(program_id(), metagl::UniformLocation{location}, x, y);
}

void Program::set_uniform(int location, int x, int y, int z) const
{
    metagl::glUniform3i(metagl::UniformLocation{location}, x, y, z);
}

void Program::set_program_uniform(int location, int x, int y, int z) const
{
    metagl::glProgramUniform3i(program_id(), metagl::UniformLocation{location}, x, y, z);
}

void Program::set_uniform(int location, int x, int y, int z, int w) const
{
    metagl::glUniform4i(metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_program_uniform(int location, int x, int y, int z, int w) const
{
    metagl::glProgramUniform4i(program_id(), metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_uniform(int location, unsigned x) const
{
    metagl::glUniform1ui(metagl::UniformLocation{location}, x);
}

void Program::set_program_uniform(int location, unsigned x) const
{
    metagl::glProgramUniform1ui(program_id(), metagl::UniformLocation{location}, x);
}

void Program::set_uniform(int location, unsigned x, unsigned y) const
{
    metagl::glUniform2ui(metagl::UniformLocation{location}, x, y);
}

void Program::set_program_uniform(int location, unsigned x, unsigned y) const
{
    metagl::glProgramUniform2ui(program_id(), metagl::UniformLocation{location}, x, y);
}

void Program::set_uniform(int location, unsigned x, unsigned y, unsigned z) const
{
    metagl::glUniform3ui(metagl::UniformLocation{location}, x, y, z);
}

void Program::set_program_uniform(int location, unsigned x, unsigned y, unsigned z) const
{
    metagl::glProgramUniform3ui(program_id(), metagl::UniformLocation{location}, x, y, z);
}

void Program::set_uniform(int location, unsigned x, unsigned y, unsigned z, unsigned w) const
{
    metagl::glUniform4ui(metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_program_uniform(int location, unsigned x, unsigned y, unsigned z, unsigned w) const
{
    metagl::glProgramUniform4ui(program_id(), metagl::UniformLocation{location}, x, y, z, w);
}

void Program::set_uniform_fv(int location, std::span<const float> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glUniform1fv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glUniform2fv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glUniform3fv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glUniform4fv(metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_program_uniform_fv(int location, std::span<const float> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glProgramUniform1fv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glProgramUniform2fv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glProgramUniform3fv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glProgramUniform4fv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_uniform_iv(int location, std::span<const int> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glUniform1iv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glUniform2iv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glUniform3iv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glUniform4iv(metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_program_uniform_iv(int location, std::span<const int> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glProgramUniform1iv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glProgramUniform2iv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glProgramUniform3iv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glProgramUniform4iv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_uniform_uiv(int location, std::span<const unsigned> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glUniform1uiv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glUniform2uiv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glUniform3uiv(metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glUniform4uiv(metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_program_uniform_uiv(int location, std::span<const unsigned> values, int components) const
{
    if (components < 1 || components > 4) {
        return;
    }
    const auto count = static_cast<metagl::GLint>(values.size() / static_cast<std::size_t>(components));
    switch (components) {
    case 1:
        metagl::glProgramUniform1uiv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 2:
        metagl::glProgramUniform2uiv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 3:
        metagl::glProgramUniform3uiv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    case 4:
        metagl::glProgramUniform4uiv(program_id(), metagl::UniformLocation{location}, count, values.data());
        break;
    default:
        break;
    }
}

void Program::set_uniform_matrix2(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix2fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix2(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix2fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix3(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix3fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix3(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix3fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix4(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix4fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix4(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix4fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix2x3(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix2x3fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix2x3(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix2x3fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix3x2(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix3x2fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix3x2(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix3x2fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix2x4(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix2x4fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix2x4(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix2x4fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix4x2(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix4x2fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix4x2(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix4x2fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix3x4(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix3x4fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix3x4(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix3x4fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_uniform_matrix4x3(int location, const float* values, bool transpose) const
{
    metagl::glUniformMatrix4x3fv(metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

void Program::set_program_uniform_matrix4x3(int location, const float* values, bool transpose) const
{
    metagl::glProgramUniformMatrix4x3fv(program_id(), metagl::UniformLocation{location}, 1, transpose ? 1 : 0, values);
}

}  // namespace vudozi
