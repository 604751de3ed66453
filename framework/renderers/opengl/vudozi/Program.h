#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/metagl/StrongIds.h"
#include "framework/renderers/opengl/vudozi/Shader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vudozi {

// Owns one GL program and the shaders it took over, which it deletes after a
// successful link or with itself. The factories throw Exception carrying the
// driver's log and leave no GL object of a failed attempt behind.
class Program final {
public:
    Program() = default;
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] static Program from_sources(const std::string& vertexSource, const std::string& fragmentSource);
    [[nodiscard]] static Program from_sources(
        const std::string& vertexSource, const std::string& geometrySource, const std::string& fragmentSource);
    [[nodiscard]] static Program create_separable(metagl::ShaderType type, const std::string& source);
    // Replaces whatever the program held.
    void compile_from_sources(const std::string& vertexSource, const std::string& fragmentSource);

    void create();
    void destroy();
    void attach(const Shader& shader);
    // Takes the GL shader out of the wrapper; the program deletes it.
    void attach_owned(Shader& shader);
    void detach(const Shader& shader) const;
    // Does nothing on a program never created; the result is read from is_linked().
    void link();
    void use() const;
    void set_parameter(metagl::ProgramParameter parameter, int value);
    void load_binary(metagl::ProgramBinaryFormat format, const void* data, std::uint64_t length);
    void validate() const;
    [[nodiscard]] std::string info_log() const;

    [[nodiscard]] int attrib_location(const std::string& name) const;
    [[nodiscard]] int uniform_location(const std::string& name) const;
    [[nodiscard]] int frag_data_location(const std::string& name) const;
    void bind_attrib_location(unsigned index, const std::string& name);
    [[nodiscard]] std::optional<unsigned> uniform_block_index(const std::string& name) const;
    void set_uniform_block_binding(unsigned blockIndex, unsigned binding) const;
    [[nodiscard]] std::string uniform_block_name(unsigned blockIndex) const;
    [[nodiscard]] int active_attrib_count() const;
    [[nodiscard]] int active_uniform_count() const;
    void get_uniform_fv(int location, float* values) const;
    void get_uniform_iv(int location, int* values) const;
    void get_uniform_uiv(int location, unsigned* values) const;

    void set_uniform(int location, float x) const;
    void set_program_uniform(int location, float x) const;
    void set_uniform(int location, float x, float y) const;
    void set_program_uniform(int location, float x, float y) const;
    void set_uniform(int location, float x, float y, float z) const;
    void set_program_uniform(int location, float x, float y, float z) const;
    void set_uniform(int location, float x, float y, float z, float w) const;
    void set_program_uniform(int location, float x, float y, float z, float w) const;
    void set_uniform(int location, int x) const;
    void set_program_uniform(int location, int x) const;
    void set_uniform(int location, int x, int y) const;
    void set_program_uniform(int location, int x, int y) const;
    void set_uniform(int location, int x, int y, int z) const;
    void set_program_uniform(int location, int x, int y, int z) const;
    void set_uniform(int location, int x, int y, int z, int w) const;
    void set_program_uniform(int location, int x, int y, int z, int w) const;
    void set_uniform(int location, unsigned x) const;
    void set_program_uniform(int location, unsigned x) const;
    void set_uniform(int location, unsigned x, unsigned y) const;
    void set_program_uniform(int location, unsigned x, unsigned y) const;
    void set_uniform(int location, unsigned x, unsigned y, unsigned z) const;
    void set_program_uniform(int location, unsigned x, unsigned y, unsigned z) const;
    void set_uniform(int location, unsigned x, unsigned y, unsigned z, unsigned w) const;
    void set_program_uniform(int location, unsigned x, unsigned y, unsigned z, unsigned w) const;
    // components 1 to 4 picks the vector width; count is values / components; other widths send nothing.
    void set_uniform_fv(int location, std::span<const float> values, int components) const;
    void set_program_uniform_fv(int location, std::span<const float> values, int components) const;
    // components 1 to 4 picks the vector width; count is values / components; other widths send nothing.
    void set_uniform_iv(int location, std::span<const int> values, int components) const;
    void set_program_uniform_iv(int location, std::span<const int> values, int components) const;
    // components 1 to 4 picks the vector width; count is values / components; other widths send nothing.
    void set_uniform_uiv(int location, std::span<const unsigned> values, int components) const;
    void set_program_uniform_uiv(int location, std::span<const unsigned> values, int components) const;
    void set_uniform_matrix2(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix2(int location, const float* values, bool transpose) const;
    void set_uniform_matrix3(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix3(int location, const float* values, bool transpose) const;
    void set_uniform_matrix4(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix4(int location, const float* values, bool transpose) const;
    void set_uniform_matrix2x3(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix2x3(int location, const float* values, bool transpose) const;
    void set_uniform_matrix3x2(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix3x2(int location, const float* values, bool transpose) const;
    void set_uniform_matrix2x4(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix2x4(int location, const float* values, bool transpose) const;
    void set_uniform_matrix4x2(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix4x2(int location, const float* values, bool transpose) const;
    void set_uniform_matrix3x4(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix3x4(int location, const float* values, bool transpose) const;
    void set_uniform_matrix4x3(int location, const float* values, bool transpose) const;
    void set_program_uniform_matrix4x3(int location, const float* values, bool transpose) const;

    [[nodiscard]] bool is_linked() const noexcept;
    [[nodiscard]] bool is_created() const noexcept;
    [[nodiscard]] unsigned native_handle() const noexcept;
    [[nodiscard]] std::uint64_t creation_generation() const noexcept;
    [[nodiscard]] const std::vector<unsigned>& owned_shaders() const noexcept;
    // Forgets the program and its shaders without GL, for a context that is gone.
    void reset_handle_no_gl() noexcept;
    [[nodiscard]] bool is_valid_gl_object() const;

private:
    [[nodiscard]] metagl::ProgramId program_id() const noexcept;
    [[nodiscard]] int program_integer(metagl::ProgramParameter parameter) const;
    void delete_owned_shaders();
    void link_or_throw(const char* failurePrefix);

    unsigned name_ = 0;
    std::uint64_t generation_ = 0;
    bool linked_ = false;
    std::vector<unsigned> owned_;
};

}  // namespace vudozi
