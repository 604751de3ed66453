#include "framework/renderers/opengl/vrashader_effect/RenderStateTranslation.h"

#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

namespace Xna = Microsoft::Xna::Framework::Graphics;

enum RenderStateNumber : unsigned {
    ZEnable = 0,
    FillModeState = 1,
    ZWriteEnable = 3,
    SrcBlend = 6,
    DestBlend = 7,
    CullModeState = 8,
    ZFunc = 9,
    AlphaBlendEnable = 13,
    StencilEnable = 22,
    StencilFail = 23,
    StencilZFail = 24,
    StencilPass = 25,
    StencilFunc = 26,
    StencilRef = 27,
    StencilMask = 28,
    StencilWriteMask = 29,
    MultiSampleAntiAlias = 67,
    MultiSampleMask = 68,
    ColorWriteEnable = 73,
    BlendOp = 75,
    ScissorTestEnable = 78,
    SlopeScaleDepthBias = 79,
    TwoSidedStencilMode = 88,
    CcwStencilFail = 89,
    CcwStencilZFail = 90,
    CcwStencilPass = 91,
    CcwStencilFunc = 92,
    ColorWriteEnable1 = 93,
    ColorWriteEnable2 = 94,
    ColorWriteEnable3 = 95,
    BlendFactor = 96,
    DepthBias = 98,
    SeparateAlphaBlendEnable = 99,
    SrcBlendAlpha = 100,
    DestBlendAlpha = 101,
    BlendOpAlpha = 102,
    VertexShaderState = 146,
    PixelShaderState = 147,
    ConstantExpressionState = 160,
    SamplerAssignmentState = NativeSamplerAssignmentState,
};

bool IsPassedOver(unsigned type)
{
    return type == VertexShaderState || type == PixelShaderState || type == ConstantExpressionState ||
           type == SamplerAssignmentState;
}

// The bump-mapping value number of a state, or -1.
int BumpValueNumber(unsigned type)
{
    switch (type) {
    case 112: return 0;
    case 113: return 1;
    case 114: return 2;
    case 115: return 3;
    case 117: return 4;
    case 118: return 5;
    default: return -1;
    }
}

Xna::Blend ToBlend(std::uint32_t v)
{
    switch (v) {
    case 1: return Xna::Blend::Zero;
    case 2: return Xna::Blend::One;
    case 3: return Xna::Blend::SourceColor;
    case 4: return Xna::Blend::InverseSourceColor;
    case 5: return Xna::Blend::SourceAlpha;
    case 6: return Xna::Blend::InverseSourceAlpha;
    case 7: return Xna::Blend::DestinationAlpha;
    case 8: return Xna::Blend::InverseDestinationAlpha;
    case 9: return Xna::Blend::DestinationColor;
    case 10: return Xna::Blend::InverseDestinationColor;
    case 11: return Xna::Blend::SourceAlphaSaturation;
    case 14: return Xna::Blend::BlendFactor;
    case 15: return Xna::Blend::InverseBlendFactor;
    default:
        throw std::runtime_error("Compiled effect: unsupported D3D9 blend mode " + std::to_string(v) + ".");
    }
}

Xna::CompareFunction ToCompareFunction(std::uint32_t v)
{
    switch (v) {
    case 1: return Xna::CompareFunction::Never;
    case 2: return Xna::CompareFunction::Less;
    case 3: return Xna::CompareFunction::Equal;
    case 4: return Xna::CompareFunction::LessEqual;
    case 5: return Xna::CompareFunction::Greater;
    case 6: return Xna::CompareFunction::NotEqual;
    case 7: return Xna::CompareFunction::GreaterEqual;
    case 8: return Xna::CompareFunction::Always;
    default: throw std::runtime_error("Compiled effect: unsupported D3D9 comparison function.");
    }
}

Xna::StencilOperation ToStencilOperation(std::uint32_t v)
{
    switch (v) {
    case 1: return Xna::StencilOperation::Keep;
    case 2: return Xna::StencilOperation::Zero;
    case 3: return Xna::StencilOperation::Replace;
    case 4: return Xna::StencilOperation::IncrementSaturation;
    case 5: return Xna::StencilOperation::DecrementSaturation;
    case 6: return Xna::StencilOperation::Invert;
    case 7: return Xna::StencilOperation::Increment;
    case 8: return Xna::StencilOperation::Decrement;
    default: throw std::runtime_error("Compiled effect: unsupported D3D9 stencil operation.");
    }
}

// Direct3D numbers the operations from 1 in XNA's order.
Xna::BlendFunction ToBlendFunction(std::uint32_t v)
{
    if (v < 1 || v > 5) {
        throw std::runtime_error("Compiled effect: unsupported D3D9 blend operation.");
    }
    return static_cast<Xna::BlendFunction>(v - 1);
}

