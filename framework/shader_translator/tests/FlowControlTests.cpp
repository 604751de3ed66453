#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VraShaderTest::expectShaderCases;

std::string repeated(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

TEST(FlowControl, StaticFlowControlLimitOfVertexModelTwo)
{
    const std::string sixteen = "vs_2_0\ndefb b0, true\n" + repeated("if b0\nendif", 16) + "mov oPos, c0";
    const std::string seventeen = "vs_2_0\ndefb b0, true\n" + repeated("if b0\nendif", 17) + "mov oPos, c0";
    expectShaderCases({
        {"16 static", sixteen.c_str(), nullptr},
        {"17 static", seventeen.c_str(), "Static flow-control count exceeds the Shader Model 2 limit"},
    });
}

TEST(FlowControl, Nesting)
{
    const std::string vertexThreeFive = "vs_3_0\ndefi i0, 2, 0, 1, 0\n" + repeated("rep i0", 5) + repeated("endrep", 5);
    const std::string vertexThreeFour = "vs_3_0\ndefi i0, 2, 0, 1, 0\n" + repeated("rep i0", 4) + repeated("endrep", 4);
    std::string deepIf = "vs_3_0\ndefb b0, true\n" + repeated("if b0", 65);
    expectShaderCases({
        {"rep in loop vs_2_0", "vs_2_0\ndefi i0, 2, 0, 1, 0\nloop aL, i0\nrep i0\nendrep\nendloop",
         "LOOP/REP nesting exceeds the shader-model limit"},
        {"four reps vs_3_0", vertexThreeFour.c_str(), nullptr},
        {"five reps vs_3_0", vertexThreeFive.c_str(), "LOOP/REP nesting exceeds the shader-model limit"},
        {"endif closing a loop", "vs_3_0\ndefi i0, 2, 0, 1, 0\nloop aL, i0\nendif", "ENDIF crosses another flow-control block"},
        {"two elses", "vs_3_0\ndefb b0, true\nif b0\nelse\nelse\nendif", "Multiple ELSE instructions for one IF"},
        {"endloop without loop", "vs_3_0\nendloop", "ENDLOOP without LOOP"},
        {"25 ifs", (std::string("vs_3_0\ndefb b0, true\n") + repeated("if b0", 25) + repeated("endif", 25)).c_str(),
         "IF nesting exceeds the shader-model limit"},
        {"65 blocks", deepIf.c_str(), "Flow-control nesting exceeds the parser limit"},
        {"unterminated", "vs_3_0\ndefb b0, true\nif b0", "Unterminated flow-control block"},
        {"loop in ps_2_x", "ps_2_x\ndefi i0, 2, 0, 1, 0\nloop aL, i0\nendloop", "LOOP not supported in pixel Shader Model 2.x"},
    });
}

TEST(FlowControl, Breaks)
{
    expectShaderCases({
        {"breakp in rep", "vs_3_0\ndefi i0, 2, 0, 1, 0\nsetp_gt p0, c0, c1\nrep i0\nbreakp p0.x\nendrep", nullptr},
        {"breakp outside", "vs_3_0\nsetp_gt p0, c0, c1\nbreakp p0.x", "BREAKP outside LOOP/ENDLOOP or REP/ENDREP"},
        {"breakc without control", "vs_3_0\ndefi i0, 2, 0, 1, 0\nrep i0\n.word 0x0200002D, 0xA0000000, 0xA0000001\nendrep",
         "BREAKC requires a valid comparison control"},
    });
}

TEST(FlowControl, Subroutines)
{
    expectShaderCases({
        {"backward call", "vs_3_0\nret\nlabel l1\nret\ncall l1", "Only forward CALL targets are legal"},
        {"inside and outside loops",
         "vs_3_0\ndefi i0, 2, 0, 1, 0\nloop aL, i0\ncall l1\nendloop\ncall l1\nret\nlabel l1\nret",
         "CALL to this label must not be wrapped in LOOP/ENDLOOP"},
        {"cycle", "vs_3_0\ncall l1\nret\nlabel l1\ncall l2\nret\nlabel l2\ncall l1\nret",
         "Only forward CALL targets are legal"},
        {"five deep", "vs_3_0\ncall l1\nret\nlabel l1\ncall l2\nret\nlabel l2\ncall l3\nret\nlabel l3\ncall l4\n"
                      "ret\nlabel l4\ncall l5\nret\nlabel l5\nret",
         "CALL nesting exceeds the Shader Model limit"},
        {"vs_2_0 depth two", "vs_2_0\ncall l1\nret\nlabel l1\ncall l2\nret\nlabel l2\nret",
         "CALL nesting exceeds the Shader Model limit"},
        {"vs_2_0 depth one", "vs_2_0\ncall l1\nmov oPos, c0\nret\nlabel l1\nret", nullptr},
        {"label 2047 ps_3_0", "ps_3_0\ncall l2047\nmov oC0, c0\nret\nlabel l2047\nret", nullptr},
        {"label 16 vs_2_0", "vs_2_0\ncall l16\nret\nlabel l16\nret", "label register number must be <= 15"},
        {"label first", "vs_3_0\nlabel l0\nret", "LABEL not followed by a RET"},
        {"undefined target", "vs_3_0\ncall l3\nret", "CALL target is not defined"},
        {"no ret at the end", "vs_3_0\nret\nlabel l0\nmov r0, c0", "Subroutine reached shader end without RET"},
    });
}

// Many calls into one chain of subroutines: the depth search visits each
// (caller, depth) once instead of every path.
TEST(FlowControl, ManyCallsStayFast)
{
    std::string text = "vs_3_0\n";
    text += repeated("call l1", 200);
    text += "mov o0, c0\nret\nlabel l1\n" + repeated("call l2", 200);
    text += "ret\nlabel l2\n" + repeated("call l3", 200);
    text += "ret\nlabel l3\n" + repeated("call l4", 200) + "ret\nlabel l4\nret";
    text = "vs_3_0\ndcl_position0 o0\n" + text.substr(7);
    expectShaderCases({{"deep fan", text.c_str(), nullptr}});
}

}  // namespace
