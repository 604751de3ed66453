// The OpenGL renderer's cost of a repeated stock draw, on a headless Mesa
// context: time per draw, and the GL calls each draw issues. An identical
// draw should send its draw call and nothing else.

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using metagl::GLboolean;
using metagl::GLenum;
using metagl::GLfloat;
using metagl::GLint;
using metagl::GLuint;
using VRA::Platform::GlProcedure;

std::uint64_t g_stockBenchStateCalls = 0;
std::uint64_t g_stockBenchDrawCalls = 0;

// Counts one GL entry point, then calls the driver's.
template <std::size_t Slot, bool IsDraw, typename Signature>
struct CountedGlEntry;

template <std::size_t Slot, bool IsDraw, typename R, typename... Args>
struct CountedGlEntry<Slot, IsDraw, R(Args...)> {
    static inline R (*real)(Args...) = nullptr;

    static R Call(Args... args)
    {
        ++(IsDraw ? g_stockBenchDrawCalls : g_stockBenchStateCalls);
        return real(args...);
    }
};

struct CountedName {
    const char* name;
    GlProcedure* real;
    GlProcedure counted;
};

template <std::size_t Slot, bool IsDraw, typename Signature>
CountedName Counted(const char* name)
{
    using Entry = CountedGlEntry<Slot, IsDraw, Signature>;
    return {name, reinterpret_cast<GlProcedure*>(&Entry::real), reinterpret_cast<GlProcedure>(&Entry::Call)};
}

// Every entry point a stock draw may reach: program, uniforms, textures,
// vertex arrays and attributes, buffers, draw buffers, queries, draws.
const std::array<CountedName, 26> kCountedNames{
    Counted<0, false, void(GLuint)>("glUseProgram"),
    Counted<1, false, void(GLint, GLfloat)>("glUniform1f"),
    Counted<2, false, void(GLint, GLfloat, GLfloat)>("glUniform2f"),
    Counted<3, false, void(GLint, GLfloat, GLfloat, GLfloat)>("glUniform3f"),
    Counted<4, false, void(GLint, GLfloat, GLfloat, GLfloat, GLfloat)>("glUniform4f"),
    Counted<5, false, void(GLint, GLint)>("glUniform1i"),
    Counted<6, false, void(GLint, GLint, const GLfloat*)>("glUniform4fv"),
    Counted<7, false, void(GLint, GLint, GLboolean, const GLfloat*)>("glUniformMatrix3fv"),
    Counted<8, false, void(GLint, GLint, GLboolean, const GLfloat*)>("glUniformMatrix4fv"),
    Counted<9, false, void(GLenum)>("glActiveTexture"),
    Counted<10, false, void(GLenum, GLuint)>("glBindTexture"),
    Counted<11, false, void(GLuint)>("glBindVertexArray"),
    Counted<12, false, void(GLenum, GLuint)>("glBindBuffer"),
    Counted<13, false, void(GLuint, GLint, GLenum, GLboolean, GLint, const void*)>("glVertexAttribPointer"),
    Counted<14, false, void(GLuint)>("glEnableVertexAttribArray"),
    Counted<15, false, void(GLuint)>("glDisableVertexAttribArray"),
    Counted<16, false, void(GLuint, GLuint)>("glVertexAttribDivisor"),
    Counted<17, false, void(GLuint, GLfloat, GLfloat, GLfloat, GLfloat)>("glVertexAttrib4f"),
    Counted<18, false, void(GLint, const GLenum*)>("glDrawBuffers"),
    Counted<19, false, void(GLenum, GLint*)>("glGetIntegerv"),
    Counted<20, false, void(GLenum)>("glEnable"),
    Counted<21, false, void(GLenum)>("glDisable"),
    Counted<22, false, void(GLenum, GLenum, GLint, GLuint)>("glStencilFuncSeparate"),
    Counted<23, false, void(GLenum, GLenum)>("glPolygonMode"),
    Counted<24, true, void(GLenum, GLint, GLint)>("glDrawArrays"),
    Counted<25, true, void(GLenum, GLint, GLenum, const void*)>("glDrawElements"),
};

VRA::Platform::GlProcedureLoader g_stockBenchRealLoader = nullptr;

