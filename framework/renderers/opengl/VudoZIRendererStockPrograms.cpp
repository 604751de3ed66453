#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/AdaptGlslEs300ForActiveProfile.h"
#include "framework/renderers/opengl/BuildRendererProgram.h"
#include "framework/renderers/opengl/GlStockShaders.h"
#include "framework/renderers/opengl/StockProgramInputs.h"
#include "framework/renderers/opengl/StockProgramSelection.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr float kLinePixelCenterScale = 0.984375f;

// XNA clip depth runs 0..w, GL's -w..w; points are one pixel unless the source says otherwise.
std::string WithXnaDepthAndPointSize(const std::string& vertexSource)
{
    const std::size_t position = vertexSource.find("gl_Position");
    if (position == std::string::npos) {
        return vertexSource;
    }
    const std::size_t end = vertexSource.find(';', position);
    if (end == std::string::npos) {
        return vertexSource;
    }
    std::string inserted = "\n    gl_Position.z=gl_Position.z*2.0-gl_Position.w;";
    if (vertexSource.find("gl_PointSize") == std::string::npos) {
        inserted += "\n    gl_PointSize=1.0;";
    }
    std::string result = vertexSource;
    result.insert(end + 1, inserted);
    return result;
}

const void* StockAttributePointer(std::int64_t offset)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(offset));
}

}  // namespace

void VudoZIRenderer::BuildStockProgram(
    Prog3D& program, const std::string& vertexSource, const std::string& fragmentSource, const char* name)
{
    if (!program.error.empty()) {
        throw System::InvalidOperationException(program.error);
    }
    const std::string* vertex = &vertexSource;
    const std::string* fragment = &fragmentSource;
    const auto overridden = std::find_if(stockOverrides_.begin(), stockOverrides_.end(),
        [name](const StockProgramSourceOverride& entry) { return entry.name == name; });
    if (overridden != stockOverrides_.end()) {
        vertex = &overridden->vertexSource;
        fragment = &overridden->fragmentSource;
    }
    const std::string error = BuildRendererProgram(program.program,
        AdaptGlslEs300ForActiveProfile(WithXnaDepthAndPointSize(*vertex)), AdaptGlslEs300ForActiveProfile(*fragment),
        StockProgramErrorPrefixes(name));
    if (error.empty()) {
        return;
    }
    program.program = vudozi::Program();
    program.error = error;
    std::cerr << "[VRA VudoZI 3D] " << error << "\n";
    throw System::InvalidOperationException(error);
}

void VudoZIRenderer::EnsureStockProgram(StockProgram which)
{
    Prog3D& program = stockPrograms_[static_cast<std::size_t>(which)];
    if (program.ready) {
        return;
    }
    const GlStockShaders::StockShaderSource& source = GlStockShaders::Source(which);
    BuildStockProgram(program, source.vertex, source.fragment, std::string(StockProgramBuildName(which)).c_str());
    program.ResolveLocations();
    program.ready = true;
}

Prog3D& VudoZIRenderer::SelectProgram(std::uint64_t stride, const GpuDrawParams& params)
{
    const StockProgram which = SelectStockProgram(stride, params);
    EnsureStockProgram(which);
    return stockPrograms_[static_cast<std::size_t>(which)];
}

void VudoZIRenderer::OverrideStockProgramSourceForTestingEXT(
    std::string name, std::string vertexSource, std::string fragmentSource)
{
    const auto existing = std::find_if(stockOverrides_.begin(), stockOverrides_.end(),
        [&name](const StockProgramSourceOverride& entry) { return entry.name == name; });
    if (existing != stockOverrides_.end()) {
        existing->vertexSource = std::move(vertexSource);
        existing->fragmentSource = std::move(fragmentSource);
        return;
    }
    stockOverrides_.push_back({std::move(name), std::move(vertexSource), std::move(fragmentSource)});
}

bool VudoZIRenderer::ConfigureDeclarationForStockProgramEXT(
    VudoZIVertexBufferRenderer& vertices, std::uint64_t stride, const GpuDrawParams& params, bool instanced)
{
    vertices.BindForDraw();
    if (vertices.Declaration().empty()) {
        return false;
    }
    const StockAttributeRecords records = ResolveStockAttributes(vertices, stride, params, instanced);
    if (vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutStockProgram
        || records != vertices.StockAttributes()) {
        ApplyStockAttributes(vertices, records);
    }
    // Constants are context state, not array state: another buffer's draw may have moved them.
    for (unsigned location = 0; location < records.size(); ++location) {
        const StockAttributeRecord& record = records[location];
        if (record.enabled
            || (attributeConstantKnown_[location] && attributeConstants_[location] == record.constant)) {
            continue;
        }
        const float c = record.constant;
        vertices.GlVertexArray().set_attrib_constant(location, c, c, c, 1.0f);
        attributeConstants_[location] = c;
        attributeConstantKnown_[location] = true;
    }
    return true;
}

void VudoZIRenderer::ApplyStockAttributes(VudoZIVertexBufferRenderer& vertices, const StockAttributeRecords& records)
{
    vertices.InvalidateVertexLayoutEXT();
    if (!metagl::IsContextLost()) {
        ++*layoutSpecifications_;
    }
    const vudozi::VertexArray& vao = vertices.GlVertexArray();
    for (unsigned location = 0; location < records.size(); ++location) {
        const StockAttributeRecord& record = records[location];
        vao.set_attribute_divisor(location, record.divisor);
        if (!record.enabled) {
            vao.disable_attribute(location);
            continue;
        }
        record.buffer->GlBuffer().bind(metagl::BufferTarget::ARRAY_BUFFER);
        vao.enable_attribute(location);
        vao.set_attribute_pointer(location, record.format.components, record.format.type, record.format.normalized,
            record.stride, StockAttributePointer(record.offset));
    }
    vertices.RememberStockAttributes(records);
}

std::uint64_t VudoZIRenderer::GetStockUniformUploadCountEXT() const noexcept
{
    return std::accumulate(stockPrograms_.begin(), stockPrograms_.end(), std::uint64_t{0},
        [](std::uint64_t sum, const Prog3D& program) { return sum + program.UploadCount(); });
}

float VudoZIRenderer::XnaPixelCenterScaleForDraw() const noexcept
{
    return state_.lineTopology ? kLinePixelCenterScale : pixelCenterScale_;
}

}  // namespace VRA::Internal::Renderers::VudoZI
