#include "framework/math/CurveKey.h"
#include "framework/math/CurveKeyCollection.h"
#include "runtime/AppContext.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include "framework/math/tests/MathTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <any>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

const CurveKey sample(1.0f, 2.0f, 3.0f, 4.0f, CurveContinuity::Step);

TEST(CurveKeyConstruction, ShortFormsAreSmoothWithZeroTangents)
{
    const CurveKey bare(1.5f, 2.5f);
    EXPECT_EQ(bare, CurveKey(1.5f, 2.5f, 0.0f, 0.0f, CurveContinuity::Smooth));
    const CurveKey tangents(1.5f, 2.5f, -1.0f, 3.0f);
    EXPECT_EQ(tangents.getContinuityProperty(), CurveContinuity::Smooth);
    EXPECT_EQ(tangents.getTangentInProperty(), -1.0f);
    EXPECT_EQ(tangents.getTangentOutProperty(), 3.0f);
}

TEST(CurveKeyCompare, OrdersByPositionAndNaNIsGreaterFromBothSides)
{
    struct Case {
        float left;
        float right;
        int expected;
    };
    const Case cases[] = {
        {1.0f, 2.0f, -1}, {2.0f, 1.0f, 1},  {2.0f, 2.0f, 0},
        {-0.0f, 0.0f, 0}, {NaN, 1.0f, 1},   {1.0f, NaN, 1},
        {NaN, NaN, 1},    {-Inf, Inf, -1},
    };
    for (const Case& c : cases) {
        // Value and tangents must not take part in the order.
        const CurveKey left(c.left, 9.0f, 1.0f, 1.0f);
        const CurveKey right(c.right, -9.0f);
        EXPECT_EQ(left.CompareTo(right), c.expected) << c.left << " vs " << c.right;
    }
}

TEST(CurveKeyEquality, EveryFieldTakesPartAndNaNNeverEquals)
{
    const CurveKey differing[] = {
        CurveKey(9.0f, 2.0f, 3.0f, 4.0f, CurveContinuity::Step),
        CurveKey(1.0f, 9.0f, 3.0f, 4.0f, CurveContinuity::Step),
        CurveKey(1.0f, 2.0f, 9.0f, 4.0f, CurveContinuity::Step),
        CurveKey(1.0f, 2.0f, 3.0f, 9.0f, CurveContinuity::Step),
        CurveKey(1.0f, 2.0f, 3.0f, 4.0f, CurveContinuity::Smooth),
    };
    for (const CurveKey& other : differing) {
        EXPECT_FALSE(sample == other);
        EXPECT_TRUE(sample != other);
        EXPECT_FALSE(sample.Equals(other));
        EXPECT_FALSE(sample.Equals(std::any(other)));
    }
    EXPECT_TRUE(sample.Equals(sample.Clone()));
    EXPECT_TRUE(sample.Equals(std::any(sample)));
    EXPECT_EQ(CurveKey(-0.0f, 0.0f), CurveKey(0.0f, -0.0f));

    const CurveKey withNaN(1.0f, NaN);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_FALSE(withNaN.Equals(withNaN));

    EXPECT_FALSE(sample.Equals(std::any()));
    EXPECT_FALSE(sample.Equals(std::any(1.0f)));
}

TEST(CurveKeyHash, SumsFloatBitsAndContinuityWrapping)
{
    // Zeros of either sign add nothing; the continuity adds its number.
    EXPECT_EQ(CurveKey(1.0f, 2.0f, -0.0f, 0.0f, CurveContinuity::Step).GetHashCode(), 0x7F800001);
    // 0xBF800000 + 0xC0000000 wraps to 0x7F800000.
    EXPECT_EQ(CurveKey(-1.0f, -2.0f).GetHashCode(), 0x7F800000);
    EXPECT_EQ(CurveKey(0.0f, 0.0f).GetHashCode(), 0);
}

// Positions of the collection in order; NaN is written as the text "nan".
std::vector<std::string> positionsOf(const CurveKeyCollection& keys)
{
    std::vector<std::string> positions;
    for (const CurveKey& key : keys) {
        const float p = key.getPositionProperty();
        positions.push_back(std::isnan(p) ? "nan" : std::to_string(p).substr(0, 4));
    }
    return positions;
}

CurveKeyCollection collectionOf(std::initializer_list<CurveKey> keys)
{
    CurveKeyCollection collection;
    for (const CurveKey& key : keys) {
        collection.Add(key);
    }
    return collection;
}

