#include "framework/graphics/ShaderCompilationExceptionEXT.h"
#include "framework/graphics/ShaderDiagnosticEXT.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::ShaderCompilationExceptionEXT;
using VRA::ShaderDiagnosticEXT;
using VRA::ShaderDiagnosticSeverityEXT;
using VRA::ShaderStageEXT;

std::string invalidArgumentText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no exception";
}

ShaderDiagnosticEXT parseOne(const std::string& line, ShaderStageEXT fallback = ShaderStageEXT::Unknown)
{
    const auto parsed = ShaderDiagnosticEXT::parseCompilerLog(line, fallback, "label");
    EXPECT_EQ(parsed.size(), 1u) << line;
    return parsed.at(0);
}

TEST(ShaderDiagnosticTest, ConstructorRefusesEachBrokenRuleInOrder)
{
    using S = ShaderDiagnosticSeverityEXT;
    using G = ShaderStageEXT;
    struct Case {
        S severity;
        G stage;
        int line;
        int column;
        const char* message;
        const char* expected;
    };
    const Case cases[] = {
        {S::Count, G::Count, -1, 0, "", "ShaderDiagnosticEXT: severity is not recognized"},
        {S::Error, G::Count, -1, 0, "", "ShaderDiagnosticEXT: stage is not recognized"},
        {S::Error, G::Vertex, -1, 0, "", "ShaderDiagnosticEXT: location must not be negative"},
        {S::Error, G::Vertex, 1, -1, "m", "ShaderDiagnosticEXT: location must not be negative"},
        {S::Error, G::Vertex, 0, 5, "", "ShaderDiagnosticEXT: column requires an available source line"},
        {S::Error, G::Vertex, 0, 0, "", "ShaderDiagnosticEXT: message must not be empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(invalidArgumentText([&] { ShaderDiagnosticEXT(c.severity, c.stage, "", c.line, c.column, c.message); }),
                  c.expected);
    }
    const ShaderDiagnosticEXT kept(S::Warning, G::Fragment, "a.frag", 3, 4, "m");
    EXPECT_EQ(kept.getSourceLabel(), "a.frag");
    EXPECT_EQ(kept.getColumn(), 4);
}

TEST(ShaderDiagnosticTest, LocationPatterns)
{
    struct Case {
        const char* text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"shader(12,5): error X: bad", 12, 5},
        {"f(x) at (3,4)", 3, 4},
        {"(2147483647,1)", 2147483647, 1},
        {"(2147483648,1)", 0, 0},
        {"a(12, 5): error", 0, 0},
        {"0(12) : error C1008: undefined", 0, 0},
        {"0:12(5): error: bad", 12, 5},
        {"VS: 0:1(2): error", 1, 2},
        {"ERROR: 0:12: 'x' : syntax error", 12, 0},
        {"WARNING: 1:7: unused", 7, 0},
        {"0:12: error: bad", 12, 0},
        {"file.glsl:12:5: error: bad", 12, 5},
        {"12:5: msg", 5, 0},
        {"x: 1:2147483648: y", 1, 0},
        {"x: 2147483648:1: y", 1, 0},
        {"abc: 1:5: x", 1, 5},
        {"info: 1:5: x", 5, 0},
        {"abc: 0:5: x", 5, 0},
        {"x: 3:4 y", 0, 0},
        {"x: 5:6", 0, 0},
        {"no location here", 0, 0},
    };
    for (const Case& c : cases) {
        const ShaderDiagnosticEXT diagnostic = parseOne(c.text);
        EXPECT_EQ(diagnostic.getLine(), c.line) << c.text;
        EXPECT_EQ(diagnostic.getColumn(), c.column) << c.text;
        EXPECT_EQ(diagnostic.getMessage(), c.text);
    }
}

TEST(ShaderDiagnosticTest, SeverityAndStageKeywords)
{
    using S = ShaderDiagnosticSeverityEXT;
    using G = ShaderStageEXT;
    struct Case {
        const char* text;
        S severity;
        G stage;
    };
    const Case cases[] = {
        {"Warning: x", S::Warning, G::Unknown},
        {"INFO", S::Information, G::Unknown},
        {"infolog follows", S::Information, G::Unknown},
        {"nowarnings here", S::Warning, G::Unknown},
        {"warn", S::Error, G::Unknown},
        {"note: see above", S::Error, G::Unknown},
        {"fs:", S::Error, G::Fragment},
        {"fs", S::Error, G::Unknown},
        {"xfs: a", S::Error, G::Unknown},
        {"FS: ... vertex ...", S::Error, G::Vertex},
        {"VS: ... fragment ...", S::Error, G::Vertex},
        {"the Fragment shader failed", S::Error, G::Fragment},
    };
    for (const Case& c : cases) {
        const ShaderDiagnosticEXT diagnostic = parseOne(c.text);
        EXPECT_EQ(diagnostic.getSeverity(), c.severity) << c.text;
        EXPECT_EQ(diagnostic.getStage(), c.stage) << c.text;
    }
}

