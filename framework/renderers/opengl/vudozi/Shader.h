#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstdint>
#include <string>

namespace vudozi {

// Owns one GL shader object of one stage and remembers whether its last compile succeeded.
class Shader final {
public:
    explicit Shader(metagl::ShaderType type) noexcept;
    ~Shader();
    Shader(Shader&& other) noexcept;
    Shader& operator=(Shader&& other) noexcept;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void create();
    void destroy();
    // Creates the shader when needed; the result is read from is_compiled().
    void compile_from_source(const std::string& source);
    void load_binary(metagl::ShaderBinaryFormat format, const void* data, std::uint64_t length);
    // Hands the GL shader to the caller, who deletes it; the wrapper is left empty.
    [[nodiscard]] unsigned release_native_handle() noexcept;
    void reset_handle_no_gl() noexcept;

    [[nodiscard]] std::string info_log() const;
    [[nodiscard]] metagl::ShaderType shader_type() const noexcept;
    [[nodiscard]] bool is_compiled() const noexcept;
    [[nodiscard]] bool is_created() const noexcept;
    [[nodiscard]] unsigned native_handle() const noexcept;
    [[nodiscard]] std::uint64_t creation_generation() const noexcept;
    [[nodiscard]] bool is_valid_gl_object() const;

private:
    void read_compile_status();

    unsigned name_ = 0;
    std::uint64_t generation_ = 0;
    metagl::ShaderType type_;
    bool compiled_ = false;
};

}  // namespace vudozi
