#include "game/terrain/ChunkBuild.h"
#include "game/terrain/ReliefFace.h"
#include "game/terrain/ReliefIndexLine.h"
#include "game/terrain/TerrainRelief.h"
#include "game/terrain/TerrainReliefTable.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::UvRect;

// Builds relief images byte by byte, so that headers can lie.
class ReliefImage {
public:
    ReliefImage& Magic(const char* magic)
    {
        bytes_.insert(bytes_.end(), magic, magic + 4);
        return *this;
    }
    ReliefImage& U32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }
    ReliefImage& Vertex(float x, float y, float z, float u = 0.0f, float v = 0.0f)
    {
        for (float f : {x, y, z, 0.0f, 0.0f, 1.0f, u, v}) {
            U32(std::bit_cast<std::uint32_t>(f));
        }
        return *this;
    }
    ReliefImage& Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return U32(a).U32(b).U32(c); }
    ReliefImage& Byte(std::uint8_t value)
    {
        bytes_.push_back(value);
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    void Write(const std::filesystem::path& path) const
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// Two triangles over three vertices; the second reaches across +x and +y.
ReliefImage TwoTriangleRelief(float lowestZ = 0.0f)
{
    return ReliefImage()
        .Magic("OTR1").U32(4).U32(2)
        .Vertex(-0.5f, -0.5f, 0.0f, 0.0f, 1.0f)
        .Vertex(0.5f, -0.5f, lowestZ, 1.0f, 1.0f)
        .Vertex(0.5f, 0.5f, 0.0f, 1.0f, 0.0f)
        .Vertex(9.0f, 9.0f, 9.0f) // used by no triangle
        .Triangle(0, 1, 2).Triangle(2, 1, 0)
        .Byte(0).Byte(0b0101);
}

TEST(TerrainRelief, ReadsValidFilesAndRefusesBrokenOnes)
{
    struct ImageCase {
        const char* what;
        ReliefImage image;
        bool accepted;
    };
    const ImageCase cases[] = {
        {"two triangles", TwoTriangleRelief(), true},
        {"trailing bytes", TwoTriangleRelief().Byte(7).Byte(7), true},
        {"wrong magic", ReliefImage().Magic("OTR2").U32(1).U32(1).Vertex(0, 0, 0).Triangle(0, 0, 0).Byte(0), false},
        {"no vertices", ReliefImage().Magic("OTR1").U32(0).U32(1).Triangle(0, 0, 0).Byte(0), false},
        {"too many triangles", ReliefImage().Magic("OTR1").U32(1).U32(0x400001).Vertex(0, 0, 0), false},
        {"index out of range", ReliefImage().Magic("OTR1").U32(1).U32(1).Vertex(0, 0, 0).Triangle(0, 1, 0).Byte(0),
            false},
        {"edge byte missing", ReliefImage().Magic("OTR1").U32(1).U32(1).Vertex(0, 0, 0).Triangle(0, 0, 0), false},
        {"short header", ReliefImage().Magic("OTR1").U32(1), false},
        // The header promises far more than the file holds: refused before anything is sized from it.
        {"header larger than file", ReliefImage().Magic("OTR1").U32(0x400000).U32(0x400000).Vertex(0, 0, 0), false},
    };
    WorldsTest::ScratchFolder folder;
    for (const ImageCase& c : cases) {
        TerrainRelief decoded;
        EXPECT_EQ(DecodeTerrainRelief(c.image.Bytes(), decoded), c.accepted) << c.what;
        c.image.Write(folder.path("relief.otr"));
        TerrainRelief read;
        EXPECT_EQ(ReadTerrainRelief(folder.path("relief.otr").string(), read), c.accepted) << c.what;
    }
    TerrainRelief missing;
    EXPECT_FALSE(ReadTerrainRelief(folder.path("none.otr").string(), missing));
}

TEST(TerrainRelief, DepthIsHowFarTheReliefReachesBelowTheFace)
{
    TerrainRelief deep;
    ASSERT_TRUE(DecodeTerrainRelief(TwoTriangleRelief(-0.1f).Bytes(), deep));
    EXPECT_EQ(deep.depth, 0.1f);
    TerrainRelief flat;
    ASSERT_TRUE(DecodeTerrainRelief(TwoTriangleRelief(0.2f).Bytes(), flat));
    EXPECT_EQ(flat.depth, 0.0f);
    EXPECT_EQ(flat.triangleEdges, (std::vector<std::uint8_t>{0, 0b0101}));
}

TEST(ReliefIndexLine, ParsesEntriesAndSkipsEverythingElse)
{
    struct LineCase {
        const char* line;
        bool entry;
        std::uint16_t icon;
        const char* file;
        std::optional<std::uint16_t> tile;
    };
    const LineCase cases[] = {
        {"icon 12 a.otr 40", true, 12, "a.otr", 40},
        {"icon 12 a.otr", true, 12, "a.otr", std::nullopt},
        {"icon 12 a.otr\r", true, 12, "a.otr", std::nullopt},
        {"  icon\t65535 sub/b.otr 3 extra words", true, 65535, "sub/b.otr", 3},
        {"icon 12 a.otr 70000", true, 12, "a.otr", std::nullopt},
        {"icon 12 a.otr x", true, 12, "a.otr", std::nullopt},
        {"icon 70000 a.otr", false, 0, "", std::nullopt},
        {"icon -1 a.otr", false, 0, "", std::nullopt},
        {"icon 12x a.otr", false, 0, "", std::nullopt},
        {"Icon 12 a.otr", false, 0, "", std::nullopt},
        {"icon 12", false, 0, "", std::nullopt},
        {"# icon 12 a.otr", false, 0, "", std::nullopt},
        {"", false, 0, "", std::nullopt},
    };
    for (const LineCase& c : cases) {
        const std::optional<ReliefIndexLine> parsed = ReliefIndexLine::Parse(c.line);
        ASSERT_EQ(parsed.has_value(), c.entry) << c.line;
        if (parsed) {
            EXPECT_EQ(parsed->icon, c.icon) << c.line;
            EXPECT_EQ(parsed->file, c.file) << c.line;
            EXPECT_EQ(parsed->textureIcon, c.tile) << c.line;
        }
    }
}

TEST(ReliefIndexLine, FileNamesStayInsideTheFolder)
{
    for (const char* inside : {"a.otr", "sub/a.otr", "sub/../a.otr", "./a.otr", "a/b/../../c.otr"}) {
        EXPECT_TRUE(IsReliefFileNameInsideFolder(inside)) << inside;
    }
    for (const char* outside : {"../a.otr", "/etc/passwd", "\\a.otr", "sub/../../a.otr", "..\\a.otr", "C:\\a.otr",
             "", ".", "sub/.."}) {
        EXPECT_FALSE(IsReliefFileNameInsideFolder(outside)) << outside;
    }
}

class ReliefFolder : public ::testing::Test {
protected:
    void Index(const std::string& text)
    {
        std::ofstream(scratch.path("reliefs") / "index.txt", std::ios::binary) << text;
    }
    std::string Folder() const { return scratch.path("reliefs").string(); }

    void SetUp() override
    {
        std::filesystem::create_directories(scratch.path("reliefs/sub"));
        TwoTriangleRelief().Write(scratch.path("reliefs/a.otr"));
        TwoTriangleRelief(-0.25f).Write(scratch.path("reliefs/sub/b.otr"));
        TwoTriangleRelief().Write(scratch.path("outside.otr"));
        ReliefImage().Magic("OTR9").Write(scratch.path("reliefs/bad.otr"));
    }

    WorldsTest::ScratchFolder scratch;
    TerrainReliefTable table;
};

TEST_F(ReliefFolder, IndexMapsIconsToSharedReliefsAndTiles)
{
    Index("icon 12 a.otr 40\n"
          "icon 13 a.otr\r\n"
          "icon 70000 a.otr\n"
          "icon 14 sub/b.otr 2\n"
          "icon 14 a.otr\n"
          "# a comment\n"
          "icon 15 bad.otr 9\n"
          "icon 16 missing.otr");
    EXPECT_EQ(table.Load(Folder()), 3);
    ASSERT_NE(table.Find(12), nullptr);
    EXPECT_EQ(table.TextureIcon(12), 40);
    EXPECT_EQ(table.Find(13), table.Find(12)); // one file, one relief
    EXPECT_EQ(table.TextureIcon(13), 13);
    EXPECT_EQ(table.Find(14), table.Find(12)); // the later line wins
    EXPECT_EQ(table.TextureIcon(14), 2);
    EXPECT_EQ(table.Find(15), nullptr); // a bad file adds no relief, the tile still counts
    EXPECT_EQ(table.TextureIcon(15), 9);
    EXPECT_EQ(table.Find(16), nullptr);
    EXPECT_EQ(table.Find(70000 & 0xFFFF), nullptr);
}

TEST_F(ReliefFolder, NamesOutsideTheFolderAreNotRead)
{
    const std::string absolute = scratch.path("outside.otr").string();
    Index("icon 1 ../outside.otr\nicon 2 " + absolute + "\nicon 3 sub/../a.otr\n");
    EXPECT_EQ(table.Load(Folder()), 1);
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_NE(table.Find(3), nullptr);
}

TEST_F(ReliefFolder, BackslashesSeparateFoldersLikeSlashes)
{
    Index("icon 1 sub\\b.otr\nicon 2 sub\\..\\..\\outside.otr\n");
    EXPECT_EQ(table.Load(Folder()), 1);
    EXPECT_NE(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(2), nullptr);
}

TEST_F(ReliefFolder, LoadStartsFromEmpty)
{
    Index("icon 12 a.otr 40\n");
    ASSERT_EQ(table.Load(Folder()), 1);
    EXPECT_EQ(table.Load(scratch.path("nowhere").string()), 0);
    EXPECT_EQ(table.Find(12), nullptr);
    EXPECT_EQ(table.TextureIcon(12), 12);
}

TerrainRelief DecodedRelief(const ReliefImage& image)
{
    TerrainRelief relief;
    EXPECT_TRUE(DecodeTerrainRelief(image.Bytes(), relief));
    return relief;
}

MeshData ReliefFaceMesh(const TerrainRelief& relief, int face, std::uint8_t air, bool underlay,
    const UvRect& uv = UvRect{0.0f, 0.0f, 1.0f, 1.0f})
{
    MeshBuilder builder(kTerrainAttributes);
    AppendReliefFace(builder, relief, Vector3(0.0f, 0.0f, 0.0f), face, uv, air, underlay);
    return builder.Take();
}

TEST(ReliefFace, TrianglesReachingIntoOpenAirAreDropped)
{
    const TerrainRelief relief = DecodedRelief(TwoTriangleRelief());
    struct AirCase {
        std::uint8_t air;
        std::size_t triangles;
    };
    const AirCase cases[] = {
        {0x00, 2}, {0x01, 1}, {0x04, 1}, {0x10, 1}, // the 0b0101 triangle crosses +x, +y and their corner
        {0x0A, 2}, {0x20, 2}, {0x40, 2},
    };
    for (const AirCase& c : cases) {
        EXPECT_EQ(ReliefFaceMesh(relief, 0, c.air, false).indices.size(), 3 * c.triangles) << int(c.air);
    }
}

TEST(ReliefFace, VerticesAreAddedOnceInTriangleOrderAndWoundForTheBuilder)
{
    const TerrainRelief relief = DecodedRelief(TwoTriangleRelief());
    const MeshData mesh = ReliefFaceMesh(relief, 4, 0, false, UvRect{0.5f, 0.25f, 0.75f, 0.5f});
    // Second, third, first: file vertices 1, 2, 0; the unused vertex 3 never appears.
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_EQ(mesh.positions[0], Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(mesh.positions[1], Vector3(0.5f, 0.5f, -0.5f)); // (0.5, 0.5, 0) on the top face
    EXPECT_EQ(mesh.positions[2], Vector3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(mesh.texCoords0[1], Vector2(0.75f, 0.25f));
    EXPECT_EQ(mesh.normals[1], Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{2, 1, 0, 1, 2, 0}));
    EXPECT_GT(mesh.FaceNormal(0).Y, 0.0f);
}

TEST(ReliefFace, UnderlayCoversTheClosedNeighbourhoodBelowTheRelief)
{
    const TerrainRelief deep = DecodedRelief(TwoTriangleRelief(-0.1f));
    const MeshData whole = ReliefFaceMesh(deep, 0, 0x00, true);
    EXPECT_EQ(whole.positions.size(), 3u + 36u);
    EXPECT_EQ(whole.indices.size(), 3u * (2u + 18u));
    // First cell is the lower-left corner, sunk 0.9 of the depth under the face.
    EXPECT_EQ(whole.positions[3], Vector3(-1.0f, -0.5f, 0.5f - 0.9f * 0.1f));
    // The tile repeats once per block: this cell shows the right half of the neighbour's tile.
    EXPECT_EQ(whole.texCoords0[3], Vector2(0.5f, 0.0f));
    EXPECT_EQ(whole.texCoords0[5], Vector2(1.0f, 0.5f));

    const MeshData centreOnly = ReliefFaceMesh(deep, 0, 0x0F, true);
    EXPECT_EQ(centreOnly.positions.size(), 3u + 4u); // only the triangle that stays inside the face
    EXPECT_EQ(centreOnly.indices.size(), 3u * (1u + 2u));
    EXPECT_EQ(centreOnly.positions[3], Vector3(-0.5f, 0.5f, 0.5f - 0.9f * 0.1f));

    const MeshData cornerOpen = ReliefFaceMesh(deep, 0, 0x80, true);
    EXPECT_EQ(cornerOpen.positions.size(), 3u + 32u); // the -x-y corner cell is left out
    EXPECT_EQ(cornerOpen.positions[3], Vector3(-0.5f, -0.5f, 0.5f - 0.9f * 0.1f));
}

} // namespace
