#include "framework/content/ContentManager.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "framework/content/tests/XnbFileBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Content::ContentManager;
using Microsoft::Xna::Framework::Content::ContentManifestEntry;
using VraContentTest::XnbBodyBuilder;

class ContentManifests : public ::testing::Test {
protected:
    void SetUp() override { manager.setRootDirectoryProperty(tree.ContentRoot()); }

    const ContentManifestEntry* Find(const std::string& name)
    {
        const std::vector<ContentManifestEntry>& manifest = manager.GetContentManifest();
        const auto found = std::find_if(
            manifest.begin(), manifest.end(), [&](const ContentManifestEntry& entry) { return entry.assetName == name; });
        return found == manifest.end() ? nullptr : &*found;
    }

    VraContentTest::ContentTree tree;
    ContentManager manager;
};

using Extensions = std::vector<std::string>;

TEST_F(ContentManifests, FormsOfOneNameShareAnEntry)
{
    tree.Write("hero.xnb",
        VraContentTest::AsText(VraContentTest::XnbFile(XnbBodyBuilder().Table({"Int", "List`1[[Int]]"}).Count(0))));
    tree.Write("hero.vrq", "{}");
    tree.Write("hero.png", "png");
    tree.Write("Textures/hero.png", "png");
    tree.Write("archive.tar.gz", "");
    tree.Write("README", "");
    tree.Write("map.vrb", "");
    tree.Write("Up.XNB", "");
    const ContentManifestEntry* hero = Find("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->hasXnb);
    EXPECT_TRUE(hero->hasVrq);
    EXPECT_EQ(hero->otherExtensions, Extensions{".png"});
    EXPECT_EQ(hero->xnbReaderNames, (Extensions{"Int", "List`1[[Int]]"}));
    ASSERT_NE(Find("Textures/hero"), nullptr);
    EXPECT_EQ(Find("archive.tar")->otherExtensions, Extensions{".gz"});
    EXPECT_EQ(Find("README")->otherExtensions, Extensions{""});
    EXPECT_EQ(Find("map")->otherExtensions, Extensions{".vrb"});
    EXPECT_FALSE(Find("Up")->hasXnb);
    EXPECT_EQ(Find("Up")->otherExtensions, Extensions{".XNB"});
    EXPECT_EQ(manager.GetContentManifest().size(), 6U);
}

TEST_F(ContentManifests, BookkeepingFilesAndProjectFoldersAreLeftOut)
{
    tree.Write(".vra-contentproj/cache/hero.png", "");
    tree.Write("Sub/.vra-contentproj/deep.png", "");
    tree.Write(".vra-content.lock", "");
    tree.Write("Sub/.vra-content-manifest.json", "");
    tree.Write("Other/.vra-contentproj", "a file of that name");
    const std::vector<ContentManifestEntry>& manifest = manager.GetContentManifest();
    ASSERT_EQ(manifest.size(), 1U);
    EXPECT_EQ(manifest[0].assetName, "Other/.vra-contentproj");
    EXPECT_EQ(manifest[0].otherExtensions, Extensions{""});
}

TEST_F(ContentManifests, UnreadableCompiledFilesKeepTheirFlagWithoutReaders)
{
    tree.WriteSized("big.xnb", 67108865);
    tree.Write("empty.xnb", "");
    tree.Write("damaged.xnb", "XNBw\x05");
    tree.Write("lying.xnb", VraContentTest::AsText(VraContentTest::XnbFile(XnbBodyBuilder().Table({"Int"}), 'w', 5, 0, 99)));
    for (const char* name : {"big", "empty", "damaged", "lying"}) {
        const ContentManifestEntry* entry = Find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->hasXnb) << name;
        EXPECT_TRUE(entry->xnbReaderNames.empty()) << name;
    }
}

TEST_F(ContentManifests, ScannedOnceUntilRefreshed)
{
    tree.Write("one.png", "");
    EXPECT_EQ(manager.GetContentManifest().size(), 1U);
    tree.Write("two.png", "");
    EXPECT_EQ(manager.GetContentManifest().size(), 1U);
    manager.RefreshContentManifest();
    EXPECT_EQ(manager.GetContentManifest().size(), 2U);
}

TEST(ContentManifestRoots, MissingRootGivesAnEmptyListOnce)
{
    VraContentTest::ContentTree tree;
    ContentManager manager;
    manager.setRootDirectoryProperty(tree.ContentRoot() + "/Missing");
    EXPECT_TRUE(manager.GetContentManifest().empty());
    tree.Write("Missing/late.png", "");
    EXPECT_TRUE(manager.GetContentManifest().empty());
    manager.RefreshContentManifest();
    EXPECT_EQ(manager.GetContentManifest().size(), 1U);
}

}  // namespace
