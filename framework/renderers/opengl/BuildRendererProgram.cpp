#include "framework/renderers/opengl/BuildRendererProgram.h"

#include "framework/renderers/opengl/vudozi/Shader.h"

namespace VRA::Internal::Renderers::VudoZI {

std::string BuildRendererProgram(vudozi::Program& program, const std::string& vertexSource,
    const std::string& fragmentSource, const ProgramBuildErrorPrefixes& prefixes)
{
    vudozi::Shader vertex(metagl::ShaderType::VERTEX_SHADER);
    vertex.compile_from_source(vertexSource);
    if (!vertex.is_compiled()) {
        return prefixes.vertex + vertex.info_log();
    }
    vudozi::Shader fragment(metagl::ShaderType::FRAGMENT_SHADER);
    fragment.compile_from_source(fragmentSource);
    if (!fragment.is_compiled()) {
        return prefixes.fragment + fragment.info_log();
    }
    vudozi::Program linked;
    linked.attach(vertex);
    linked.attach(fragment);
    linked.link();
    if (!linked.is_linked()) {
        return prefixes.link + linked.info_log();
    }
    program = std::move(linked);
    return {};
}

ProgramBuildErrorPrefixes StockProgramErrorPrefixes(const char* name)
{
    const std::string prefix = std::string("VRA VudoZI: the stock program '") + name + "' ";
    return {prefix + "vertex shader failed to compile:\n", prefix + "fragment shader failed to compile:\n",
        prefix + "failed to link:\n"};
}

}  // namespace VRA::Internal::Renderers::VudoZI
