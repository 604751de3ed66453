// The one-call forwarding operations of Device.
#include "framework/renderers/opengl/vudozi/Device.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <array>

namespace vudozi {
namespace {

using metagl::Capability;

metagl::GLboolean device_gl_boolean(bool value) noexcept
{
    return value ? 1 : 0;
}

void device_set_capability(Capability capability, bool on)
{
    if (on) {
        metagl::glEnable(capability);
    } else {
        metagl::glDisable(capability);
    }
}

}  // namespace

void Device::set_viewport(int x, int y, int width, int height) const
{
    metagl::glViewport(x, y, width, height);
}

void Device::get_viewport(int& x, int& y, int& width, int& height) const
{
    std::array<metagl::GLint, 4> values{};
    metagl::glGetIntegerv(metagl::GetParameter::VIEWPORT, values.data());
    x = values[0];
    y = values[1];
    width = values[2];
    height = values[3];
}

void Device::set_scissor_test_enabled(bool on) const
{
    device_set_capability(Capability::SCISSOR_TEST, on);
}

void Device::set_scissor(int x, int y, int width, int height) const
{
    metagl::glScissor(x, y, width, height);
}

void Device::set_blend_enabled(bool on) const
{
    device_set_capability(Capability::BLEND, on);
}

void Device::set_blend_func(metagl::BlendFactor src, metagl::BlendFactor dst) const
{
    metagl::glBlendFunc(src, dst);
}

void Device::set_blend_func_separate(metagl::BlendFactor srcRgb, metagl::BlendFactor dstRgb,
    metagl::BlendFactor srcAlpha, metagl::BlendFactor dstAlpha) const
{
    metagl::glBlendFuncSeparate(srcRgb, dstRgb, srcAlpha, dstAlpha);
}

void Device::set_blend_equation(metagl::BlendEquation mode) const
{
    metagl::glBlendEquation(mode);
}

void Device::set_blend_equation_separate(metagl::BlendEquation rgb, metagl::BlendEquation alpha) const
{
    metagl::glBlendEquationSeparate(rgb, alpha);
}

void Device::set_blend_color(float r, float g, float b, float a) const
{
    metagl::glBlendColor(r, g, b, a);
}

void Device::set_blend_func(unsigned index, metagl::BlendFactor src, metagl::BlendFactor dst) const
{
    metagl::glBlendFunci(index, src, dst);
}

void Device::set_blend_func_separate(unsigned index, metagl::BlendFactor srcRgb, metagl::BlendFactor dstRgb,
    metagl::BlendFactor srcAlpha, metagl::BlendFactor dstAlpha) const
{
    metagl::glBlendFuncSeparatei(index, srcRgb, dstRgb, srcAlpha, dstAlpha);
}

void Device::set_blend_equation(unsigned index, metagl::BlendEquation mode) const
{
    metagl::glBlendEquationi(index, mode);
}

void Device::set_blend_equation_separate(unsigned index, metagl::BlendEquation rgb, metagl::BlendEquation alpha) const
{
    metagl::glBlendEquationSeparatei(index, rgb, alpha);
}

void Device::blend_barrier() const
{
    metagl::glBlendBarrier();
}

void Device::set_depth_test_enabled(bool on) const
{
    device_set_capability(Capability::DEPTH_TEST, on);
}

void Device::set_depth_mask(bool on) const
{
    metagl::glDepthMask(device_gl_boolean(on));
}

void Device::set_depth_func(metagl::CompareFunc func) const
{
    metagl::glDepthFunc(func);
}

void Device::set_depth_range(float nearValue, float farValue) const
{
    metagl::glDepthRangef(nearValue, farValue);
}

void Device::set_stencil_test_enabled(bool on) const
{
    device_set_capability(Capability::STENCIL_TEST, on);
}

void Device::set_stencil_func(metagl::CompareFunc func, int ref, unsigned mask) const
{
    metagl::glStencilFunc(func, ref, mask);
}

void Device::set_stencil_func_separate(metagl::CullFace face, metagl::CompareFunc func, int ref, unsigned mask) const
{
    metagl::glStencilFuncSeparate(face, func, ref, mask);
}

void Device::set_stencil_op(metagl::StencilOp sfail, metagl::StencilOp dpfail, metagl::StencilOp dppass) const
{
    metagl::glStencilOp(sfail, dpfail, dppass);
}

void Device::set_stencil_op_separate(metagl::CullFace face, metagl::StencilOp sfail, metagl::StencilOp dpfail,
    metagl::StencilOp dppass) const
{
    metagl::glStencilOpSeparate(face, sfail, dpfail, dppass);
}

void Device::set_stencil_mask(unsigned mask) const
{
    metagl::glStencilMask(mask);
}

void Device::set_stencil_mask_separate(metagl::CullFace face, unsigned mask) const
{
    metagl::glStencilMaskSeparate(face, mask);
}

void Device::set_cull_face_enabled(bool on) const
{
    device_set_capability(Capability::CULL_FACE, on);
}

void Device::set_cull_face(metagl::CullFace face) const
{
    metagl::glCullFace(face);
}

void Device::set_front_face(metagl::FrontFace face) const
{
    metagl::glFrontFace(face);
}

void Device::set_polygon_offset_fill_enabled(bool on) const
{
    device_set_capability(Capability::POLYGON_OFFSET_FILL, on);
}

void Device::set_polygon_offset(float factor, float units) const
{
    metagl::glPolygonOffset(factor, units);
}

void Device::set_line_width(float width) const
{
    metagl::glLineWidth(width);
}

void Device::set_color_mask(bool r, bool g, bool b, bool a) const
{
    metagl::glColorMask(device_gl_boolean(r), device_gl_boolean(g), device_gl_boolean(b), device_gl_boolean(a));
}

void Device::set_color_mask(unsigned index, bool r, bool g, bool b, bool a) const
{
    metagl::glColorMaski(
        index, device_gl_boolean(r), device_gl_boolean(g), device_gl_boolean(b), device_gl_boolean(a));
}

void Device::enable(Capability capability, unsigned index) const
{
    metagl::glEnablei(capability, index);
}

void Device::disable(Capability capability, unsigned index) const
{
    metagl::glDisablei(capability, index);
}

bool Device::is_enabled(Capability capability) const
{
    return metagl::glIsEnabled(capability);
}

bool Device::is_enabled(Capability capability, unsigned index) const
{
    return metagl::glIsEnabledi(capability, index);
}

void Device::set_sample_coverage(float value, bool invert) const
{
    metagl::glSampleCoverage(value, device_gl_boolean(invert));
}

void Device::set_sample_alpha_to_coverage_enabled(bool on) const
{
    device_set_capability(Capability::SAMPLE_ALPHA_TO_COVERAGE, on);
}

void Device::set_rasterizer_discard_enabled(bool on) const
{
    device_set_capability(Capability::RASTERIZER_DISCARD, on);
}

void Device::set_sample_mask(unsigned index, unsigned mask) const
{
    metagl::glSampleMaski(index, metagl::SampleMaskValue{mask});
}

void Device::set_min_sample_shading(float value) const
{
    metagl::glMinSampleShading(value);
}

void Device::set_pixel_store(metagl::PixelStoreParam parameter, int value) const
{
    metagl::glPixelStorei(parameter, value);
}

void Device::read_pixels(int x, int y, int width, int height, metagl::PixelFormat format, metagl::PixelType type,
    void* data) const
{
    metagl::glReadPixels(x, y, width, height, format, type, data);
}

void Device::read_pixels_robust(int x, int y, int width, int height, metagl::PixelFormat format,
    metagl::PixelType type, std::uint64_t bufSize, void* data) const
{
    metagl::glReadnPixels(x, y, width, height, format, type, static_cast<metagl::GLint>(bufSize), data);
}

void Device::set_read_buffer(metagl::ReadBuffer buffer) const
{
    metagl::glReadBuffer(buffer);
}

void Device::set_draw_buffers(std::span<const metagl::DrawBuffer> buffers) const
{
    metagl::glDrawBuffers(static_cast<metagl::GLint>(buffers.size()), buffers.data());
}

void Device::draw_arrays(metagl::PrimitiveType mode, int first, int count) const
{
    metagl::glDrawArrays(mode, first, count);
}

void Device::draw_arrays_instanced(metagl::PrimitiveType mode, int first, int count, int instances) const
{
    metagl::glDrawArraysInstanced(mode, first, count, instances);
}

void Device::draw_elements(metagl::PrimitiveType mode, int count, metagl::DataType type, const void* indices) const
{
    metagl::glDrawElements(mode, count, type, indices);
}

void Device::draw_elements_instanced(metagl::PrimitiveType mode, int count, metagl::DataType type,
    const void* indices, int instances) const
{
    metagl::glDrawElementsInstanced(mode, count, type, indices, instances);
}

void Device::draw_arrays_indirect(metagl::PrimitiveType mode, const void* indirect) const
{
    metagl::glDrawArraysIndirect(mode, indirect);
}

void Device::draw_elements_indirect(metagl::PrimitiveType mode, metagl::DataType type, const void* indirect) const
{
    metagl::glDrawElementsIndirect(mode, type, indirect);
}

void Device::draw_range_elements(metagl::PrimitiveType mode, unsigned start, unsigned end, int count,
    metagl::DataType type, const void* indices) const
{
    metagl::glDrawRangeElements(mode, start, end, count, type, indices);
}

void Device::draw_elements_base_vertex(metagl::PrimitiveType mode, int count, metagl::DataType type,
    const void* indices, int baseVertex) const
{
    metagl::glDrawElementsBaseVertex(mode, count, type, indices, baseVertex);
}

void Device::dispatch_compute(unsigned x, unsigned y, unsigned z) const
{
    metagl::glDispatchCompute(x, y, z);
}

void Device::dispatch_compute_indirect(std::int64_t offset) const
{
    metagl::glDispatchComputeIndirect(offset);
}

void Device::memory_barrier(metagl::MemoryBarrierMask mask) const
{
    metagl::glMemoryBarrier(mask);
}

void Device::memory_barrier_by_region(metagl::MemoryBarrierByRegionMask mask) const
{
    metagl::glMemoryBarrierByRegion(mask);
}

void Device::set_patch_vertices(int count) const
{
    metagl::glPatchParameteri(metagl::TessellationParameter::PATCH_VERTICES, count);
}

void Device::set_primitive_bounding_box(float minX, float minY, float minZ, float minW, float maxX, float maxY,
    float maxZ, float maxW) const
{
    metagl::glPrimitiveBoundingBox(minX, minY, minZ, minW, maxX, maxY, maxZ, maxW);
}

void Device::set_debug_output_enabled(bool on) const
{
    device_set_capability(Capability::DEBUG_OUTPUT, on);
}

void Device::set_debug_output_synchronous_enabled(bool on) const
{
    device_set_capability(Capability::DEBUG_OUTPUT_SYNCHRONOUS, on);
}

void Device::push_debug_group(metagl::DebugSource source, unsigned id, const char* message) const
{
    metagl::glPushDebugGroup(source, id, -1, message);
}

void Device::pop_debug_group() const
{
    metagl::glPopDebugGroup();
}

void Device::object_label(metagl::DebugObjectLabel identifier, unsigned name, const char* label) const
{
    metagl::glObjectLabel(identifier, name, -1, label);
}

void Device::set_debug_callback(metagl::DebugProc callback, void* user) const
{
    metagl::glDebugMessageCallback(callback, user);
}

void Device::set_debug_message_control(metagl::DebugSource source, metagl::DebugType type,
    metagl::DebugSeverity severity, std::span<const unsigned> ids, bool enabled) const
{
    metagl::glDebugMessageControl(
        source, type, severity, static_cast<metagl::GLint>(ids.size()), ids.data(), device_gl_boolean(enabled));
}

void Device::insert_debug_message(metagl::DebugSource source, metagl::DebugType type, unsigned id,
    metagl::DebugSeverity severity, std::string_view message) const
{
    metagl::glDebugMessageInsert(
        source, type, id, severity, static_cast<metagl::GLint>(message.size()), message.data());
}

void Device::set_hint(metagl::HintTarget target, metagl::HintMode mode) const
{
    metagl::glHint(target, mode);
}

void Device::finish() const
{
    metagl::glFinish();
}

void Device::flush() const
{
    metagl::glFlush();
}

void Device::release_shader_compiler() const
{
    metagl::glReleaseShaderCompiler();
}

unsigned Device::get_error() const
{
    return metagl::glGetError();
}

unsigned Device::get_graphics_reset_status() const
{
    return metagl::glGetGraphicsResetStatus();
}

bool Device::get_boolean(metagl::GetParameter parameter) const
{
    metagl::GLboolean value = 0;
    metagl::glGetBooleanv(parameter, &value);
    return value != 0;
}

float Device::get_float(metagl::GetParameter parameter) const
{
    metagl::GLfloat value = 0.0f;
    metagl::glGetFloatv(parameter, &value);
    return value;
}

int Device::get_integer(metagl::GetParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(parameter, &value);
    return value;
}

std::int64_t Device::get_integer64(metagl::GetParameter parameter) const
{
    metagl::GLint64 value = 0;
    metagl::glGetInteger64v(parameter, &value);
    return value;
}

int Device::get_integeri(metagl::GetParameter parameter, unsigned index) const
{
    metagl::GLint value = 0;
    metagl::glGetIntegeri_v(parameter, index, &value);
    return value;
}

std::int64_t Device::get_integer64i(metagl::GetParameter parameter, unsigned index) const
{
    metagl::GLint64 value = 0;
    metagl::glGetInteger64i_v(parameter, index, &value);
    return value;
}

bool Device::get_booleani(metagl::GetParameter parameter, unsigned index) const
{
    metagl::GLboolean value = 0;
    metagl::glGetBooleani_v(parameter, index, &value);
    return value != 0;
}

void Device::get_blend_func(metagl::BlendFactor& src, metagl::BlendFactor& dst) const
{
    src = static_cast<metagl::BlendFactor>(get_integer(metagl::GetParameter::BLEND_SRC_RGB));
    dst = static_cast<metagl::BlendFactor>(get_integer(metagl::GetParameter::BLEND_DST_RGB));
}

metagl::CompareFunc Device::get_depth_func() const
{
    return static_cast<metagl::CompareFunc>(get_integer(metagl::GetParameter::DEPTH_FUNC));
}

metagl::CullFace Device::get_cull_face() const
{
    return static_cast<metagl::CullFace>(get_integer(metagl::GetParameter::CULL_FACE_MODE));
}

void Device::get_color_mask(bool& r, bool& g, bool& b, bool& a) const
{
    std::array<metagl::GLboolean, 4> values{};
    metagl::glGetBooleanv(metagl::GetParameter::COLOR_WRITEMASK, values.data());
    r = values[0] != 0;
    g = values[1] != 0;
    b = values[2] != 0;
    a = values[3] != 0;
}

}  // namespace vudozi
