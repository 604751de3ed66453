#include "framework/content/ContentManager.h"
#include "framework/content/ContentRoot.h"

#include "framework/content/tests/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Microsoft::Xna::Framework::Content::ContentManager;
using VraContentTest::ContentTree;

TEST(ContentRoots, ResolveAgainstTheBaseOnlyWhenTheFolderExists)
{
    ContentTree tree;
    tree.Write("keep", "");
    VraTest::WriteFile(tree.Root() + "/File", "not a folder");
    const std::string base = tree.Root() + "/";
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("", base), "");
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("Content", ""), "Content");
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("Content", base), tree.ContentRoot());
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("./x/../Content", base), tree.ContentRoot());
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("File", base), "File");
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("Missing", base), "Missing");
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("/elsewhere/Content", base), "/elsewhere/Content");
    EXPECT_EQ(VRA::Internal::ResolveContentRoot("Content", "\xFF"), "Content");
}

TEST(ContentRoots, RelativeRootFollowsThePlatformBasePath)
{
    ContentTree tree;
    tree.Write("keep", "");
    tree.platform.platform.files.basePath = tree.Root() + "/";
    ContentManager manager;
    EXPECT_EQ(manager.TitleRootedDirectory(), tree.ContentRoot());
    EXPECT_EQ(manager.BuildAssetPath("Textures\\hero"), tree.ContentRoot() + "/Textures/hero");
    EXPECT_EQ(manager.BuildAssetPath(""), tree.ContentRoot());

    manager.setRootDirectoryProperty("NoSuchFolder");
    EXPECT_EQ(manager.BuildAssetPath("Textures\\hero"), "NoSuchFolder/Textures/hero");
    manager.setRootDirectoryProperty("");
    EXPECT_EQ(manager.BuildAssetPath("Textures\\hero"), "Textures/hero");
}

TEST(ContentRoots, ExistingPathRepairsLetterCaseOnly)
{
    ContentTree tree;
    tree.Write("Textures/Hero.png", "");
    const ContentManager manager;
    EXPECT_EQ(manager.ResolveExistingAssetPath(tree.ContentRoot() + "/textures/HERO.png"),
        tree.ContentRoot() + "/Textures/Hero.png");
    EXPECT_EQ(manager.ResolveExistingAssetPath(tree.ContentRoot() + "/none.png"), tree.ContentRoot() + "/none.png");
    EXPECT_EQ(manager.ResolveExistingAssetPath("bad\xFF"), "bad\xFF");
}

}  // namespace
