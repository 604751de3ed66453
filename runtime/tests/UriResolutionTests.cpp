#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/Uri.h"
#include "runtime/UriFormatException.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace System;

namespace {

struct ResolveCase {
    const char* reference;
    const char* resolved;
};

class UriRfcExamples : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(UriRfcExamples, ResolveAgainstTheRfcBase)
{
    const Uri base("http://a/b/c/d;p?q");
    const Uri resolved(base, GetParam().reference);
    EXPECT_EQ(resolved.ToString(), GetParam().resolved);
    EXPECT_TRUE(resolved.getIsAbsoluteUriProperty());
}

INSTANTIATE_TEST_SUITE_P(Normal, UriRfcExamples,
    ::testing::Values(ResolveCase{"g:h", "g:h"}, ResolveCase{"g", "http://a/b/c/g"},
        ResolveCase{"./g", "http://a/b/c/g"}, ResolveCase{"g/", "http://a/b/c/g/"}, ResolveCase{"/g", "http://a/g"},
        ResolveCase{"//g", "http://g"}, ResolveCase{"?y", "http://a/b/c/d;p?y"},
        ResolveCase{"g?y", "http://a/b/c/g?y"}, ResolveCase{"#s", "http://a/b/c/d;p?q#s"},
        ResolveCase{"g#s", "http://a/b/c/g#s"}, ResolveCase{"g?y#s", "http://a/b/c/g?y#s"},
        ResolveCase{";x", "http://a/b/c/;x"}, ResolveCase{"g;x", "http://a/b/c/g;x"},
        ResolveCase{"g;x?y#s", "http://a/b/c/g;x?y#s"}, ResolveCase{"", "http://a/b/c/d;p?q"},
        ResolveCase{".", "http://a/b/c/"}, ResolveCase{"./", "http://a/b/c/"}, ResolveCase{"..", "http://a/b/"},
        ResolveCase{"../", "http://a/b/"}, ResolveCase{"../g", "http://a/b/g"}, ResolveCase{"../..", "http://a/"},
        ResolveCase{"../../", "http://a/"}, ResolveCase{"../../g", "http://a/g"}));

INSTANTIATE_TEST_SUITE_P(Abnormal, UriRfcExamples,
    ::testing::Values(ResolveCase{"../../../g", "http://a/g"}, ResolveCase{"../../../../g", "http://a/g"},
        ResolveCase{"/./g", "http://a/g"}, ResolveCase{"/../g", "http://a/g"}, ResolveCase{"g.", "http://a/b/c/g."},
        ResolveCase{".g", "http://a/b/c/.g"}, ResolveCase{"g..", "http://a/b/c/g.."},
        ResolveCase{"..g", "http://a/b/c/..g"}, ResolveCase{"./../g", "http://a/b/g"},
        ResolveCase{"./g/.", "http://a/b/c/g/"}, ResolveCase{"g/./h", "http://a/b/c/g/h"},
        ResolveCase{"g/../h", "http://a/b/c/h"}, ResolveCase{"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        ResolveCase{"g;x=1/../y", "http://a/b/c/y"}, ResolveCase{"g?y/./x", "http://a/b/c/g?y/./x"},
        ResolveCase{"g?y/../x", "http://a/b/c/g?y/../x"}, ResolveCase{"g#s/./x", "http://a/b/c/g#s/./x"},
        ResolveCase{"g#s/../x", "http://a/b/c/g#s/../x"}, ResolveCase{"http:g", "http:g"}));

TEST(UriResolution, ResultIsSplitLikeAnyParsedText)
{
    const Uri base("http://a/b/c/d;p?q");
    const Uri resolved(base, "../g?y#s");
    EXPECT_EQ(resolved.getHostProperty(), "a");
    EXPECT_EQ(resolved.getAbsolutePathProperty(), "/b/g");
    EXPECT_EQ(resolved.getQueryProperty(), "?y");
    EXPECT_EQ(resolved.getFragmentProperty(), "#s");

    const Uri network(base, "//g");
    EXPECT_EQ(network.getHostProperty(), "g");
    EXPECT_EQ(network.getAbsolutePathProperty(), "/");

    const Uri sameScheme(base, "http:g");
    EXPECT_EQ(sameScheme.getHostProperty(), "");
    EXPECT_EQ(sameScheme.getAbsolutePathProperty(), "g");
}

struct BaseCase {
    const char* base;
    const char* reference;
    const char* resolved;
};

TEST(UriResolution, QueryAndFragmentOnlyReferences)
{
    const Uri base("http://a/b?q#f");
    const Uri empty(base, "");
    EXPECT_EQ(empty.ToString(), "http://a/b?q#f");
    EXPECT_EQ(empty.getFragmentProperty(), "#f");

    const Uri onlyQuery(base, "?");
    EXPECT_EQ(onlyQuery.ToString(), "http://a/b?");
    EXPECT_EQ(onlyQuery.getQueryProperty(), "?");
    EXPECT_EQ(onlyQuery.getFragmentProperty(), "");

    const Uri onlyFragment(base, "#");
    EXPECT_EQ(onlyFragment.getQueryProperty(), "?q");
    EXPECT_EQ(onlyFragment.getFragmentProperty(), "#");
}

TEST(UriResolution, BasesOfEveryShape)
{
    const BaseCase cases[] = {
        // The authority is rebuilt: user information kept, a default port dropped.
        {"http://user:pw@h:80/a/b", "c", "http://user:pw@h/a/c"},
        {"HTTP://h:80/a", "c", "HTTP://h:80/c"},
        {"http://h:8080/a", "b", "http://h:8080/b"},
        {"http://[::1]:8080/x", "y", "http://[::1]:8080/y"},
        {"foo:///x", "y", "foo:///y"},
        // Opaque bases.
        {"mailto:a@b", "c", "mailto:c"},
        {"urn:x/y/z", "c", "urn:x/y/c"},
        {"urn:", "c", "urn:c"},
        // References that replace the base.
        {"http://a/b", "b:c", "b:c"},
        {"http://a/b", "D:\\y", "D:\\y"},
        {"http://a/b", "//x/../y", "http://x/../y"},
        // No decoding, no trimming inside, no backslash separators.
        {"http://a/b/c", "%2e%2e/g", "http://a/b/%2e%2e/g"},
        {"http://a/b/c", " g", "http://a/b/ g"},
        {"http://a/b/c", "g \n", "http://a/b/g"},
        {"http://a/b/c", "x\\..\\g", "http://a/b/x\\..\\g"},
        // Drive paths stay drive paths.
        {"C:\\dir\\x.txt", "y.txt", "C:/dir/y.txt"},
        {"C:\\dir\\x.txt", "../z", "C:/z"},
        {"C:\\dir\\x.txt", "/z", "C:/z"},
        {"C:\\dir\\x.txt", "//srv/s", "file://srv/s"},
    };
    for (const BaseCase& c : cases) {
        const Uri base(c.base);
        EXPECT_EQ(Uri(base, c.reference).ToString(), c.resolved) << c.base << " + " << c.reference;
    }
}

TEST(UriResolution, FileSchemeReferenceWithoutSlashesIsRelative)
{
    const Uri resolved(Uri("http://a/b"), "file:x");
    EXPECT_FALSE(resolved.getIsAbsoluteUriProperty());
    EXPECT_EQ(resolved.ToString(), "file:x");
}

TEST(UriResolution, DrivePathBaseGivesALocalFile)
{
    const Uri resolved(Uri("C:\\games\\data\\level.bin"), "../music/theme.ogg");
    EXPECT_TRUE(resolved.getIsFileProperty());
    EXPECT_EQ(resolved.getLocalPathProperty(), "C:\\games\\music\\theme.ogg");
}

TEST(UriResolution, Failures)
{
    const VraTest::ScopedAppContext appContext;
    AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    try {
        const Uri resolved(Uri("a", UriKind::Relative), "b");
        FAIL() << "resolved against a relative base";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "baseUri");
        EXPECT_EQ(e.getMessageProperty(),
            "Specified argument was out of the range of valid values. (Parameter 'baseUri')");
    }
    try {
        const Uri resolved(Uri("http://a/b"), "//");
        FAIL() << "resolved to " << resolved.ToString();
    } catch (const UriFormatException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Invalid URI: The hostname could not be parsed.");
    }
}

class UriLeftPart : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_F(UriLeftPart, CutsAfterTheChosenComponent)
{
    struct Case {
        const char* text;
        const char* scheme;
        const char* authority;
        const char* path;
        const char* query;
    };
    const Case cases[] = {
        {"http://u:p@h:8080/a/b?q#f", "http://", "http://u:p@h:8080", "http://u:p@h:8080/a/b",
            "http://u:p@h:8080/a/b?q"},
        {"http://h:80/a?q", "http://", "http://h", "http://h/a", "http://h/a?q"},
        {"C:\\dir\\f.txt", "file:", "", "file:C:\\dir\\f.txt", "file:C:\\dir\\f.txt"},
        {"file:///C:/x", "file://", "", "file:///C:/x", "file:///C:/x"},
        {"foo:///x?q", "foo://", "", "foo:///x", "foo:///x?q"},
        {"foo://", "foo:", "", "foo:/", "foo:/"},
        {"mailto:a@b?subject=x", "mailto:", "", "mailto:a@b", "mailto:a@b?subject=x"},
    };
    for (const Case& c : cases) {
        const Uri uri(c.text);
        EXPECT_EQ(uri.GetLeftPart(UriPartial::Scheme), c.scheme) << c.text;
        EXPECT_EQ(uri.GetLeftPart(UriPartial::Authority), c.authority) << c.text;
        EXPECT_EQ(uri.GetLeftPart(UriPartial::Path), c.path) << c.text;
        EXPECT_EQ(uri.GetLeftPart(UriPartial::Query), c.query) << c.text;
    }
}

TEST_F(UriLeftPart, RefusesUnknownPartsAndRelativeUris)
{
    const Uri uri("http://h/");
    for (const int part : {4, -1}) {
        try {
            (void)uri.GetLeftPart(static_cast<UriPartial>(part));
            ADD_FAILURE() << part;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.getMessageProperty(),
                "The subcomponent, " + std::to_string(part) + ", of this uri is not valid. (Parameter 'part')");
            EXPECT_EQ(e.getParamNameProperty(), "part");
        }
    }
    const Uri relative("a", UriKind::Relative);
    for (const int part : {0, 7}) {
        EXPECT_THROW((void)relative.GetLeftPart(static_cast<UriPartial>(part)), InvalidOperationException);
    }
}