TEST(CurveKeyCollectionAdd, SortsAndKeepsInsertionOrderAmongEqualPositions)
{
    const CurveKeyCollection keys =
        collectionOf({CurveKey(2.0f, 20.0f), CurveKey(1.0f, 10.0f), CurveKey(3.0f, 30.0f), CurveKey(2.0f, 21.0f)});
    ASSERT_EQ(keys.getCountProperty(), 4);
    const float expectedValues[] = {10.0f, 20.0f, 21.0f, 30.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(keys[i].getValueProperty(), expectedValues[i]) << i;
    }
}

TEST(CurveKeyCollectionAdd, NaNPositionsLeadAndLeaveTheRestSorted)
{
    struct Case {
        std::vector<float> added;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1.0f, NaN}, {"nan", "1.00"}},
        // Before the fix, a search that met a NaN key went left and put 2 first.
        {{NaN, NaN, NaN, 1.0f, 2.0f}, {"nan", "nan", "nan", "1.00", "2.00"}},
        {{NaN, 3.0f, 1.0f, NaN, 2.0f, 0.5f}, {"nan", "nan", "0.50", "1.00", "2.00", "3.00"}},
        {{NaN, 2.0f, 2.0f, 1.0f}, {"nan", "1.00", "2.00", "2.00"}},
    };
    for (const Case& c : cases) {
        CurveKeyCollection keys;
        for (const float position : c.added) {
            keys.Add(CurveKey(position, 0.0f));
        }
        EXPECT_EQ(positionsOf(keys), c.expected);
    }
}

TEST(CurveKeyCollectionAdd, NewestNaNKeyGoesToTheFront)
{
    CurveKeyCollection keys = collectionOf({CurveKey(NaN, 1.0f), CurveKey(0.0f, 0.0f)});
    keys.Add(CurveKey(NaN, 2.0f));
    EXPECT_EQ(keys[0].getValueProperty(), 2.0f);
    EXPECT_EQ(keys[1].getValueProperty(), 1.0f);
}

TEST(CurveKeyCollectionSearch, FindsOnlyKeysEqualInAllFields)
{
    CurveKeyCollection keys = collectionOf({CurveKey(1.0f, 10.0f), CurveKey(2.0f, 20.0f), CurveKey(2.0f, 20.0f)});
    EXPECT_EQ(keys.IndexOf(CurveKey(2.0f, 20.0f)), 1);
    EXPECT_TRUE(keys.Contains(CurveKey(1.0f, 10.0f)));
    EXPECT_EQ(keys.IndexOf(CurveKey(2.0f, 21.0f)), -1);
    EXPECT_EQ(keys.IndexOf(CurveKey(2.0f, 20.0f, 0.0f, 0.0f, CurveContinuity::Step)), -1);

    keys.Add(CurveKey(3.0f, NaN));
    EXPECT_FALSE(keys.Contains(keys[3]));

    EXPECT_FALSE(keys.Remove(CurveKey(5.0f, 0.0f)));
    EXPECT_EQ(keys.getCountProperty(), 4);
    EXPECT_TRUE(keys.Remove(CurveKey(2.0f, 20.0f)));
    EXPECT_EQ(positionsOf(keys), (std::vector<std::string>{"1.00", "2.00", "3.00"}));
}

TEST(CurveKeyCollectionSetItem, SamePositionStaysOtherPositionMoves)
{
    CurveKeyCollection keys = collectionOf({CurveKey(1.0f, 10.0f), CurveKey(2.0f, 20.0f), CurveKey(3.0f, 30.0f)});
    keys.setItemProperty(1, CurveKey(2.0f, 25.0f, 1.0f, 1.0f, CurveContinuity::Step));
    EXPECT_EQ(keys.IndexOf(CurveKey(2.0f, 25.0f, 1.0f, 1.0f, CurveContinuity::Step)), 1);

    keys.setItemProperty(0, CurveKey(2.5f, 15.0f));
    EXPECT_EQ(positionsOf(keys), (std::vector<std::string>{"2.00", "2.50", "3.00"}));
    EXPECT_EQ(keys.IndexOf(CurveKey(2.5f, 15.0f)), 1);

    // A key of the same collection as the new value: it moves while the
    // source shifts underneath.
    keys.setItemProperty(2, keys[0]);
    EXPECT_EQ(positionsOf(keys), (std::vector<std::string>{"2.00", "2.00", "2.50"}));
    EXPECT_EQ(keys[1].getValueProperty(), 25.0f);

    keys.setItemProperty(2, CurveKey(NaN, 0.0f));
    EXPECT_EQ(positionsOf(keys), (std::vector<std::string>{"nan", "2.00", "2.00"}));
}

