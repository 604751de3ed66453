#include "framework/content/ContentLoadException.h"
#include "framework/content/ExternalReferencePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ContentDetail = Microsoft::Xna::Framework::Content::detail;
using Microsoft::Xna::Framework::Content::ContentLoadException;

TEST(ExternalReferences, ResolveBesideTheReferringAsset)
{
    struct Case {
        std::string referring;
        std::string reference;
        std::string resolved;
    };
    const std::vector<Case> cases = {
        {"Models/ship", "..\\Textures\\rock", "Textures/rock"},
        {"ship", "rock", "rock"},
        {"a/b", "sub\\tex", "a/sub/tex"},
        {"m", "x/..", "."},
        {"a/r", "b/..", "a/"},
        {"a\\r", ".//b/./c", "a/b/c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentDetail::ResolveExternalReferencePath(c.referring, c.reference), c.resolved) << c.reference;
    }
}

TEST(ExternalReferences, RootedOrEscapingReferencesAreRefused)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Models/ship", "../../x"},
        {"m", "a/../.."},
        {"m", "/x"},
        {"m", "\\x"},
        {"m", "C:\\x"},
        {"m", "c:x"},
        {"m", ".."},
    };
    for (const auto& [referring, reference] : cases) {
        try {
            ContentDetail::ResolveExternalReferencePath(referring, reference);
            ADD_FAILURE() << reference << " was accepted";
        } catch (const ContentLoadException& e) {
            EXPECT_EQ(std::string(e.what()), "ContentReader::ReadExternalReference(): '" + reference + "' (relative to '"
                    + referring + "') resolves outside the content root.");
        }
    }
}

}  // namespace