TEST(UriEquality, IgnoresCaseOfSchemeAndHostDefaultPortsUserInfoAndFragment)
{
    const std::pair<const char*, const char*> equal[] = {
        {"http://Example.COM/a", "HTTP://example.com/a"},
        {"http://h/a", "http://h:80/a"},
        {"HTTP://h/a", "http://h:80/a"},
        {"http://u:p@h/a", "http://h/a"},
        {"http://h/a#x", "http://h/a#y"},
        {"http://[::1]/", "http://[::1]:80/"},
    };
    for (const auto& [left, right] : equal) {
        const Uri a(left);
        const Uri b(right);
        EXPECT_TRUE(a == b) << left << " vs " << right;
        EXPECT_FALSE(a != b) << left << " vs " << right;
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode()) << left << " vs " << right;
    }
}

TEST(UriEquality, PathQueryAndEscapesCountByteForByte)
{
    const std::pair<const char*, const char*> unequal[] = {
        {"http://h/A", "http://h/a"},
        {"http://h/%7e", "http://h/%7E"},
        {"http://h/%7E", "http://h/~"},
        {"http://h/a?x", "http://h/a?y"},
        {"http://h/a", "http://h/a?"},
        {"http://h/a", "https://h/a"},
        {"http://h:81/a", "http://h/a"},
        {"http://h/a/../b", "http://h/b"},
    };
    for (const auto& [left, right] : unequal) {
        EXPECT_TRUE(Uri(left) != Uri(right)) << left << " vs " << right;
    }
}