Xna::CullMode ToCullMode(std::uint32_t v)
{
    if (v < 1 || v > 3) {
        throw std::runtime_error("Compiled effect: unsupported cull mode.");
    }
    return static_cast<Xna::CullMode>(v - 1);
}

Xna::FillMode ToFillMode(std::uint32_t v)
{
    if (v == 3) {
        return Xna::FillMode::Solid;
    }
    if (v == 2) {
        return Xna::FillMode::WireFrame;
    }
    throw std::runtime_error("Compiled effect: point fill mode is unsupported.");
}

Xna::ColorWriteChannels ToColorWriteChannels(std::uint32_t v)
{
    return static_cast<Xna::ColorWriteChannels>(v & 15);
}

// Red sits in the top byte, unlike a packed Direct3D colour.
Microsoft::Xna::Framework::Color ToBlendFactor(std::uint32_t v)
{
    return Microsoft::Xna::Framework::Color(static_cast<int>((v >> 24) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                                            static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

template <typename State>
State WritableCopyOrDefault(const State* current)
{
    return current != nullptr ? State(*current) : State();
}

class RenderStateTranslator {
public:
    RenderStateTranslator(const CompiledEffectDeviceState& device, CompiledEffectPassStateChanges& output)
        : blend_(WritableCopyOrDefault(device.blendState)),
          depthStencil_(WritableCopyOrDefault(device.depthStencilState)),
          rasterizer_(WritableCopyOrDefault(device.rasterizerState)),
          separateAlpha_(blend_.getColorBlendFunctionProperty() != blend_.getAlphaBlendFunctionProperty() ||
                         blend_.getColorDestinationBlendProperty() != blend_.getAlphaDestinationBlendProperty()),
          output_(output)
    {
    }

    void Apply(const VRASHADER_effectState& state)
    {
        if (IsPassedOver(state.type)) {
            return;
        }
        const std::uint32_t v = FirstValueWord(state.value, "render state");
        const int bumpValue = BumpValueNumber(state.type);
        if (bumpValue >= 0) {
            SetBumpValue(state.index, bumpValue, v);
        } else if (!ApplyBlend(state.type, v) && !ApplyDepthStencil(state.type, v) &&
                   !ApplyRasterizer(state.type, v)) {
            throw std::runtime_error("Compiled effect: unsupported render state " +
                                     std::to_string(static_cast<std::int32_t>(state.type)) + ".");
        }
    }

    void Finish()
    {
        if (blendChanged_) {
            output_.hasBlendState = true;
            output_.blendState = blend_;
        }
        if (depthStencilChanged_) {
            output_.hasDepthStencilState = true;
            output_.depthStencilState = depthStencil_;
        }
        if (rasterizerChanged_) {
            output_.hasRasterizerState = true;
            output_.rasterizerState = rasterizer_;
        }
    }

private:
    bool ApplyBlend(unsigned type, std::uint32_t v)
    {
        switch (type) {
        case SrcBlend:
            blend_.setColorSourceBlendProperty(ToBlend(v));
            if (!separateAlpha_) {
                blend_.setAlphaSourceBlendProperty(blend_.getColorSourceBlendProperty());
            }
            break;
        case DestBlend:
            blend_.setColorDestinationBlendProperty(ToBlend(v));
            if (!separateAlpha_) {
                blend_.setAlphaDestinationBlendProperty(blend_.getColorDestinationBlendProperty());
            }
            break;
        case AlphaBlendEnable:
            if (v != 0) {
                return true;
            }
            blend_.setColorSourceBlendProperty(Xna::Blend::One);
            blend_.setColorDestinationBlendProperty(Xna::Blend::Zero);
            blend_.setAlphaSourceBlendProperty(Xna::Blend::One);
            blend_.setAlphaDestinationBlendProperty(Xna::Blend::Zero);
            break;
        case SeparateAlphaBlendEnable:
            separateAlpha_ = v == 1;
            return true;
        case MultiSampleMask: blend_.setMultiSampleMaskProperty(static_cast<std::int32_t>(v)); break;
        case ColorWriteEnable: blend_.setColorWriteChannelsProperty(ToColorWriteChannels(v)); break;
        case ColorWriteEnable1: blend_.setColorWriteChannels1Property(ToColorWriteChannels(v)); break;
        case ColorWriteEnable2: blend_.setColorWriteChannels2Property(ToColorWriteChannels(v)); break;
        case ColorWriteEnable3: blend_.setColorWriteChannels3Property(ToColorWriteChannels(v)); break;
        case BlendOp: blend_.setColorBlendFunctionProperty(ToBlendFunction(v)); break;
        case BlendFactor: blend_.setBlendFactorProperty(ToBlendFactor(v)); break;
        case SrcBlendAlpha: blend_.setAlphaSourceBlendProperty(ToBlend(v)); break;
        case DestBlendAlpha: blend_.setAlphaDestinationBlendProperty(ToBlend(v)); break;
        case BlendOpAlpha: blend_.setAlphaBlendFunctionProperty(ToBlendFunction(v)); break;
        default: return false;
        }
        blendChanged_ = true;
        return true;
    }

    bool ApplyDepthStencil(unsigned type, std::uint32_t v)
    {
        Xna::DepthStencilState& s = depthStencil_;
        switch (type) {
        case ZEnable: s.setDepthBufferEnableProperty(v == 1); break;
        case ZWriteEnable: s.setDepthBufferWriteEnableProperty(v == 1); break;
        case ZFunc: s.setDepthBufferFunctionProperty(ToCompareFunction(v)); break;
        case StencilEnable: s.setStencilEnableProperty(v == 1); break;
        case StencilFail: s.setStencilFailProperty(ToStencilOperation(v)); break;
        case StencilZFail: s.setStencilDepthBufferFailProperty(ToStencilOperation(v)); break;
        case StencilPass: s.setStencilPassProperty(ToStencilOperation(v)); break;
        case StencilFunc: s.setStencilFunctionProperty(ToCompareFunction(v)); break;
        case StencilRef: s.setReferenceStencilProperty(static_cast<std::int32_t>(v)); break;
        case StencilMask: s.setStencilMaskProperty(static_cast<std::int32_t>(v)); break;
        case StencilWriteMask: s.setStencilWriteMaskProperty(static_cast<std::int32_t>(v)); break;
        case TwoSidedStencilMode: s.setTwoSidedStencilModeProperty(v == 1); break;
        case CcwStencilFail: s.setCounterClockwiseStencilFailProperty(ToStencilOperation(v)); break;
        case CcwStencilZFail: s.setCounterClockwiseStencilDepthBufferFailProperty(ToStencilOperation(v)); break;
        case CcwStencilPass: s.setCounterClockwiseStencilPassProperty(ToStencilOperation(v)); break;
        case CcwStencilFunc: s.setCounterClockwiseStencilFunctionProperty(ToCompareFunction(v)); break;
        default: return false;
        }
        depthStencilChanged_ = true;
        return true;
    }

    bool ApplyRasterizer(unsigned type, std::uint32_t v)
    {
        switch (type) {
        case FillModeState: rasterizer_.setFillModeProperty(ToFillMode(v)); break;
        case CullModeState: rasterizer_.setCullModeProperty(ToCullMode(v)); break;
        case MultiSampleAntiAlias: rasterizer_.setMultiSampleAntiAliasProperty(v == 1); break;
        case ScissorTestEnable: rasterizer_.setScissorTestEnableProperty(v == 1); break;
        case SlopeScaleDepthBias: rasterizer_.setSlopeScaleDepthBiasProperty(WordAsFloat(v)); break;
        case DepthBias: rasterizer_.setDepthBiasProperty(WordAsFloat(v)); break;
        default: return false;
        }
        rasterizerChanged_ = true;
        return true;
    }

    void SetBumpValue(unsigned stage, int valueNumber, std::uint32_t v)
    {
        if (stage > 15) {
            throw std::runtime_error("Compiled effect: bump-environment stage exceeds the XNA slot limit.");
        }
        auto [position, added] = bumpRecords_.try_emplace(stage, output_.legacyBumpMapEnvChanges.size());
        if (added) {
            CompiledEffectLegacyBumpMapEnvChange change;
            change.stage = stage;
            output_.legacyBumpMapEnvChanges.push_back(change);
        }
        CompiledEffectLegacyBumpMapEnvChange& change = output_.legacyBumpMapEnvChanges[position->second];
        change.values[static_cast<std::size_t>(valueNumber)] = WordAsFloat(v);
        change.mask = static_cast<std::uint8_t>(change.mask | (1u << valueNumber));
    }

    Xna::BlendState blend_;
    Xna::DepthStencilState depthStencil_;
    Xna::RasterizerState rasterizer_;
    bool separateAlpha_;
    bool blendChanged_ = false;
    bool depthStencilChanged_ = false;
    bool rasterizerChanged_ = false;
    std::map<unsigned, std::size_t> bumpRecords_;
    CompiledEffectPassStateChanges& output_;
};

}  // namespace

void TranslateRenderStates(const VRASHADER_effectStateChanges& changes, const CompiledEffectDeviceState& device,
                           CompiledEffectPassStateChanges& output)
{
    RenderStateTranslator translator(device, output);
    for (unsigned i = 0; i < changes.render_state_change_count; ++i) {
        translator.Apply(changes.render_state_changes[i]);
    }
    translator.Finish();
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