GlProcedure LoadCounting(const char* name)
{
    const GlProcedure real = g_stockBenchRealLoader(name);
    for (const auto& counted : kCountedNames) {
        if (real != nullptr && std::strcmp(name, counted.name) == 0) {
            *counted.real = real;
            return counted.counted;
        }
    }
    return real;
}

// The headless platform, with a loader that counts.
class CountingGlPlatform final : public VRA::Platform::IPlatformGlContext {
public:
    VRA::Platform::GlContextHandle CreateContext(
        std::uint32_t windowId, const VRA::Platform::GlContextDescription& description) override
    {
        return inner.CreateContext(windowId, description);
    }
    void DestroyContext(VRA::Platform::GlContextHandle context) override { inner.DestroyContext(context); }
    void MakeCurrent(std::uint32_t windowId, VRA::Platform::GlContextHandle context) override
    {
        inner.MakeCurrent(windowId, context);
    }
    VRA::Platform::GlContextBinding GetCurrentBinding() const override { return inner.GetCurrentBinding(); }
    void SwapBuffers(std::uint32_t windowId) override { inner.SwapBuffers(windowId); }
    bool SetSwapInterval(std::int32_t interval) override { return inner.SetSwapInterval(interval); }
    GlProcedure GetProcAddress(const std::string& name) const override { return LoadCounting(name.c_str()); }
    VRA::Platform::GlProcedureLoader GetProcAddressLoader() const override
    {
        g_stockBenchRealLoader = inner.GetProcAddressLoader();
        return &LoadCounting;
    }
    VRA::Platform::GlContextDescription GetContextAttributes(VRA::Platform::GlContextHandle context) const override
    {
        return inner.GetContextAttributes(context);
    }

private:
    VraTest::WindowedHeadlessContext inner;
};

struct StockBenchVertex {
    float x, y, z;
    std::uint8_t rgba[4];
};

void RepeatedStockDraw(benchmark::State& state)
{
    using namespace VRA::Internal::Renderers;
    CountingGlPlatform platform;
    IGraphicsRenderer::RendererSurfaceInfo surface;
    surface.windowId = 17;
    surface.pixelWidth = 64;
    surface.pixelHeight = 64;
    VudoZI::VudoZIRenderer renderer(surface, platform, 64, 64, 0, false, 1, 0, VudoZI::GlProfile::OpenGL33Core, 3);
    renderer.SetViewport(0, 0, 64, 64, 0.0f, 1.0f);
    auto vertices = renderer.CreateVertexBuffer(3);
    vertices->SetVertexDeclaration(
        Microsoft::Xna::Framework::Graphics::VertexPositionColor::getVertexDeclarationStatic());
    const StockBenchVertex triangle[] = {
        {-1, -1, 0, {255, 0, 0, 255}}, {1, -1, 0, {255, 0, 0, 255}}, {-1, 1, 0, {255, 0, 0, 255}}};
    vertices->SetData(triangle, 3, sizeof(StockBenchVertex));
    const GpuDrawParams params = GpuDrawParams::Defaults();
    const auto identity = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    const auto type = Microsoft::Xna::Framework::Graphics::PrimitiveType::TriangleList;
    // The first draw builds the program and lays out the buffer.
    renderer.DrawPrimitivesEx(*vertices, identity, identity, identity, type, 1, params);
    g_stockBenchStateCalls = 0;
    g_stockBenchDrawCalls = 0;
    std::int64_t draws = 0;
    for (auto _ : state) {
        renderer.DrawPrimitivesEx(*vertices, identity, identity, identity, type, 1, params);
        ++draws;
    }
    const auto perDraw = [draws](std::uint64_t calls) {
        return draws > 0 ? static_cast<double>(calls) / static_cast<double>(draws) : 0.0;
    };
    state.counters["gl_calls_per_draw"] = perDraw(g_stockBenchStateCalls + g_stockBenchDrawCalls);
    state.counters["state_calls_per_draw"] = perDraw(g_stockBenchStateCalls);
    state.counters["stock_uniform_uploads"] = static_cast<double>(renderer.GetStockUniformUploadCountEXT());
}

}  // namespace

BENCHMARK(RepeatedStockDraw)->Iterations(10000)->Unit(benchmark::kMicrosecond);
