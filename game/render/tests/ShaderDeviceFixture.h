#pragma once

// A device whose renderer answers with a chosen GLSL dialect and hands out
// programs that record the uniforms and textures they are given.

#include "framework/graphics/IEffectRenderer.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/tests/DeviceTestSupport.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameRenderTest {

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct RecordedProgram {
    std::string vertex;
    std::string fragment;
    // The latest value of each uniform; an int uniform is stored as one float.
    std::map<std::string, std::vector<float>> uniforms;
    std::map<std::string, int> ints;
    // Every value a float uniform was given, in order.
    std::map<std::string, std::vector<float>> floatHistory;
    // The latest texture of each unit.
    std::map<int, const VRA::Internal::Renderers::ITextureRenderer*> textures;
    int textureBinds = 0;

    std::vector<float> Uniform(const std::string& name) const
    {
        const auto found = uniforms.find(name);
        return found == uniforms.end() ? std::vector<float>{} : found->second;
    }
};

class RecordingProgram : public VRA::Internal::Renderers::IEffectRenderer {
public:
    RecordingProgram(std::shared_ptr<RecordedProgram> record, std::string error)
        : record_(std::move(record)), error_(std::move(error))
    {
    }

    RecordedProgram& Record() const { return *record_; }

    bool CompileProgram(const std::string&, const std::string&) override { return error_.empty(); }
    void Bind() override {}
    void Unbind() override {}
    bool IsValid() const override { return error_.empty(); }
    std::string GetCompileError() const override { return error_; }
    void SetUniformFloat(const char* name, float value) override
    {
        record_->uniforms[name] = {value};
        record_->floatHistory[name].push_back(value);
    }
    void SetUniformInt(const char* name, int value) override
    {
        record_->ints[name] = value;
        record_->uniforms[name] = {static_cast<float>(value)};
    }
    void SetUniformVec2(const char* name, float x, float y) override { record_->uniforms[name] = {x, y}; }
    void SetUniformVec3(const char* name, float x, float y, float z) override
    {
        record_->uniforms[name] = {x, y, z};
    }
    void SetUniformVec4(const char* name, float x, float y, float z, float w) override
    {
        record_->uniforms[name] = {x, y, z, w};
    }
    void SetUniformVec3Array(const char* name, const float* values, int count) override
    {
        record_->uniforms[name].assign(values, values + 3 * count);
    }
    void SetUniformFloatArray(const char* name, const float* values, int count) override
    {
        record_->uniforms[name].assign(values, values + count);
    }
    void SetUniformMat4(const char* name, const float* sixteen) override
    {
        record_->uniforms[name].assign(sixteen, sixteen + 16);
    }
    void SetUniformMat4Array(const char* name, const float* values, int count) override
    {
        record_->uniforms[name].assign(values, values + 16 * count);
    }
    void BindTexture(int unit, VRA::Internal::Renderers::ITextureRenderer* texture) override
    {
        record_->textures[unit] = texture;
        ++record_->textureBinds;
    }

private:
    std::shared_ptr<RecordedProgram> record_;
    std::string error_;
};

struct ProgramScript {
    int dialect = 1;
    // The compile error of a program from its fragment text; empty compiles.
    std::function<std::string(const std::string& fragment)> errorFor;
    // A non-empty message is thrown by the renderer instead of making a program.
    std::function<std::string(const std::string& fragment)> throwFor;
    std::vector<std::shared_ptr<RecordedProgram>> programs;
};

class ProgramRenderer : public VraTest::TestRenderer {
public:
    explicit ProgramRenderer(ProgramScript& script) : script_(script) {}

    int GetShaderDialectEXT() override { return script_.dialect; }

    std::unique_ptr<VRA::Internal::Renderers::IEffectRenderer> CreateEffectRenderer(
        const std::string& vertexSource, const std::string& fragmentSource) override
    {
        if (script_.throwFor) {
            const std::string message = script_.throwFor(fragmentSource);
            if (!message.empty())
                throw std::runtime_error(message);
        }
        auto record = std::make_shared<RecordedProgram>();
        record->vertex = vertexSource;
        record->fragment = fragmentSource;
        script_.programs.push_back(record);
        return std::make_unique<RecordingProgram>(
            record, script_.errorFor ? script_.errorFor(fragmentSource) : std::string());
    }

private:
    ProgramScript& script_;
};

class ShaderDeviceFixture : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Descriptor descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [this](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            auto made = std::make_unique<ProgramRenderer>(script);
            renderer_ = made.get();
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::move(made));
        };
        Publish({descriptor});
        device = MakeDevice();
    }

    void TearDown() override
    {
        device.reset();
        DeviceFixture::TearDown();
    }

    // What the renderer recorded for this effect's program.
    static RecordedProgram& RecordOf(const Microsoft::Xna::Framework::Graphics::ShaderEffect& effect)
    {
        return dynamic_cast<RecordingProgram&>(*effect.GetEffectRendererPtr()).Record();
    }

    ProgramScript script;
    std::unique_ptr<GraphicsDevice> device;
};

} // namespace GameRenderTest
