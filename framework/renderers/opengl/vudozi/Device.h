#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/metagl/GlTypes.h"
#include "framework/renderers/opengl/vudozi/Capabilities.h"
#include "framework/renderers/opengl/vudozi/ClearFlags.h"
#include "framework/renderers/opengl/vudozi/Config.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vudozi {

// Binds the wrapper layer to the GL context current on the calling thread.
// After initialize it is a stateless front for global GL state: every
// operation is one GL call, without caching or checks of its own.
class Device {
public:
    Device() = default;
    explicit Device(Config config);

    [[nodiscard]] bool is_initialized() const noexcept;
    [[nodiscard]] const Config& config() const noexcept;
    [[nodiscard]] const Capabilities& capabilities() const noexcept;
    [[nodiscard]] bool supports(Feature feature) const;
    void require(Feature feature) const;

    // Loads the thread's entry points and records what the context can do;
    // throws Exception for a null loader, a failed load or a missing basic feature.
    void initialize(metagl::GetProcAddressFunction loader);

    void clear(ClearFlags flags) const;
    void clear_bufferfv(metagl::FloatClearBuffer buffer, int drawbuffer, const float* value) const;
    void clear_bufferiv(metagl::SignedIntegerClearBuffer buffer, int drawbuffer, const int* value) const;
    void clear_bufferuiv(metagl::UnsignedIntegerClearBuffer buffer, int drawbuffer, const unsigned* value) const;
    void clear_bufferfi(float depth, int stencil) const;
    void set_clear_color(float r, float g, float b, float a) const;
    void set_clear_depth(float depth) const;
    void set_clear_stencil(int stencil) const;

    void set_viewport(int x, int y, int width, int height) const;
    void get_viewport(int& x, int& y, int& width, int& height) const;
    void set_scissor_test_enabled(bool on) const;
    void set_scissor(int x, int y, int width, int height) const;

    void set_blend_enabled(bool on) const;
    void set_blend_func(metagl::BlendFactor src, metagl::BlendFactor dst) const;
    void set_blend_func_separate(metagl::BlendFactor srcRgb, metagl::BlendFactor dstRgb, metagl::BlendFactor srcAlpha,
        metagl::BlendFactor dstAlpha) const;
    void set_blend_equation(metagl::BlendEquation mode) const;
    void set_blend_equation_separate(metagl::BlendEquation rgb, metagl::BlendEquation alpha) const;
    void set_blend_color(float r, float g, float b, float a) const;
    void set_blend_func(unsigned index, metagl::BlendFactor src, metagl::BlendFactor dst) const;
    void set_blend_func_separate(unsigned index, metagl::BlendFactor srcRgb, metagl::BlendFactor dstRgb,
        metagl::BlendFactor srcAlpha, metagl::BlendFactor dstAlpha) const;
    void set_blend_equation(unsigned index, metagl::BlendEquation mode) const;
    void set_blend_equation_separate(unsigned index, metagl::BlendEquation rgb, metagl::BlendEquation alpha) const;
    void blend_barrier() const;

    void set_depth_test_enabled(bool on) const;
    void set_depth_mask(bool on) const;
    void set_depth_func(metagl::CompareFunc func) const;
    void set_depth_range(float nearValue, float farValue) const;
    void set_stencil_test_enabled(bool on) const;
    void set_stencil_func(metagl::CompareFunc func, int ref, unsigned mask) const;
    void set_stencil_func_separate(metagl::CullFace face, metagl::CompareFunc func, int ref, unsigned mask) const;
    void set_stencil_op(metagl::StencilOp sfail, metagl::StencilOp dpfail, metagl::StencilOp dppass) const;
    void set_stencil_op_separate(metagl::CullFace face, metagl::StencilOp sfail, metagl::StencilOp dpfail,
        metagl::StencilOp dppass) const;
    void set_stencil_mask(unsigned mask) const;
    void set_stencil_mask_separate(metagl::CullFace face, unsigned mask) const;

    void set_cull_face_enabled(bool on) const;
    void set_cull_face(metagl::CullFace face) const;
    void set_front_face(metagl::FrontFace face) const;
    void set_polygon_offset_fill_enabled(bool on) const;
    void set_polygon_offset(float factor, float units) const;
    void set_line_width(float width) const;
    void set_color_mask(bool r, bool g, bool b, bool a) const;
    void set_color_mask(unsigned index, bool r, bool g, bool b, bool a) const;

