#include "game/render/GeometryTerrainVertex.h"
#include "game/render/GlslPreamble.h"
#include "game/render/ScenePieces.h"
#include "game/render/SceneProgramTexts.h"
#include "game/render/TerrainVertex.h"
#include "game/render/UltraPieces.h"
#include "game/render/UltraProgramTexts.h"
#include "testsupport/GlslangValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using OmbrixDravlin::Game::GlslPreamble;
using OmbrixDravlin::Game::SceneProgramText;
using OmbrixDravlin::Game::TerrainVertex;
namespace ScenePieces = OmbrixDravlin::Game::ScenePieces;
namespace UltraPieces = OmbrixDravlin::Game::UltraPieces;

struct NamedSceneProgram {
    const char* name;
    SceneProgramText text;
};

std::vector<NamedSceneProgram> StandardScenePrograms()
{
    using namespace OmbrixDravlin::Game;
    return {
        {"shadow solid", ShadowSolidProgram()},
        {"shadow cutout", ShadowCutoutProgram()},
        {"shadow model", ShadowModelProgram()},
        {"terrain", TerrainProgram()},
        {"relief", ReliefProgram()},
        {"cutout", CutoutProgram()},
        {"model", ModelProgram()},
        {"sprite", SpriteProgram()},
    };
}

std::vector<NamedSceneProgram> UltraScenePrograms()
{
    using namespace OmbrixDravlin::Game;
    return {
        {"Ultra terrain", UltraTerrainProgram()},
        {"Ultra relief", UltraReliefProgram()},
        {"Ultra model", UltraModelProgram()},
        {"Ultra sprite", UltraSpriteProgram()},
        {"Ultra particle", UltraParticleProgram()},
        {"geometry solid", GeometrySolidProgram()},
        {"geometry cutout", GeometryCutoutProgram()},
        {"geometry model", GeometryModelProgram()},
        {"geometry terrain", GeometryTerrainProgram()},
        {"geometry relief", GeometryReliefProgram()},
        {"geometry water", GeometryWaterProgram()},
    };
}

// What the effect compiler hands the driver: the preamble, and for vertex texts the invariant line.
std::string LinkErrorsFor(int dialect, const SceneProgramText& text)
{
    const std::string preamble = GlslPreamble(dialect);
    return VraTest::GlslangValidator::Errors(
        {{preamble + "invariant gl_Position;\n" + text.vertex, "vert"}, {preamble + text.fragment, "frag"}}, true);
}