TEST(UriEquality, RelativeUrisCompareTheirWholeText)
{
    const Uri relative("a/b#x", UriKind::Relative);
    EXPECT_EQ(relative, Uri("a/b#x", UriKind::Relative));
    EXPECT_NE(relative, Uri("a/b#y", UriKind::Relative));
    EXPECT_NE(Uri("a", UriKind::Relative), Uri("urn:a"));
}

TEST(UriEquality, IdentityKeyAndHash)
{
    EXPECT_EQ(Uri("HTTP://U@H/").identityKey(), std::string("http\x01h\x01" "80\x01/\x01", 12));
    EXPECT_EQ(Uri("a/b", UriKind::Relative).identityKey(), "\x01relative\x01" "a/b");
    EXPECT_EQ(Uri("urn:x").identityKey(), "urn\x01\x01-1\x01x\x01");

    // Independently computed values: a tail only, whole blocks only, and both,
    // with bytes above 0x7F in a block.
    const std::pair<Uri, int> cases[] = {
        {Uri("http://h/"), 1370018003},
        {Uri("a/b", UriKind::Relative), -303175847},
        {Uri("https://example.com/abc/def?q=1"), -765695281},
        {Uri("abcdef", UriKind::Relative), 1070744010},
        {Uri("\xFF\xFE\x80" "abc", UriKind::Relative), 157240249},
    };
    for (const auto& [uri, hash] : cases) {
        EXPECT_EQ(uri.GetHashCode(), hash) << uri.ToString();
    }
}

}  // namespace
