#include "framework/renderers/opengl/VudoZIEffectRenderer.h"

#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/renderers/opengl/AdaptCustomGlslForContext.h"
#include "framework/renderers/opengl/BuildRendererProgram.h"
#include "framework/renderers/opengl/TraceBoundTextureUnit.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <span>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kFlaggedTextureUnits = 4;
constexpr int kMatrixFloats = 16;

void ActivateFirstTextureUnit()
{
    metagl::glActiveTexture(metagl::texture_unit(0));
}

bool SameShapeAtSameLocation(const VudoZIEffectRenderer::RecordedUniform& earlier,
    const VudoZIEffectRenderer::RecordedUniform& later)
{
    return earlier.location == later.location && earlier.kind == later.kind && earlier.components == later.components
        && earlier.count <= later.count;
}

}  // namespace

VudoZIEffectRenderer::VudoZIEffectRenderer(std::shared_ptr<vudozi::ResourceRegistry> registry)
    : registry_(registry)
{
    if (registry != nullptr) {
        registry->add(this);
    }
}

VudoZIEffectRenderer::~VudoZIEffectRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

bool VudoZIEffectRenderer::CompileProgram(const std::string& vertexSource, const std::string& fragmentSource)
{
    std::string vertex = vertexSource;
    std::string fragment = fragmentSource;
    if (!Link(vertex, fragment)) {
        return false;
    }
    vertexSource_ = std::move(vertex);
    fragmentSource_ = std::move(fragment);
    recorded_.clear();
    return true;
}

bool VudoZIEffectRenderer::Link(const std::string& vertexSource, const std::string& fragmentSource)
{
    static const ProgramBuildErrorPrefixes kPrefixes{"VS: ", "FS: ", "Link: "};
    compileError_ = BuildRendererProgram(
        program_, AdaptCustomGlslForContext(vertexSource), AdaptCustomGlslForContext(fragmentSource), kPrefixes);
    if (!compileError_.empty()) {
        return false;
    }
    ForgetProgramState();
    return true;
}

void VudoZIEffectRenderer::Bind()
{
    UseWhenLinked();
}

void VudoZIEffectRenderer::Unbind() {}

bool VudoZIEffectRenderer::IsValid() const
{
    return program_.is_linked();
}

std::string VudoZIEffectRenderer::GetCompileError() const
{
    return compileError_;
}

void VudoZIEffectRenderer::UseWhenLinked() const
{
    if (program_.is_linked()) {
        program_.use();
        if (const auto registry = registry_.lock()) {
            registry->program_in_use().forget();
        }
    }
}

int VudoZIEffectRenderer::QueryLocation(std::string_view name)
{
    ++locationQueries_;
    return program_.uniform_location(std::string(name));
}

int VudoZIEffectRenderer::UniformLocation(std::string_view name)
{
    if (!program_.is_linked()) {
        return -1;
    }
    if (const auto found = locations_.find(name); found != locations_.end()) {
        return found->second;
    }
    const int location = QueryLocation(name);
    locations_.emplace(std::string(name), location);
    return location;
}

int VudoZIEffectRenderer::ArrayUniformLocation(const char* name)
{
    if (!program_.is_linked()) {
        return -1;
    }
    const std::string_view key(name);
    if (const auto found = arrayLocations_.find(key); found != arrayLocations_.end()) {
        return found->second;
    }
    int location = UniformLocation(key);
    if (location < 0) {
        // Some drivers answer only to the first element's name.
        location = QueryLocation(std::string(key) + "[0]");
    }
    arrayLocations_.emplace(std::string(key), location);
    return location;
}

void VudoZIEffectRenderer::SetSingle(const char* name, RecordedUniform value)
{
    UseWhenLinked();
    WriteAndRecord(name, UniformLocation(name), std::move(value));
}

void VudoZIEffectRenderer::SetArray(
    const char* name, RecordedUniform value, const float* source, int floatsPerElement, int count)
{
    UseWhenLinked();
    if (count <= 0 || source == nullptr) {
        return;
    }
    const int location = ArrayUniformLocation(name);
    if (location < 0) {
        return;
    }
    value.array = true;
    value.count = count;
    value.values.assign(source, source + static_cast<std::size_t>(floatsPerElement) * static_cast<std::size_t>(count));
    WriteAndRecord(name, location, std::move(value));
}

