#include "runtime/EqualityComparer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

using System::Collections::Generic::EqualityComparer;

namespace {

template <typename T>
class FloatingComparerTests : public ::testing::Test {};

using FloatingTypes = ::testing::Types<double, float>;
TYPED_TEST_SUITE(FloatingComparerTests, FloatingTypes);

template <typename T>
T nanWithPayload(bool negative, unsigned payload)
{
    if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<double>((negative ? 0xFFF8000000000000ULL : 0x7FF8000000000000ULL) | payload);
    } else {
        return std::bit_cast<float>((negative ? 0xFFC00000U : 0x7FC00000U) | payload);
    }
}

TYPED_TEST(FloatingComparerTests, EqualsTreatsZerosAndNaNsAsEqual)
{
    using T = TypeParam;
    const auto& comparer = EqualityComparer<T>::Default();
    const T nan1 = nanWithPayload<T>(false, 1);
    const T nan2 = nanWithPayload<T>(true, 5);
    const T inf = std::numeric_limits<T>::infinity();
    struct Case {
        T a;
        T b;
        bool equal;
    };
    const Case cases[] = {
        {T(0), -T(0), true},
        {nan1, nan2, true},
        {nan1, T(1), false},
        {T(1), nan1, false},
        {T(1.5), T(1.5), true},
        {T(1), T(2), false},
        {inf, inf, true},
        {inf, -inf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(comparer.Equals(c.a, c.b), c.equal);
    }
}

TYPED_TEST(FloatingComparerTests, EqualValuesHashAlike)
{
    using T = TypeParam;
    const auto& comparer = EqualityComparer<T>::Default();
    EXPECT_EQ(comparer.GetHashCode(T(0)), 0u);
    EXPECT_EQ(comparer.GetHashCode(-T(0)), 0u);
    EXPECT_EQ(comparer.GetHashCode(nanWithPayload<T>(false, 1)), comparer.GetHashCode(nanWithPayload<T>(true, 3)));
    EXPECT_EQ(comparer.GetHashCode(nanWithPayload<T>(false, 0)), std::hash<T>{}(nanWithPayload<T>(false, 0)));
    EXPECT_EQ(comparer.GetHashCode(T(2.5)), std::hash<T>{}(T(2.5)));
}

TYPED_TEST(FloatingComparerTests, DefaultIsOneSharedInstance)
{
    EXPECT_EQ(&EqualityComparer<TypeParam>::Default(), &EqualityComparer<TypeParam>::Default());
}

TEST(EqualityComparerTests, OtherTypesUseTheirOwnEquality)
{
    const auto& comparer = EqualityComparer<std::string>::Default();
    EXPECT_TRUE(comparer.Equals("a", "a"));
    EXPECT_FALSE(comparer.Equals("a", "A"));
    EXPECT_EQ(comparer.GetHashCode("x"), std::hash<std::string>{}("x"));
}

}  // namespace
