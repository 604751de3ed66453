#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/Uri.h"
#include "runtime/UriFormatException.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace System;

namespace {

struct UriParseCase {
    const char* name;
    std::string text;
    bool absolute;
    const char* scheme;
    const char* userInfo;
    const char* host;
    int port;
    std::string path;
    const char* query;
    const char* fragment;
};

class UriParse : public ::testing::TestWithParam<UriParseCase> {};

TEST_P(UriParse, SplitsTheTextIntoItsComponents)
{
    const UriParseCase& c = GetParam();
    const Uri uri(c.text, UriKind::RelativeOrAbsolute);
    EXPECT_EQ(uri.getIsAbsoluteUriProperty(), c.absolute);
    EXPECT_EQ(uri.getSchemeProperty(), c.scheme);
    EXPECT_EQ(uri.getUserInfoProperty(), c.userInfo);
    EXPECT_EQ(uri.getHostProperty(), c.host);
    EXPECT_EQ(uri.getPortProperty(), c.port);
    EXPECT_EQ(uri.getAbsolutePathProperty(), c.path);
    EXPECT_EQ(uri.getQueryProperty(), c.query);
    EXPECT_EQ(uri.getFragmentProperty(), c.fragment);
}

INSTANTIATE_TEST_SUITE_P(Shapes, UriParse,
    ::testing::Values(
        // Authority form.
        UriParseCase{"Ipv6HostWithPort", "http://[::1]:8080/x?y#z", true, "http", "", "[::1]", 8080, "/x", "?y", "#z"},
        UriParseCase{"UserInfoUpToFirstAt", "https://user:pw@Example.COM:444/a/b?q=1#f", true, "https", "user:pw",
            "Example.COM", 444, "/a/b", "?q=1", "#f"},
        UriParseCase{"EmptyUserInfo", "http://@h/", true, "http", "", "h", 80, "/", "", ""},
        UriParseCase{"MissingPathBeforeQuery", "http://h?a/b", true, "http", "", "h", 80, "/", "?a/b", ""},
        UriParseCase{"MissingPathBeforeFragment", "http://h#f", true, "http", "", "h", 80, "/", "", "#f"},
        UriParseCase{"QuestionMarkInFragment", "http://h/p#f?x", true, "http", "", "h", 80, "/p", "", "#f?x"},
        UriParseCase{"EmptyPortGivesDefault", "http://h:/", true, "http", "", "h", 80, "/", "", ""},
        UriParseCase{"LeadingZerosInPort", "http://h:0080/", true, "http", "", "h", 80, "/", "", ""},
        UriParseCase{"PortZero", "http://h:0/", true, "http", "", "h", 0, "/", "", ""},
        UriParseCase{"HighestPort", "http://h:65535/", true, "http", "", "h", 65535, "/", "", ""},
        UriParseCase{"UpperCaseSchemeHasNoDefault", "HTTP://h/", true, "HTTP", "", "h", -1, "/", "", ""},
        UriParseCase{"SchemeWithoutDefaultNeedsNoHost", "foo:///x", true, "foo", "", "", -1, "/x", "", ""},
        UriParseCase{"SchemeCharacters", "svn+ssh-1.x://h/x", true, "svn+ssh-1.x", "", "h", -1, "/x", "", ""},
        UriParseCase{"TableScheme", "net.tcp://h/x", true, "net.tcp", "", "h", 808, "/x", "", ""},
        UriParseCase{"BracketContentsUnchecked", "http://[zz]/", true, "http", "", "[zz]", 80, "/", "", ""},
        UriParseCase{"Ipv6WithEmptyPort", "http://[::1]:/", true, "http", "", "[::1]", 80, "/", "", ""},
        UriParseCase{"LooseLabels", "http://_a.-b..c/", true, "http", "", "_a.-b..c", 80, "/", "", ""},
        UriParseCase{"Utf8Host", "http://b\xC3\xBC" "cher.de/", true, "http", "", "b\xC3\xBC" "cher.de", 80, "/", "",
            ""},
        UriParseCase{"NoBreakSpaceIsAHostCharacter", "http://a\xC2\xA0/", true, "http", "", "a\xC2\xA0", 80, "/", "",
            ""},
        UriParseCase{"FileWithEmptyHost", "file:///C:/x", true, "file", "", "", -1, "/C:/x", "", ""},
        UriParseCase{"BlanksTrimmed", " \t\r\nhttp://h/p \n", true, "http", "", "h", 80, "/p", "", ""},
        // Drive paths keep everything in the path.
        UriParseCase{"DriveBackslashes", "C:\\dir\\f.txt", true, "file", "", "", -1, "C:\\dir\\f.txt", "", ""},
        UriParseCase{"DriveKeepsQueryAndFragment", "C:/dir/f.txt?x#y", true, "file", "", "", -1, "C:/dir/f.txt?x#y",
            "", ""},
        UriParseCase{"DriveWithBar", "C|/x", true, "file", "", "", -1, "C|/x", "", ""},
        UriParseCase{"OneLetterSchemeIsADrive", "c://host/x", true, "file", "", "", -1, "c://host/x", "", ""},
        // Opaque form.
        UriParseCase{"BareDriveLetterIsAScheme", "C:", true, "C", "", "", -1, "", "", ""},
        UriParseCase{"DriveLetterWithoutSlash", "C:x", true, "C", "", "", -1, "x", "", ""},
        UriParseCase{"MailTo", "mailto:someone@example.com", true, "mailto", "", "", 25, "someone@example.com", "",
            ""},
        UriParseCase{"OpaqueQueryAndFragment", "urn:a:b?c#d", true, "urn", "", "", -1, "a:b", "?c", "#d"},
        // Relative references.
        UriParseCase{"Relative", "a/b?c#d", false, "", "", "", -1, "a/b", "?c", "#d"},
        UriParseCase{"FileSchemeWithoutSlashes", "file:foo", false, "", "", "", -1, "file:foo", "", ""},
        UriParseCase{"UpperFileSchemeOneSlash", "FILE:/x", false, "", "", "", -1, "FILE:/x", "", ""},
        UriParseCase{"SchemeStartsWithDigit", "1http://x", false, "", "", "", -1, "1http://x", "", ""},
        UriParseCase{"UnderscoreInScheme", "my_s://x", false, "", "", "", -1, "my_s://x", "", ""},
        UriParseCase{"NonAsciiInScheme", "h\xC3\xA9:x", false, "", "", "", -1, "h\xC3\xA9:x", "", ""},
        UriParseCase{"LeadingVerticalTabIsKept", "\vhttp://h/", false, "", "", "", -1, "\vhttp://h/", "", ""},
        UriParseCase{"OnlyBlanks", " \t ", false, "", "", "", -1, " \t ", "", ""},
        UriParseCase{"Empty", "", false, "", "", "", -1, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Uri, AbsoluteUriIsTheTrimmedTextOrTheBlanksThemselves)
{
    EXPECT_EQ(Uri(" \thttp://h/p?q#f\r\n").getAbsoluteUriProperty(), "http://h/p?q#f");
    EXPECT_EQ(Uri(" http://h/ ").ToString(), "http://h/");
    EXPECT_EQ(Uri("  ", UriKind::Relative).ToString(), "  ");
    EXPECT_EQ(Uri("\va", UriKind::Relative).ToString(), "\va");
}

struct FormatErrorCase {
    const char* name;
    std::string text;
    const char* message;
};

class UriFormatErrors : public ::testing::TestWithParam<FormatErrorCase> {};

TEST_P(UriFormatErrors, ThrowUriFormatExceptionWithItsMessage)
{
    const FormatErrorCase& c = GetParam();
    try {
        const Uri uri(c.text);
        FAIL() << "parsed with host '" << uri.getHostProperty() << "'";
    } catch (const UriFormatException& e) {
        EXPECT_EQ(e.getMessageProperty(), c.message);
    }
}

constexpr const char* badPort = "Invalid URI: Invalid port specified.";
constexpr const char* badIPv6 = "Invalid URI: An invalid IPv6 address was specified.";
constexpr const char* badHost = "Invalid URI: The hostname could not be parsed.";

INSTANTIATE_TEST_SUITE_P(Texts, UriFormatErrors,
    ::testing::Values(FormatErrorCase{"PortAboveRange", "http://h:65536/", badPort},
        FormatErrorCase{"NegativePort", "http://h:-1/", badPort},
        FormatErrorCase{"SignedPort", "http://h:+80/", badPort},
        FormatErrorCase{"BlankInPort", "http://h: 80/", badPort},
        FormatErrorCase{"LetterInPort", "http://h:8a/", badPort},
        FormatErrorCase{"PortBeyondAnyInteger", "http://h:" + std::string(5000, '9') + "/", badPort},
        FormatErrorCase{"EmptyBrackets", "http://[]/", badIPv6},
        FormatErrorCase{"UnclosedBracket", "http://[::1/", badIPv6},
        FormatErrorCase{"TextAfterBracket", "http://[::1]x/", badIPv6},
        FormatErrorCase{"DoubleClosingBracket", "http://[::1]]:80/", badIPv6},
        FormatErrorCase{"MissingHostWithDefaultPort", "http:///x", badHost},
        FormatErrorCase{"PortWithoutHost", "http://:80/", badHost},
        FormatErrorCase{"UpperCaseSchemeWithPortNoHost", "HTTP://:80/", badHost},
        FormatErrorCase{"SecondAt", "http://a@b@c/", badHost},
        FormatErrorCase{"PercentInHost", "http://h%41/", badHost},
        FormatErrorCase{"BlankInHost", "http://a b/", badHost},
        FormatErrorCase{"ColonInHost", "http://a:b:80/", badHost},
        FormatErrorCase{"C1ControlInHost", "http://a\xC2\x85/", badHost},
        FormatErrorCase{"OverlongInHost", "http://a\xC0\x80/", badHost},
        FormatErrorCase{"SurrogateInHost", "http://a\xED\xA0\x80/", badHost},
        FormatErrorCase{"CutSequenceAtEndOfHost", "http://a\xE2\x82", badHost},
        FormatErrorCase{"BeyondUnicodeInHost", "http://a\xF4\x90\x80\x80/", badHost},
        FormatErrorCase{"RelativeText", "a/b", "URI must be absolute"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Uri, LongPortOfLeadingZerosIsAccepted)
{
    EXPECT_EQ(Uri("http://h:" + std::string(100000, '0') + "8080/").getPortProperty(), 8080);
}

class UriKinds : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_F(UriKinds, KindRequirementFollowsTheParse)
{
    EXPECT_FALSE(Uri("a", UriKind::Relative).getIsAbsoluteUriProperty());
    EXPECT_TRUE(Uri("http://h/", UriKind::Absolute).getIsAbsoluteUriProperty());
    EXPECT_TRUE(Uri("http://h/", UriCreationOptions{}).getIsAbsoluteUriProperty());

    struct Case {
        const char* text;
        UriKind kind;
        const char* message;
    };
    const Case cases[] = {
        {"a", UriKind::Absolute, "URI must be absolute"},
        {"file:x", UriKind::Absolute, "URI must be absolute"},
        {"http://h/", UriKind::Relative, "URI must be relative"},
        {"C:\\x", UriKind::Relative, "URI must be relative"},
        // A syntax error wins over the kind requirement.
        {"http://h:x/", UriKind::Relative, badPort},
    };
    for (const Case& c : cases) {
        try {
            const Uri uri(c.text, c.kind);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const UriFormatException& e) {
            EXPECT_EQ(e.getMessageProperty(), c.message) << c.text;
        }
    }
}

TEST_F(UriKinds, UnknownKindIsRefusedBeforeParsing)
{
    for (const int kind : {3, -1}) {
        try {
            const Uri uri("http://h:x/", static_cast<UriKind>(kind));
            ADD_FAILURE() << kind << " was accepted";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.getMessageProperty(), "The value '" + std::to_string(kind)
                    + "' is not valid for this usage of the type UriKind. (Parameter 'uriKind')");
            EXPECT_EQ(e.getParamNameProperty(), "uriKind");
        }
    }
}

TEST(UriTryCreate, ReplacesOrEmptiesTheCallersPointer)
{
    std::shared_ptr<Uri> result = std::make_shared<Uri>("http://old/");
    const std::shared_ptr<Uri> held = result;

    EXPECT_TRUE(Uri::TryCreate("rel", UriKind::Relative, result));
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, held);
    EXPECT_EQ(result->ToString(), "rel");

    EXPECT_FALSE(Uri::TryCreate("http://h:99999/", UriKind::RelativeOrAbsolute, result));
    EXPECT_EQ(result, nullptr);

    result = held;
    EXPECT_FALSE(Uri::TryCreate("x", static_cast<UriKind>(9), result));
    EXPECT_EQ(result, nullptr);

    EXPECT_FALSE(Uri::TryCreate("rel", UriCreationOptions{}, result));
    EXPECT_TRUE(Uri::TryCreate("http://h/", UriCreationOptions{}, result));
    EXPECT_EQ(result->getHostProperty(), "h");
    EXPECT_EQ(held->getHostProperty(), "old");
}

TEST(Uri, DefaultPortsAreLookedUpExactly)
{
    const std::pair<const char*, int> cases[] = {{"ws", 80}, {"wss", 443}, {"ftp", 21}, {"http", 80},
        {"https", 443}, {"nntp", 119}, {"ldap", 389}, {"gopher", 70}, {"mailto", 25}, {"telnet", 23},
        {"net.tcp", 808}, {"file", -1}, {"HTTP", -1}, {"http ", -1}, {"", -1}};
    for (const auto& [scheme, port] : cases) {
        EXPECT_EQ(Uri::defaultPortForScheme(scheme), port) << scheme;
    }
}

TEST(Uri, AuthorityShowsOnlyAPortThatDiffersFromTheDefault)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://u:p@h:80/", "h"},
        {"http://h:8080/", "h:8080"},
        {"HTTP://h:80/", "h:80"},
        {"HTTP://h/", "h"},
        {"https://[::1]:8443/", "[::1]:8443"},
        {"http://[::1]/", "[::1]"},
        {"mailto:a@b", ""},
        {"C:\\x", ""},
        {"x/y", ""},
    };
    for (const auto& [text, authority] : cases) {
        EXPECT_EQ(Uri(text, UriKind::RelativeOrAbsolute).getAuthorityProperty(), authority) << text;
    }
}

TEST(Uri, PathAndQueryLeavesOutTheFragment)
{
    EXPECT_EQ(Uri("http://h/a?b#c").getPathAndQueryProperty(), "/a?b");
    EXPECT_EQ(Uri("http://h#c").getPathAndQueryProperty(), "/");
    EXPECT_EQ(Uri("p?q#f", UriKind::Relative).getPathAndQueryProperty(), "p?q");
}

TEST(Uri, IsFileNeedsAnAbsoluteUri)
{
    EXPECT_TRUE(Uri("file:///x").getIsFileProperty());
    EXPECT_TRUE(Uri("FiLe://h/x").getIsFileProperty());
    EXPECT_TRUE(Uri("C:\\x").getIsFileProperty());
    EXPECT_FALSE(Uri("http://h/").getIsFileProperty());
    for (const char* text : {"x", "file:foo"}) {
        const Uri relative(text, UriKind::Relative);
        try {
            (void)relative.getIsFileProperty();
            ADD_FAILURE() << text;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.getMessageProperty(), "This operation is not supported for a relative URI.");
        }
    }
}

TEST(Uri, IsLoopbackComparesTheWrittenHostOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://LocalHost/", true},
        {"http://127.0.0.1/", true},
        {"http://LOOPBACK:81/", true},
        {"http://[::1]:8080/", true},
        {"http://[0:0:0:0:0:0:0:1]/", false},
        {"http://127.1/", false},
        {"http://localhost./", false},
        {"http://example.com/", false},
        {"localhost", false},
    };
    for (const auto& [text, loopback] : cases) {
        EXPECT_EQ(Uri(text, UriKind::RelativeOrAbsolute).getIsLoopbackProperty(), loopback) << text;
    }
}

}  // namespace