TEST(ShaderDiagnosticTest, LogIsSplitTrimmedAndLabelled)
{
    EXPECT_TRUE(ShaderDiagnosticEXT::parseCompilerLog("", ShaderStageEXT::Unknown, "").empty());
    EXPECT_TRUE(ShaderDiagnosticEXT::parseCompilerLog(" \n\r\n\t\r\n\n", ShaderStageEXT::Unknown, "").empty());

    const ShaderDiagnosticEXT spaced = parseOne("  \t spaced line  \t", ShaderStageEXT::Fragment);
    EXPECT_EQ(spaced.getMessage(), "spaced line");
    EXPECT_EQ(spaced.getSeverity(), ShaderDiagnosticSeverityEXT::Error);
    EXPECT_EQ(spaced.getStage(), ShaderStageEXT::Fragment);
    EXPECT_EQ(spaced.getSourceLabel(), "label");

    const auto two =
        ShaderDiagnosticEXT::parseCompilerLog("VS: 0:3: error: a\r\nsecond line\n", ShaderStageEXT::Unknown, "m.vert");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].getStage(), ShaderStageEXT::Vertex);
    EXPECT_EQ(two[0].getLine(), 3);
    EXPECT_EQ(two[1].getStage(), ShaderStageEXT::Unknown);
    EXPECT_EQ(two[1].getMessage(), "second line");
    EXPECT_EQ(two[1].getSourceLabel(), "m.vert");
}

TEST(ShaderDiagnosticTest, ParseRefusals)
{
    EXPECT_EQ(invalidArgumentText([] { ShaderDiagnosticEXT::parseCompilerLog("", ShaderStageEXT::Count, ""); }),
              "ShaderDiagnosticEXT: fallback stage is not recognized");
    // A location of line 0 with a column breaks the record's own rule.
    EXPECT_EQ(invalidArgumentText([] { ShaderDiagnosticEXT::parseCompilerLog("ok\nat (0,5)", ShaderStageEXT::Unknown, ""); }),
              "ShaderDiagnosticEXT: column requires an available source line");
}

TEST(ShaderDiagnosticTest, SummaryDescribesTheFirstEntry)
{
    using S = ShaderDiagnosticSeverityEXT;
    using G = ShaderStageEXT;
    const ShaderCompilationExceptionEXT one({ShaderDiagnosticEXT(S::Error, G::Vertex, "main.vert", 12, 5,
                                                                 "undeclared identifier")});
    EXPECT_STREQ(one.what(),
                 "Shader compilation failed (1 diagnostic): Error Vertex 'main.vert':12:5: undeclared identifier");
    EXPECT_EQ(one.getDiagnostics().size(), 1u);

    std::vector<ShaderDiagnosticEXT> three(3, ShaderDiagnosticEXT(S::Information, G::Unknown, "", 0, 0, "m"));
    EXPECT_EQ(ShaderCompilationExceptionEXT::summarize(three),
              "Shader compilation failed (3 diagnostics): Information Unknown: m; 2 more");

    std::vector<ShaderDiagnosticEXT> ten(10, ShaderDiagnosticEXT(S::Warning, G::Fragment, "", 7, 0, "w"));
    EXPECT_EQ(ShaderCompilationExceptionEXT::summarize(ten),
              "Shader compilation failed (10 diagnostics): Warning Fragment:7: w; 9 more");

    EXPECT_EQ(invalidArgumentText([] { ShaderCompilationExceptionEXT::summarize({}); }),
              "ShaderCompilationExceptionEXT: diagnostics must not be empty");
    EXPECT_EQ(invalidArgumentText([] { ShaderCompilationExceptionEXT({}); }),
              "ShaderCompilationExceptionEXT: diagnostics must not be empty");
}

TEST(ShaderDiagnosticTest, EnumTextsCoverUnknownValues)
{
    EXPECT_STREQ(ShaderDiagnosticEXT::SeverityText(ShaderDiagnosticSeverityEXT::Count), "Count");
    EXPECT_STREQ(ShaderDiagnosticEXT::SeverityText(static_cast<ShaderDiagnosticSeverityEXT>(9)), "InvalidSeverity");
    EXPECT_STREQ(ShaderDiagnosticEXT::StageText(ShaderStageEXT::Fragment), "Fragment");
    EXPECT_STREQ(ShaderDiagnosticEXT::StageText(static_cast<ShaderStageEXT>(9)), "InvalidStage");
}

}  // namespace
