#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/CultureInfo.h"
#include "runtime/CultureNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/tests/AppContextSupport.h"
#include "runtime/tests/ArgumentMessageSwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace System;
using namespace System::Globalization;
using ArgumentMessageSwitch::netFrameworkSwitch;

namespace {

const std::string nbsp = "\xC2\xA0";
const std::string nnbsp = "\xE2\x80\xAF";
void expectSeparators(const NumberFormatInfo& info, const std::string& decimal, const std::string& group)
{
    EXPECT_EQ(info.getNumberDecimalSeparatorProperty(), decimal);
    EXPECT_EQ(info.getCurrencyDecimalSeparatorProperty(), decimal);
    EXPECT_EQ(info.getPercentDecimalSeparatorProperty(), decimal);
    EXPECT_EQ(info.getNumberGroupSeparatorProperty(), group);
    EXPECT_EQ(info.getCurrencyGroupSeparatorProperty(), group);
    EXPECT_EQ(info.getPercentGroupSeparatorProperty(), group);
}

TEST(NumberFormatInfo, DefaultConstructionGivesTheWritableInvariantSymbols)
{
    const NumberFormatInfo info;
    EXPECT_FALSE(info.getIsReadOnlyProperty());
    expectSeparators(info, ".", ",");
    EXPECT_EQ(info.getNumberDecimalDigitsProperty(), 2);
    EXPECT_EQ(info.getNumberNegativePatternProperty(), 1);
    EXPECT_EQ(info.getNumberGroupSizesProperty(), std::vector<int>{3});
    EXPECT_EQ(info.getCurrencySymbolProperty(), "\xC2\xA4");
    EXPECT_EQ(info.getCurrencyDecimalDigitsProperty(), 2);
    EXPECT_EQ(info.getCurrencyPositivePatternProperty(), 0);
    EXPECT_EQ(info.getCurrencyNegativePatternProperty(), 0);
    EXPECT_EQ(info.getCurrencyGroupSizesProperty(), std::vector<int>{3});
    EXPECT_EQ(info.getNegativeSignProperty(), "-");
    EXPECT_EQ(info.getPositiveSignProperty(), "+");
    EXPECT_EQ(info.getNaNSymbolProperty(), "NaN");
    EXPECT_EQ(info.getPositiveInfinitySymbolProperty(), "Infinity");
    EXPECT_EQ(info.getNegativeInfinitySymbolProperty(), "-Infinity");
    EXPECT_EQ(info.getPercentSymbolProperty(), "%");
    EXPECT_EQ(info.getPerMilleSymbolProperty(), "\xE2\x80\xB0");
    EXPECT_EQ(info.getPercentDecimalDigitsProperty(), 2);
    EXPECT_EQ(info.getPercentPositivePatternProperty(), 0);
    EXPECT_EQ(info.getPercentNegativePatternProperty(), 0);
    EXPECT_EQ(info.getPercentGroupSizesProperty(), std::vector<int>{3});
    EXPECT_EQ(info.getDigitSubstitutionProperty(), 1);
    EXPECT_EQ(info.getNativeDigitsProperty(),
        (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    const NumberFormatInfo& invariant = NumberFormatInfo::getInvariantInfoProperty();
    EXPECT_TRUE(invariant.getIsReadOnlyProperty());
    EXPECT_EQ(&invariant, &NumberFormatInfo::getInvariantInfoProperty());
    EXPECT_FALSE(invariant.Clone().getIsReadOnlyProperty());
}

struct SeparatorSetter {
    const char* name;
    void (NumberFormatInfo::*set)(const std::string&);
    const std::string& (NumberFormatInfo::*get)() const;
    bool refusesEmpty;
};

const SeparatorSetter separatorSetters[] = {
    {"NumberDecimalSeparator", &NumberFormatInfo::setNumberDecimalSeparatorProperty,
        &NumberFormatInfo::getNumberDecimalSeparatorProperty, true},
    {"CurrencyDecimalSeparator", &NumberFormatInfo::setCurrencyDecimalSeparatorProperty,
        &NumberFormatInfo::getCurrencyDecimalSeparatorProperty, true},
    {"PercentDecimalSeparator", &NumberFormatInfo::setPercentDecimalSeparatorProperty,
        &NumberFormatInfo::getPercentDecimalSeparatorProperty, true},
    {"NumberGroupSeparator", &NumberFormatInfo::setNumberGroupSeparatorProperty,
        &NumberFormatInfo::getNumberGroupSeparatorProperty, false},
    {"CurrencyGroupSeparator", &NumberFormatInfo::setCurrencyGroupSeparatorProperty,
        &NumberFormatInfo::getCurrencyGroupSeparatorProperty, false},
    {"PercentGroupSeparator", &NumberFormatInfo::setPercentGroupSeparatorProperty,
        &NumberFormatInfo::getPercentGroupSeparatorProperty, false},
    {"NegativeSign", &NumberFormatInfo::setNegativeSignProperty, &NumberFormatInfo::getNegativeSignProperty, false},
    {"NaNSymbol", &NumberFormatInfo::setNaNSymbolProperty, &NumberFormatInfo::getNaNSymbolProperty, false},
};

class NumberFormatMessages : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_F(NumberFormatMessages, SettersStoreAndRefuseEmptyDecimalSeparators)
{
    for (const SeparatorSetter& s : separatorSetters) {
        SCOPED_TRACE(s.name);
        NumberFormatInfo info;
        (info.*s.set)("#");
        EXPECT_EQ((info.*s.get)(), "#");
        if (s.refusesEmpty) {
            try {
                (info.*s.set)("");
                ADD_FAILURE() << "expected a throw";
            } catch (const ArgumentException& e) {
                EXPECT_EQ(e.getMessageProperty(), "String cannot be empty. (Parameter 'value')");
                EXPECT_EQ(e.getParamNameProperty(), "value");
            }
            EXPECT_EQ((info.*s.get)(), "#");
        } else {
            (info.*s.set)("");
            EXPECT_EQ((info.*s.get)(), "");
        }
    }
}

TEST_F(NumberFormatMessages, SettersRefuseAReadOnlyInstanceBeforeCheckingTheValue)
{
    for (const SeparatorSetter& s : separatorSetters) {
        SCOPED_TRACE(s.name);
        NumberFormatInfo info = NumberFormatInfo::ReadOnly(NumberFormatInfo());
        for (const std::string value : {"", "#"}) {
            try {
                (info.*s.set)(value);
                ADD_FAILURE() << "expected a throw";
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(e.getMessageProperty(), "Instance is read-only.");
            }
        }
    }
    NumberFormatInfo copy = NumberFormatInfo::getInvariantInfoProperty();
    EXPECT_THROW(copy.setNumberDecimalSeparatorProperty(","), InvalidOperationException);
}

TEST(CultureTable, RowsAreSortedAndFoundIgnoringAsciiCaseOnly)
{
    EXPECT_TRUE(std::is_sorted(Globalization::detail::kCultureData.begin(), Globalization::detail::kCultureData.end(),
        [](const auto& a, const auto& b) { return a.name < b.name; }));
    for (const Globalization::detail::CultureData& row : Globalization::detail::kCultureData) {
        SCOPED_TRACE(std::string(row.name));
        std::string upper(row.name);
        std::transform(upper.begin(), upper.end(), upper.begin(),
            [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
        EXPECT_EQ(Globalization::detail::FindCultureData(upper), &row);
        expectSeparators(CultureInfo::MakeNumberFormat(row.name), std::string(row.decimalSeparator),
            std::string(row.groupSeparator));
        EXPECT_EQ(TextInfo(std::string(row.name)).getListSeparatorProperty(), row.listSeparator);
    }
    const char* unknown[] = {"", "en", "en-US ", " en-US", "en_US", "en-USA"};
    for (const char* name : unknown) {
        EXPECT_EQ(Globalization::detail::FindCultureData(name), nullptr) << name;
    }
}

TEST(CultureTable, SeparatorsOfChosenCultures)
{
    struct Case {
        const char* name;
        std::string decimal, group, list;
    };
    const Case cases[] = {
        {"DE-de", ",", ".", ";"},
        {"fr-FR", ",", nnbsp, ";"},
        {"cs-CZ", ",", nbsp, ";"},
        {"nb-NO", ",", nbsp, ";"},
        {"en-GB", ".", ",", ","},
        {"zh-CN", ".", ",", ","},
        {"en", ".", ",", ","},
        {"", ".", ",", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberFormatInfo info = CultureInfo::MakeNumberFormat(c.name);
        EXPECT_FALSE(info.getIsReadOnlyProperty());
        expectSeparators(info, c.decimal, c.group);
        EXPECT_EQ(info.getNegativeSignProperty(), "-");
        EXPECT_EQ(TextInfo(c.name).getListSeparatorProperty(), c.list);
        EXPECT_EQ(TextInfo(c.name).getCultureNameProperty(), c.name);
    }
}

TEST(DateTimeFormatInfo, DefaultConstructionGivesTheInvariantPatternsAndNames)
{
    const DateTimeFormatInfo info;
    EXPECT_FALSE(info.getIsReadOnlyProperty());
    EXPECT_EQ(info.getFullDateTimePatternProperty(), "dddd, dd MMMM yyyy HH:mm:ss");
    EXPECT_EQ(info.getLongDatePatternProperty(), "dddd, dd MMMM yyyy");
    EXPECT_EQ(info.getLongTimePatternProperty(), "HH:mm:ss");
    EXPECT_EQ(info.getShortDatePatternProperty(), "MM/dd/yyyy");
    EXPECT_EQ(info.getShortTimePatternProperty(), "HH:mm");
    EXPECT_EQ(info.getMonthDayPatternProperty(), "MMMM dd");
    EXPECT_EQ(info.getYearMonthPatternProperty(), "yyyy MMMM");
    EXPECT_EQ(info.getDateSeparatorProperty(), "/");
    EXPECT_EQ(info.getTimeSeparatorProperty(), ":");
    EXPECT_EQ(info.getAMDesignatorProperty(), "AM");
    EXPECT_EQ(info.getPMDesignatorProperty(), "PM");
    EXPECT_EQ(info.getAbbreviatedDayNamesProperty()[0], "Sun");
    EXPECT_EQ(info.getDayNamesProperty()[6], "Saturday");
    EXPECT_EQ(info.getShortestDayNamesProperty()[3], "We");
    EXPECT_EQ(info.getAbbreviatedMonthNamesProperty()[8], "Sep");
    EXPECT_EQ(info.getMonthNamesProperty()[11], "December");
    EXPECT_EQ(info.getMonthNamesProperty()[12], "");
    EXPECT_EQ(info.getAbbreviatedMonthGenitiveNamesProperty(), info.getAbbreviatedMonthNamesProperty());
    EXPECT_EQ(info.getMonthGenitiveNamesProperty(), info.getMonthNamesProperty());
    EXPECT_TRUE(DateTimeFormatInfo::getInvariantInfoProperty().getIsReadOnlyProperty());
}

TEST(DateTimeFormatInfo, ProvidesOnlyItselfAndFallsBackToTheInvariant)
{
    const DateTimeFormatInfo info;
    EXPECT_EQ(info.GetFormat(typeid(DateTimeFormatInfo)), &info);
    EXPECT_EQ(info.GetFormat(typeid(NumberFormatInfo)), nullptr);
    EXPECT_EQ(&DateTimeFormatInfo::GetInstance(&info), &info);
    EXPECT_EQ(&DateTimeFormatInfo::GetInstance(nullptr), &DateTimeFormatInfo::getInvariantInfoProperty());
    const CultureInfo culture("de-DE");
    EXPECT_EQ(&DateTimeFormatInfo::GetInstance(&culture), &culture.getDateTimeFormatProperty());
}

TEST(CultureInfo, BuildsFromTheTableKeepingTheNameAsGiven)
{
    const CultureInfo culture("EN-us");
    EXPECT_EQ(culture.getNameProperty(), "EN-us");
    EXPECT_FALSE(culture.getIsReadOnlyProperty());
    EXPECT_FALSE(culture.getNumberFormatProperty().getIsReadOnlyProperty());
    EXPECT_FALSE(culture.getDateTimeFormatProperty().getIsReadOnlyProperty());
    EXPECT_FALSE(culture.getTextInfoProperty().getIsReadOnlyProperty());
    EXPECT_EQ(culture.getTextInfoProperty().getCultureNameProperty(), "EN-us");
    EXPECT_EQ(culture.getTextInfoProperty().getListSeparatorProperty(), ",");

    const CultureInfo frozen("pl-PL", true, true);
    EXPECT_TRUE(frozen.getIsReadOnlyProperty());
    EXPECT_TRUE(frozen.getNumberFormatProperty().getIsReadOnlyProperty());
    EXPECT_TRUE(frozen.getDateTimeFormatProperty().getIsReadOnlyProperty());
    EXPECT_TRUE(frozen.getTextInfoProperty().getIsReadOnlyProperty());
    expectSeparators(frozen.getNumberFormatProperty(), ",", nbsp);

    const CultureInfo copy(frozen);
    EXPECT_EQ(copy.getNameProperty(), "pl-PL");
    EXPECT_TRUE(copy.getNumberFormatProperty().getIsReadOnlyProperty());
    EXPECT_TRUE(copy.getTextInfoProperty().getIsReadOnlyProperty());
    EXPECT_EQ(copy.getTextInfoProperty().getListSeparatorProperty(), ";");

    // The unchecked constructor takes any name, with the invariant separators.
    const CultureInfo unchecked("en_US", false, false);
    expectSeparators(unchecked.getNumberFormatProperty(), ".", ",");
}

TEST(CultureInfo, GetFormatHandsOutItsOwnFormats)
{
    const CultureInfo& invariant = CultureInfo::getInvariantCultureProperty();
    EXPECT_EQ(invariant.getNameProperty(), "");
    EXPECT_TRUE(invariant.getIsReadOnlyProperty());
    const auto* number = static_cast<const NumberFormatInfo*>(invariant.GetFormat(typeid(NumberFormatInfo)));
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->getIsReadOnlyProperty());
    EXPECT_EQ(number->getNumberDecimalSeparatorProperty(), ".");

    const CultureInfo culture("de-DE");
    EXPECT_EQ(culture.GetFormat(typeid(NumberFormatInfo)), &culture.getNumberFormatProperty());
    EXPECT_EQ(culture.GetFormat(typeid(DateTimeFormatInfo)), &culture.getDateTimeFormatProperty());
    EXPECT_EQ(culture.GetFormat(typeid(TextInfo)), nullptr);
    EXPECT_EQ(culture.GetFormat(typeid(CultureInfo)), nullptr);
    EXPECT_EQ(culture.GetFormat(typeid(int)), nullptr);
}

class CultureNames : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_F(CultureNames, MalformedNamesAreRefused)
{
    const char* bad[] = {"e", "en-", "-US", "en--US", "en_US", "e1-US", "engl-US", "en-abcdefghi", "en-U S",
        "en-\xC3\xA9", "12", "-", "en-US-"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        try {
            CultureInfo culture(name);
            ADD_FAILURE() << "expected a throw";
        } catch (const CultureNotFoundException& e) {
            EXPECT_EQ(e.getMessageProperty(),
                "Culture is not supported. (Parameter 'name')\n" + std::string(name)
                    + " is an invalid culture identifier.");
            EXPECT_EQ(e.getParamNameProperty(), "name");
            EXPECT_EQ(e.getInvalidCultureNameProperty(), name);
            EXPECT_EQ(e.getInvalidCultureIdProperty(), -1);
            EXPECT_EQ(e.getHResultProperty(), ArgumentException::HResult);
        }
    }
}

TEST_F(CultureNames, WellFormedNamesAreAcceptedInOrOutOfTheTable)
{
    const char* good[] = {"", "und", "en", "tlh-Latn-x-abc12345", "EN-us", "de-1996", "zh-Hans-CN"};
    for (const char* name : good) {
        EXPECT_NO_THROW(CultureInfo culture(name)) << name;
    }
}

TEST_F(CultureNames, MessageFollowsTheParameterNameSwitch)
{
    AppContext::SetSwitch(netFrameworkSwitch, true);
    const CultureNotFoundException e("name", "xx_YY", "Culture is not supported.");
    EXPECT_EQ(e.getMessageProperty(),
        "Culture is not supported.\nParameter name: name\nxx_YY is an invalid culture identifier.");
    const CultureNotFoundException unnamed("", "q", "Bad.");
    EXPECT_EQ(unnamed.getMessageProperty(), "Bad.\nq is an invalid culture identifier.");
    EXPECT_EQ(unnamed.getParamNameProperty(), "");
}

// The process defaults and this thread's cultures are shared state: every test
// starts and ends with none set.
class CurrentCulture : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
        CultureInfo::setDefaultThreadCurrentUICultureProperty(nullptr);
        CultureInfo::setCurrentCultureProperty(nullptr);
        CultureInfo::setCurrentUICultureProperty(nullptr);
    }

    template <typename F>
    static auto onNewThread(F f)
    {
        decltype(f()) result;
        std::thread thread([&] { result = f(); });
        thread.join();
        return result;
    }
};

TEST_F(CurrentCulture, FallsBackToTheInvariantCulture)
{
    const auto name = onNewThread([] { return CultureInfo::getCurrentCultureProperty()->getNameProperty(); });
    EXPECT_EQ(name, "");
    EXPECT_EQ(CultureInfo::getCurrentCultureProperty().get(), &CultureInfo::getInvariantCultureProperty());
    EXPECT_EQ(CultureInfo::getCurrentUICultureProperty().get(), &CultureInfo::getInvariantCultureProperty());
}

TEST_F(CurrentCulture, EveryThreadSeesTheProcessDefaultUnlessItHasItsOwn)
{
    CultureInfo::setDefaultThreadCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    CultureInfo::setDefaultThreadCurrentUICultureProperty(std::make_shared<const CultureInfo>("fr-FR"));
    EXPECT_EQ(onNewThread([] { return CultureInfo::getCurrentCultureProperty()->getNameProperty(); }), "de-DE");
    EXPECT_EQ(onNewThread([] { return CultureInfo::getCurrentUICultureProperty()->getNameProperty(); }), "fr-FR");

    CultureInfo::setCurrentCultureProperty(std::make_shared<const CultureInfo>("sv-SE"));
    EXPECT_EQ(CultureInfo::getCurrentCultureProperty()->getNameProperty(), "sv-SE");
    EXPECT_EQ(CultureInfo::getCurrentUICultureProperty()->getNameProperty(), "fr-FR");
    EXPECT_EQ(onNewThread([] { return CultureInfo::getCurrentCultureProperty()->getNameProperty(); }), "de-DE");
    EXPECT_EQ(CultureInfo::getDefaultThreadCurrentCultureProperty()->getNameProperty(), "de-DE");
}

TEST_F(CurrentCulture, AHeldCultureOutlivesTheReplacedDefault)
{
    CultureInfo::setDefaultThreadCurrentCultureProperty(std::make_shared<const CultureInfo>("de-DE"));
    const auto first = CultureInfo::getCurrentCultureProperty();
    CultureInfo::setDefaultThreadCurrentCultureProperty(std::make_shared<const CultureInfo>("ja-JP"));
    const auto second = CultureInfo::getCurrentCultureProperty();
    // Both stay usable together, in one expression.
    EXPECT_EQ(first->getNumberFormatProperty().getNumberDecimalSeparatorProperty()
            + second->getNumberFormatProperty().getNumberDecimalSeparatorProperty(),
        ",.");
    EXPECT_EQ(first->getNameProperty(), "de-DE");
}

TEST_F(CurrentCulture, ConcurrentReadersAndAWriterAlwaysSeeAWholeCulture)
{
    std::vector<std::thread> readers;
    std::atomic<bool> bad{false};
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                const auto culture = CultureInfo::getCurrentCultureProperty();
                const std::string& name = culture->getNameProperty();
                if (name != "" && name != "de-DE" && name != "en-US") {
                    bad = true;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        CultureInfo::setDefaultThreadCurrentCultureProperty(
            std::make_shared<const CultureInfo>(i % 2 == 0 ? "de-DE" : "en-US"));
    }
    for (std::thread& t : readers) {
        t.join();
    }
    EXPECT_FALSE(bad);
}

}  // namespace