TEST(CurveKeyCollectionEditInPlace, ReferencesChangeValuesNotOrder)
{
    CurveKeyCollection keys = collectionOf({CurveKey(1.0f, 10.0f), CurveKey(2.0f, 20.0f)});
    keys[1].setValueProperty(5.0f);
    keys.getItemProperty(0).setContinuityProperty(CurveContinuity::Step);
    EXPECT_EQ(keys[1].getValueProperty(), 5.0f);
    EXPECT_EQ(keys[0].getContinuityProperty(), CurveContinuity::Step);
}

// Argument messages depend on a process-wide switch; pin it.
class CurveKeyCollectionErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
        keys = collectionOf({CurveKey(1.0f, 10.0f), CurveKey(2.0f, 20.0f)});
    }

    void expectUnchanged() const
    {
        EXPECT_EQ(positionsOf(keys), (std::vector<std::string>{"1.00", "2.00"}));
        EXPECT_EQ(keys[0].getValueProperty(), 10.0f);
    }

    VraTest::ScopedAppContext appContext_;
    CurveKeyCollection keys;
};

TEST_F(CurveKeyCollectionErrors, IndexOutsideTheKeysThrows)
{
    const CurveKeyCollection& view = keys;
    const std::function<void(int)> uses[] = {
        [&](int i) { keys.getItemProperty(i); },
        [&](int i) { view.getItemProperty(i); },
        [&](int i) { keys[i]; },
        [&](int i) { view[i]; },
        [&](int i) { keys.setItemProperty(i, CurveKey(0.0f, 0.0f)); },
        [&](int i) { keys.RemoveAt(i); },
    };
    for (const auto& use : uses) {
        for (const int index : {-1, 2, INT_MIN, INT_MAX}) {
            try {
                use(index);
                ADD_FAILURE() << "no throw for index " << index;
            } catch (const System::ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.getParamNameProperty(), "index");
                EXPECT_EQ(e.getMessageProperty(), "CurveKeyCollection index is out of range (Parameter 'index')");
            }
            expectUnchanged();
        }
    }
}

TEST_F(CurveKeyCollectionErrors, CopyToChecksIndexAndRoom)
{
    std::vector<CurveKey> exact(3, CurveKey(7.0f, 7.0f));
    keys.CopyTo(exact, 1);
    EXPECT_EQ(exact[0], CurveKey(7.0f, 7.0f));
    EXPECT_EQ(exact[1], keys[0]);
    EXPECT_EQ(exact[2], keys[1]);

    std::vector<CurveKey> short_(2, CurveKey(7.0f, 7.0f));
    for (const int arrayIndex : {1, INT_MAX}) {
        try {
            keys.CopyTo(short_, arrayIndex);
            ADD_FAILURE() << "no throw for " << arrayIndex;
        } catch (const System::ArgumentOutOfRangeException&) {
            ADD_FAILURE() << "wrong exception for " << arrayIndex;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Destination array is too small");
            EXPECT_EQ(e.getParamNameProperty(), "");
        }
    }
    EXPECT_EQ(short_[1], CurveKey(7.0f, 7.0f));

    try {
        keys.CopyTo(exact, -1);
        ADD_FAILURE() << "no throw for a negative index";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getMessageProperty(), "arrayIndex is out of range (Parameter 'arrayIndex')");
    }

    std::vector<CurveKey> empty;
    EXPECT_NO_THROW(CurveKeyCollection().CopyTo(empty, 0));
    EXPECT_TRUE(empty.empty());
}

TEST(CurveKeyCollectionClone, CopiesAreIndependent)
{
    CurveKeyCollection keys = collectionOf({CurveKey(1.0f, 10.0f)});
    CurveKeyCollection copy = keys.Clone();
    EXPECT_FALSE(copy.getIsReadOnlyProperty());
    copy[0].setValueProperty(99.0f);
    copy.Add(CurveKey(2.0f, 0.0f));
    EXPECT_EQ(keys[0].getValueProperty(), 10.0f);
    EXPECT_EQ(keys.getCountProperty(), 1);
    keys.Clear();
    EXPECT_EQ(keys.getCountProperty(), 0);
    EXPECT_EQ(copy.getCountProperty(), 2);
}

}  // namespace
