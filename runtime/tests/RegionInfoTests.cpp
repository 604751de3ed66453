#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/RegionInfo.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

using namespace System;
using namespace System::Globalization;

namespace {

struct CodeCase {
    const char* name;
    const char* twoLetter;
    const char* threeLetter;
};

TEST(RegionInfo, CodesArePrefixesOfTheNameAndTheCurrencyIsAlwaysTheDollar)
{
    const CodeCase cases[] = {
        {"US", "US", "US"},
        {"D", "D", "D"},
        {"en-US", "en", "en-"},
        {"gb", "gb", "gb"},
        {" ", " ", " "},
    };
    for (const CodeCase& c : cases) {
        const RegionInfo region(c.name);
        EXPECT_EQ(region.getNameProperty(), c.name);
        EXPECT_EQ(region.getDisplayNameProperty(), c.name);
        EXPECT_EQ(region.getTwoLetterISORegionNameProperty(), c.twoLetter) << c.name;
        EXPECT_EQ(region.getThreeLetterISORegionNameProperty(), c.threeLetter) << c.name;
        EXPECT_EQ(region.getCurrencySymbolProperty(), "$");
        EXPECT_EQ(region.getISOCurrencySymbolProperty(), "USD");
        EXPECT_FALSE(region.getIsMetricProperty());
    }
}

TEST(RegionInfo, EmptyNameIsTheInvariantCultureAndHasNoRegion)
{
    const VraTest::ScopedAppContext appContext;
    AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    try {
        RegionInfo region("");
        FAIL() << "empty name accepted";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "name");
        EXPECT_EQ(e.getMessageProperty(),
            "There is no region associated with the Invariant Culture (Culture ID: 0x7F). (Parameter 'name')");
    }
}

TEST(RegionInfo, CurrentRegionIsOneSharedUsRegion)
{
    const RegionInfo& first = RegionInfo::getCurrentRegionProperty();
    EXPECT_EQ(&first, &RegionInfo::getCurrentRegionProperty());
    EXPECT_EQ(first.getTwoLetterISORegionNameProperty(), "US");
    EXPECT_EQ(first.getThreeLetterISORegionNameProperty(), "US");

    const RegionInfo copy = first;
    EXPECT_EQ(copy.getNameProperty(), "US");
}

}  // namespace