void VudoZIEffectRenderer::SetUniformFloat(const char* name, float value)
{
    SetSingle(name, {RecordedUniform::Float, false, 1, 1, 0, {value}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformInt(const char* name, int value)
{
    SetSingle(name, {RecordedUniform::Int, false, 1, 1, value, {}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformVec2(const char* name, float x, float y)
{
    SetSingle(name, {RecordedUniform::FloatVector, false, 2, 1, 0, {x, y}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformVec3(const char* name, float x, float y, float z)
{
    SetSingle(name, {RecordedUniform::FloatVector, false, 3, 1, 0, {x, y, z}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformVec4(const char* name, float x, float y, float z, float w)
{
    SetSingle(name, {RecordedUniform::FloatVector, false, 4, 1, 0, {x, y, z, w}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformMat4(const char* name, const float* sixteen)
{
    if (sixteen == nullptr) {
        return;
    }
    SetSingle(name, {RecordedUniform::Matrix, false, 1, 1, 0, {sixteen, sixteen + kMatrixFloats}, {}, -1});
}

void VudoZIEffectRenderer::SetUniformFloatArray(const char* name, const float* values, int count)
{
    SetArray(name, {RecordedUniform::FloatArray, true, 1, 0, 0, {}, {}, -1}, values, 1, count);
}

void VudoZIEffectRenderer::SetUniformVec2Array(const char* name, const float* values, int count)
{
    SetArray(name, {RecordedUniform::FloatArray, true, 2, 0, 0, {}, {}, -1}, values, 2, count);
}

void VudoZIEffectRenderer::SetUniformVec3Array(const char* name, const float* values, int count)
{
    SetArray(name, {RecordedUniform::FloatArray, true, 3, 0, 0, {}, {}, -1}, values, 3, count);
}

void VudoZIEffectRenderer::SetUniformMat4Array(const char* name, const float* values, int count)
{
    SetArray(name, {RecordedUniform::MatrixArray, true, 1, 0, 0, {}, {}, -1}, values, kMatrixFloats, count);
}

void VudoZIEffectRenderer::WriteAndRecord(const char* name, int location, RecordedUniform value)
{
    if (location < 0 || value.count <= 0) {
        return;
    }
    value.name = name;
    value.location = location;
    WriteRecorded(value, location);
    std::erase_if(recorded_, [&](const RecordedUniform& earlier) { return SameShapeAtSameLocation(earlier, value); });
    recorded_.push_back(std::move(value));
}

void VudoZIEffectRenderer::WriteRecorded(const RecordedUniform& record, int location) const
{
    const metagl::UniformLocation at{location};
    switch (record.kind) {
    case RecordedUniform::Float:
        metagl::glUniform1f(at, record.values.at(0));
        break;
    case RecordedUniform::Int:
        metagl::glUniform1i(at, record.intValue);
        break;
    case RecordedUniform::Matrix:
        metagl::glUniformMatrix4fv(at, 1, false, record.values.data());
        break;
    case RecordedUniform::MatrixArray:
        metagl::glUniformMatrix4fv(at, record.count, false, record.values.data());
        break;
    case RecordedUniform::FloatVector:
    case RecordedUniform::FloatArray:
        program_.set_uniform_fv(location, std::span<const float>(record.values), record.components);
        break;
    default:
        break;
    }
}

void VudoZIEffectRenderer::ForgetProgramState()
{
    locations_.clear();
    arrayLocations_.clear();
    targetFlags2D_.sent = false;
    targetFlagsCube_.sent = false;
}

void VudoZIEffectRenderer::BindTexture(int unit, ITextureRenderer* texture)
{
    if (texture == nullptr) {
        return;
    }
    texture->BindGL(unit);
    TraceBoundTextureUnit("bind-texture-3d", unit);
    ActivateFirstTextureUnit();
    const bool renderTarget = dynamic_cast<IRenderTargetRenderer*>(texture) != nullptr;
    UpdateRenderTargetFlag(targetFlags2D_, unit, renderTarget, "uRtFlipV");
}

void VudoZIEffectRenderer::BindTextureCube(int unit, ITextureCubeRenderer* texture)
{
    if (texture == nullptr) {
        return;
    }
    UseWhenLinked();
    texture->BindGL(unit);
    ActivateFirstTextureUnit();
    const bool renderTarget = dynamic_cast<IRenderTargetCubeRenderer*>(texture) != nullptr;
    UpdateRenderTargetFlag(targetFlagsCube_, unit, renderTarget, "uRtCubeFlipV");
}

// Render targets hold their rows bottom first; the flags let the program flip v for them.
void VudoZIEffectRenderer::UpdateRenderTargetFlag(
    RenderTargetFlags& flags, int unit, bool renderTarget, const char* uniform)
{
    if (unit < 0 || unit >= kFlaggedTextureUnits) {
        return;
    }
    const float flag = renderTarget ? 1.0f : 0.0f;
    const auto index = static_cast<std::size_t>(unit);
    if (flags.units[index] == flag && flags.sent) {
        return;
    }
    flags.units[index] = flag;
    const int location = UniformLocation(uniform);
    if (location < 0) {
        return;
    }
    UseWhenLinked();
    program_.set_uniform(location, flags.units[0], flags.units[1], flags.units[2], flags.units[3]);
    flags.sent = true;
}

void VudoZIEffectRenderer::BindTexture3D(int unit, ITexture3DRenderer* texture)
{
    if (texture == nullptr) {
        return;
    }
    texture->BindGL(unit);
    ActivateFirstTextureUnit();
}

void VudoZIEffectRenderer::SetSpriteBatchUniforms(
    const float* matrix16, const float* channelMask4, const float* channelFill4)
{
    const int projection = UniformLocation("projection");
    if (projection >= 0 && matrix16 != nullptr) {
        program_.set_uniform_matrix4(projection, matrix16, false);
    }
    const int mask = UniformLocation("uChannelMask");
    const int fill = UniformLocation("uChannelFill");
    if (mask >= 0 && fill >= 0 && channelMask4 != nullptr && channelFill4 != nullptr) {
        program_.set_uniform(mask, channelMask4[0], channelMask4[1], channelMask4[2], channelMask4[3]);
        program_.set_uniform(fill, channelFill4[0], channelFill4[1], channelFill4[2], channelFill4[3]);
    }
}

void VudoZIEffectRenderer::release_gl_handle_only()
{
    program_.reset_handle_no_gl();
    ForgetProgramState();
}

void VudoZIEffectRenderer::recreate_gl_resource()
{
    if (vertexSource_.empty() || !Link(vertexSource_, fragmentSource_)) {
        return;
    }
    UseWhenLinked();
    for (RecordedUniform& record : recorded_) {
        record.location = record.array ? ArrayUniformLocation(record.name.c_str()) : UniformLocation(record.name);
        if (record.location >= 0) {
            WriteRecorded(record, record.location);
        }
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