    void enable(metagl::Capability capability, unsigned index) const;
    void disable(metagl::Capability capability, unsigned index) const;
    [[nodiscard]] bool is_enabled(metagl::Capability capability) const;
    [[nodiscard]] bool is_enabled(metagl::Capability capability, unsigned index) const;
    void set_sample_coverage(float value, bool invert) const;
    void set_sample_alpha_to_coverage_enabled(bool on) const;
    void set_rasterizer_discard_enabled(bool on) const;
    void set_sample_mask(unsigned index, unsigned mask) const;
    void set_min_sample_shading(float value) const;

    void set_pixel_store(metagl::PixelStoreParam parameter, int value) const;
    void read_pixels(int x, int y, int width, int height, metagl::PixelFormat format, metagl::PixelType type,
        void* data) const;
    void read_pixels_robust(int x, int y, int width, int height, metagl::PixelFormat format, metagl::PixelType type,
        std::uint64_t bufSize, void* data) const;
    void set_read_buffer(metagl::ReadBuffer buffer) const;
    void set_draw_buffers(std::span<const metagl::DrawBuffer> buffers) const;

    void draw_arrays(metagl::PrimitiveType mode, int first, int count) const;
    void draw_arrays_instanced(metagl::PrimitiveType mode, int first, int count, int instances) const;
    void draw_elements(metagl::PrimitiveType mode, int count, metagl::DataType type, const void* indices) const;
    void draw_elements_instanced(metagl::PrimitiveType mode, int count, metagl::DataType type, const void* indices,
        int instances) const;
    void draw_arrays_indirect(metagl::PrimitiveType mode, const void* indirect) const;
    void draw_elements_indirect(metagl::PrimitiveType mode, metagl::DataType type, const void* indirect) const;
    void draw_range_elements(metagl::PrimitiveType mode, unsigned start, unsigned end, int count,
        metagl::DataType type, const void* indices) const;
    void draw_elements_base_vertex(metagl::PrimitiveType mode, int count, metagl::DataType type, const void* indices,
        int baseVertex) const;
    void dispatch_compute(unsigned x, unsigned y, unsigned z) const;
    void dispatch_compute_indirect(std::int64_t offset) const;
    void memory_barrier(metagl::MemoryBarrierMask mask) const;
    void memory_barrier_by_region(metagl::MemoryBarrierByRegionMask mask) const;
    void set_patch_vertices(int count) const;
    void set_primitive_bounding_box(float minX, float minY, float minZ, float minW, float maxX, float maxY,
        float maxZ, float maxW) const;

    void set_debug_output_enabled(bool on) const;
    void set_debug_output_synchronous_enabled(bool on) const;
    void push_debug_group(metagl::DebugSource source, unsigned id, const char* message) const;
    void pop_debug_group() const;
    void object_label(metagl::DebugObjectLabel identifier, unsigned name, const char* label) const;
    [[nodiscard]] std::string get_object_label(metagl::DebugObjectLabel identifier, unsigned name) const;
    void set_debug_callback(metagl::DebugProc callback, void* user) const;
    void set_debug_message_control(metagl::DebugSource source, metagl::DebugType type,
        metagl::DebugSeverity severity, std::span<const unsigned> ids, bool enabled) const;
    void insert_debug_message(metagl::DebugSource source, metagl::DebugType type, unsigned id,
        metagl::DebugSeverity severity, std::string_view message) const;

    void set_hint(metagl::HintTarget target, metagl::HintMode mode) const;
    void finish() const;
    void flush() const;
    void release_shader_compiler() const;
    [[nodiscard]] unsigned get_error() const;
    [[nodiscard]] unsigned get_graphics_reset_status() const;

    [[nodiscard]] bool get_boolean(metagl::GetParameter parameter) const;
    [[nodiscard]] float get_float(metagl::GetParameter parameter) const;
    [[nodiscard]] int get_integer(metagl::GetParameter parameter) const;
    [[nodiscard]] std::int64_t get_integer64(metagl::GetParameter parameter) const;
    [[nodiscard]] int get_integeri(metagl::GetParameter parameter, unsigned index) const;
    [[nodiscard]] std::int64_t get_integer64i(metagl::GetParameter parameter, unsigned index) const;
    [[nodiscard]] bool get_booleani(metagl::GetParameter parameter, unsigned index) const;
    void get_blend_func(metagl::BlendFactor& src, metagl::BlendFactor& dst) const;
    [[nodiscard]] metagl::CompareFunc get_depth_func() const;
    [[nodiscard]] metagl::CullFace get_cull_face() const;
    void get_color_mask(bool& r, bool& g, bool& b, bool& a) const;

private:
    void capture_capabilities();
    void check_basic_features() const;

    Config config_;
    Capabilities capabilities_;
    metagl::GetProcAddressFunction loader_ = nullptr;
    bool initialized_ = false;
};

}  // namespace vudozi
