#pragma once

// Parses assembled shader text through the exported interface and keeps
// the parse data for the test, releasing it at the end.

#include "framework/shader_translator/vrashader.h"

#include <gtest/gtest.h>
#include "tools/d3d9asm/ShaderAssembler.h"

#include <memory>
#include <string>
#include <vector>

namespace VraShaderTest {

class ParsedShader {
public:
    explicit ParsedShader(const std::vector<uint32_t>& tokens, const char* profile = "bytecode",
                          std::vector<VRASHADER_swizzle> swizzles = {},
                          std::vector<VRASHADER_samplerMap> samplerMaps = {})
        : bytes_(VRA::Tools::ShaderAssembler::bytes(tokens))
    {
        data_ = VRASHADER_parse(profile, nullptr, bytes_.data(), static_cast<unsigned int>(bytes_.size()),
                                swizzles.empty() ? nullptr : swizzles.data(), static_cast<unsigned int>(swizzles.size()),
                                samplerMaps.empty() ? nullptr : samplerMaps.data(),
                                static_cast<unsigned int>(samplerMaps.size()), nullptr, nullptr, nullptr);
    }

    explicit ParsedShader(const std::string& text, const char* profile = "bytecode")
        : ParsedShader(VRA::Tools::ShaderAssembler::assemble(text), profile)
    {
    }

    ~ParsedShader() { VRASHADER_freeParseData(data_); }
    ParsedShader(const ParsedShader&) = delete;
    ParsedShader& operator=(const ParsedShader&) = delete;

    const VRASHADER_parseData& data() const { return *data_; }
    const unsigned char* input() const { return bytes_.data(); }
    size_t inputSize() const { return bytes_.size(); }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < data_->error_count; ++i) {
            texts.emplace_back(data_->errors[i].error);
        }
        return texts;
    }

    bool hasError(const std::string& text) const
    {
        for (const std::string& error : errors()) {
            if (error == text) {
                return true;
            }
        }
        return false;
    }

    std::string allErrors() const
    {
        std::string joined;
        for (const std::string& error : errors()) {
            joined += error + "\n";
        }
        return joined;
    }

private:
    std::vector<unsigned char> bytes_;
    const VRASHADER_parseData* data_ = nullptr;
};

// A shader text and the error it must report (nullptr: it must be valid).
struct ShaderCase {
    const char* name;
    const char* text;
    const char* error;
};

inline void expectShaderCases(const std::vector<ShaderCase>& cases)
{
    for (const ShaderCase& c : cases) {
        const ParsedShader shader{std::string(c.text)};
        if (c.error == nullptr) {
            EXPECT_EQ(shader.data().error_count, 0) << c.name << "\n" << shader.allErrors();
        } else {
            EXPECT_TRUE(shader.hasError(c.error)) << c.name << ": expected '" << c.error << "', got\n"
                                                  << shader.allErrors();
        }
    }
}

}  // namespace VraShaderTest