TEST(GlslPreambleTest, DialectsGiveTheirVersionLines)
{
    struct Case {
        int dialect;
        std::string preamble;
    };
    const std::vector<Case> cases = {
        {1, "#version 330 core\n"},
        {2, "#version 300 es\nprecision highp float;\n"},
        {0, ""},
        {3, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlslPreamble(c.dialect), c.preamble) << "dialect " << c.dialect;
    EXPECT_EQ(GlslPreamble(1).size(), 18u);
    EXPECT_EQ(GlslPreamble(2).size(), 39u);
}

TEST(ScenePiecesTest, EveryPieceStartsOnItsOwnLineWithoutAVersion)
{
    std::vector<std::string> pieces;
    for (std::string_view piece : {ScenePieces::SceneFragmentPrelude, ScenePieces::DepthPacking,
             ScenePieces::Skinning, ScenePieces::ModelDeclarations, ScenePieces::SolidDepthVertex,
             ScenePieces::CutoutDepthVertex, ScenePieces::SkinnedDepthVertex, ScenePieces::PlainDepthBody,
             ScenePieces::AlphaTestedDepthBody, ScenePieces::TerrainBody, ScenePieces::CutoutVertex,
             ScenePieces::CutoutBody, ScenePieces::ModelVertex, ScenePieces::ModelBody, ScenePieces::SpriteInputs,
             ScenePieces::BillboardVertex, ScenePieces::SpriteBody, UltraPieces::UltraFragmentPrelude,
             UltraPieces::UltraTerrainBody, UltraPieces::UltraModelBody, UltraPieces::ParticleInputs,
             UltraPieces::BillboardBody, UltraPieces::GeometryTransform, UltraPieces::GeometrySolidVertex,
             UltraPieces::GeometryCutoutVertex, UltraPieces::GeometryModelVertex, UltraPieces::GeometryWaterVertex,
             UltraPieces::GeometryFragmentPrelude, UltraPieces::GeometryPlainBody, UltraPieces::GeometryCutoutBody,
             UltraPieces::GeometrySurfaceBody, UltraPieces::GeometryWaterBody})
        pieces.emplace_back(piece);
    for (bool withColour : {true, false}) {
        for (bool withIndirect : {true, false})
            pieces.push_back(TerrainVertex(withColour, withIndirect));
    }
    for (const std::string& piece : pieces) {
        ASSERT_FALSE(piece.empty());
        EXPECT_EQ(piece.front(), '\n') << piece.substr(0, 60);
        EXPECT_EQ(piece.find("#version"), std::string::npos);
    }
}

TEST(TerrainVertexTest, IndirectVariantsDeclareTheirOutputFirst)
{
    EXPECT_EQ(TerrainVertex(true, true).rfind("\nout vec4 vGi;", 0), 0u);
    EXPECT_EQ(TerrainVertex(false, true).rfind("\nout vec4 vGi;", 0), 0u);
    EXPECT_EQ(TerrainVertex(true, false).find("vGi"), std::string::npos);
    EXPECT_NE(TerrainVertex(true, false).find("vOcclusion = aColor.r;"), std::string::npos);
    EXPECT_NE(TerrainVertex(false, false).find("vOcclusion = 1.0;"), std::string::npos);
    EXPECT_NE(TerrainVertex(false, true).find("vGi = vec4(0.5, 0.5, 0.5, 1.0);"), std::string::npos);
}

TEST(SceneProgramTextsTest, EveryProgramCompilesAndLinksInBothDialects)
{
    for (int dialect : {1, 2}) {
        for (const NamedSceneProgram& program : StandardScenePrograms()) {
            EXPECT_EQ(LinkErrorsFor(dialect, program.text), "") << program.name << ", dialect " << dialect;
        }
    }
}

TEST(SceneProgramTextsTest, EveryUltraAndGeometryProgramCompilesAndLinksInBothDialects)
{
    for (int dialect : {1, 2}) {
        for (const NamedSceneProgram& program : UltraScenePrograms()) {
            EXPECT_EQ(LinkErrorsFor(dialect, program.text), "") << program.name << ", dialect " << dialect;
        }
    }
}

TEST(GeometryTerrainVertexTest, TakesTheTextureCoordinateFromTheGivenLocation)
{
    using OmbrixDravlin::Game::GeometryTerrainVertex;
    for (int location : {2, 3}) {
        const std::string text = GeometryTerrainVertex(location);
        const std::string head = "layout(location = 0) in vec3 aPosition;\nlayout(location = "
            + std::to_string(location) + ") in vec2 aTexCoord;";
        EXPECT_EQ(text.rfind(head, 0), 0u) << text.substr(0, 100);
        EXPECT_EQ(text.find("aNormal"), std::string::npos) << "normals come from derivatives";
    }
}

TEST(SceneProgramTextsTest, IndirectTerrainVerticesCompile)
{
    // A fragment text that reads every output the indirect variants write.
    const std::string fragment = std::string(ScenePieces::SceneFragmentPrelude) + R"(
in vec4 vGi;
in vec2 vUv;
in vec3 vNormal;
in float vOcclusion;
void main()
{
    FragColor = Fogged(vGi * texture(uTexture, vUv) * vOcclusion * SunLight() + vec4(vNormal, 0.0));
}
)";
    for (int dialect : {1, 2}) {
        for (bool withColour : {true, false}) {
            const SceneProgramText text{TerrainVertex(withColour, true), fragment};
            EXPECT_EQ(LinkErrorsFor(dialect, text), "") << "colour " << withColour << ", dialect " << dialect;
        }
    }
}

TEST(SceneProgramTextsTest, TheCheckCatchesAMismatchedInterface)
{
    // Guards the check itself: a fragment input of the wrong type must fail to link.
    SceneProgramText text = OmbrixDravlin::Game::ShadowSolidProgram();
    text.fragment = "\nin vec2 vDepth;\nlayout(location = 0) out vec4 FragColor;\n"
                    "void main() { FragColor = vDepth.xyxy; }\n";
    EXPECT_NE(LinkErrorsFor(1, text), "");
    text.fragment = "\nvoid main() { undeclared = 1.0; }\n";
    EXPECT_NE(LinkErrorsFor(2, text), "");
}

} // namespace
