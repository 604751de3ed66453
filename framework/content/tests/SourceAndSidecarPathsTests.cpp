#include "framework/content/ContentManager.h"
#include "framework/content/SidecarPaths.h"
#include "framework/content/VrqSourceFile.h"

#include "framework/content/tests/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace ContentDetail = Microsoft::Xna::Framework::Content::detail;
using Microsoft::Xna::Framework::Content::ContentLoadException;
using Microsoft::Xna::Framework::Content::ContentManager;
using VraContentTest::ContentTree;
using VraContentTest::MessageOf;

// The tree of these tests: the content folder holds textures/rock.vrq and the
// title folder (not the working folder) is the platform's base path.
class ContentSourcePaths : public ::testing::Test {
protected:
    ContentSourcePaths()
    {
        descriptor = tree.Write("textures/rock.vrq", "{}");
        tree.platform.platform.files.basePath = tree.Root() + "/";
    }

    std::string Resolve(const std::string& sourceFile) const
    {
        return VRA::Internal::ResolveVrqSourceFileSafely(descriptor, tree.ContentRoot(), sourceFile);
    }

    std::string Refusal(const std::string& sourceFile) const
    {
        return MessageOf<ContentLoadException>([&] { Resolve(sourceFile); });
    }

    ContentTree tree;
    std::string descriptor;
};

TEST_F(ContentSourcePaths, SourceFilesBecomeNamesInsideTheContentFolder)
{
    EXPECT_EQ(Resolve("rock.png"), "textures/rock.png");
    EXPECT_EQ(Resolve("../shared/rock.png"), "shared/rock.png");
    EXPECT_EQ(Resolve("missing.png"), "textures/missing.png");
    EXPECT_EQ(Resolve("rock.VRQ"), "textures/rock.VRQ");
}

TEST_F(ContentSourcePaths, EscapesAndChainsAreRefused)
{
    const std::string head = "ContentManager: '" + descriptor + "' ";
    EXPECT_EQ(Refusal(""), head + "has an empty 'sourceFile' field.");
    EXPECT_EQ(Refusal("/pics/rock.png"), head + "has an absolute 'sourceFile' path ('/pics/rock.png'), which is not allowed.");
    EXPECT_EQ(Refusal("../../rock.png"),
        head + "has a 'sourceFile' ('../../rock.png') that resolves outside the content root, which is not allowed.");
    EXPECT_EQ(Refusal("rock2.vrq"),
        head + "has a 'sourceFile' ('rock2.vrq') that names another .vrq file; sourceFile chaining is not allowed.");
    const std::string sibling = tree.Write("textures/rock.png.vrq", "{}");
    EXPECT_EQ(Refusal("rock.png"), head + "has a 'sourceFile' ('rock.png') that would resolve to a .vrq file ('"
            + sibling + "') via the normal resolver; sourceFile chaining is not allowed.");
}

TEST_F(ContentSourcePaths, SiblingDescriptorIsFoundWhateverItsLetterCase)
{
    tree.Write("textures/Stone.png.VRQ", "{}");
    const std::string message = Refusal("stone.png");
    EXPECT_NE(message.find("would resolve to a .vrq file"), std::string::npos) << message;
}

TEST_F(ContentSourcePaths, LinksOutOfTheContentFolderAreRefused)
{
    std::filesystem::create_directories(tree.Root() + "/outside");
    std::filesystem::create_directory_symlink(tree.Root() + "/outside", tree.ContentRoot() + "/textures/link");
    EXPECT_NE(Refusal("link/rock.png").find("resolves outside the content root"), std::string::npos);
}

TEST_F(ContentSourcePaths, RelativeRootResolvesAgainstTheTitleFolderLikeLoads)
{
    ContentManager manager;
    const std::string loadedDescriptor = manager.BuildAssetPath("textures/rock.vrq");
    ASSERT_EQ(loadedDescriptor, descriptor);
    EXPECT_EQ(VRA::Internal::ResolveVrqSourceFileSafely(manager, loadedDescriptor, "rock.png"), "textures/rock.png");
}

TEST_F(ContentSourcePaths, RootRelativeSidecarsStayInTheTitleContentFolder)
{
    ContentManager manager;
    EXPECT_EQ(ContentDetail::ResolveRootRelativeSidecarPath(manager, "d.vrq", "vertex", "shaders/a.vert"),
        tree.ContentRoot() + "/shaders/a.vert");
    EXPECT_EQ(ContentDetail::ResolveRootRelativeAssetName(manager, "d.vrq", "vertex", "shaders\\a.vert"), "shaders/a.vert");
    const std::string refusal = "ContentManager: manifest 'd.vrq' field 'vertex' must be a non-empty relative path "
                                "contained within its authorized content root or explicit external bundle.";
    for (const std::string value : {"", "../a.vert", "shaders/../../a.vert", "/etc/passwd", "C:/a.vert", "c:a.vert", "\xFF"}) {
        EXPECT_EQ(MessageOf<ContentLoadException>([&] {
            ContentDetail::ResolveRootRelativeSidecarPath(manager, "d.vrq", "vertex", value);
        }),
            refusal)
            << value;
    }
}

TEST_F(ContentSourcePaths, ManifestSidecarsStayInTheRootOrTheBundleFolder)
{
    ContentManager manager;
    const std::string inside = tree.ContentRoot() + "/Models/m.json";
    EXPECT_EQ(ContentDetail::ResolveManifestRelativeSidecarPath(manager, inside, "buffer", "../Textures/t.bin"),
        tree.ContentRoot() + "/Textures/t.bin");
    const std::string bundle = tree.Root() + "/bundle/m.json";
    EXPECT_EQ(ContentDetail::ResolveManifestRelativeSidecarPath(manager, bundle, "buffer", "t.bin"),
        tree.Root() + "/bundle/t.bin");
    EXPECT_THROW(ContentDetail::ResolveManifestRelativeSidecarPath(manager, bundle, "buffer", "../Textures/t.bin"),
        ContentLoadException);
    EXPECT_THROW(ContentDetail::ResolveManifestRelativeSidecarPath(manager, "", "buffer", "t.bin"), ContentLoadException);
}

TEST_F(ContentSourcePaths, FilePathsBecomeAssetNamesBelowTheContentFolder)
{
    ContentManager manager;
    EXPECT_EQ(ContentDetail::ToContentManagerAssetName(manager, tree.ContentRoot() + "/Textures/../Textures/wood.png"),
        "Textures/wood.png");
    EXPECT_EQ(ContentDetail::ToContentManagerAssetName(manager, tree.Root() + "/Other/wood.png"),
        tree.Root() + "/Other/wood.png");
    manager.setRootDirectoryProperty("");
    EXPECT_EQ(ContentDetail::ToContentManagerAssetName(manager, "Textures/wood.png"), "Textures/wood.png");
}

}  // namespace
