#include "framework/math/Curve.h"
#include "runtime/AppContext.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include "framework/math/tests/MathTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

Curve curveOf(std::initializer_list<CurveKey> keys)
{
    Curve curve;
    for (const CurveKey& key : keys) {
        curve.getKeysProperty().Add(key);
    }
    return curve;
}

// Keys (0, 0) and (1, 1) with zero tangents: the smooth step from 0 to 1.
Curve unitRamp()
{
    return curveOf({CurveKey(0.0f, 0.0f), CurveKey(1.0f, 1.0f)});
}

TEST(CurveEvaluate, EmptyAndSingleKeyCurvesAreFlat)
{
    EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);
    EXPECT_TRUE(Curve().getIsConstantProperty());

    Curve single = curveOf({CurveKey(2.0f, 7.0f, 5.0f, 5.0f)});
    single.setPreLoopProperty(CurveLoopType::Linear);
    single.setPostLoopProperty(CurveLoopType::CycleOffset);
    for (const float position : {-10.0f, 2.0f, 10.0f, NaN}) {
        EXPECT_EQ(single.Evaluate(position), 7.0f) << position;
    }
    EXPECT_TRUE(single.getIsConstantProperty());
    EXPECT_FALSE(unitRamp().getIsConstantProperty());
}

TEST(CurveEvaluate, InsideTheKeysFollowsTheSinglePrecisionHermite)
{
    EXPECT_EQ(unitRamp().Evaluate(0.5f), 0.5f);
    // Bits that differ if the segment ran in double precision (…24) or the
    // segment parameter were divided in single precision (…23).
    const Curve curve = curveOf({CurveKey(0.1f, 1.1f, 0.0f, 0.7f), CurveKey(2.9f, 2.3f, -1.9f, 0.0f)});
    EXPECT_BITS(curve.Evaluate(1.02f), 0x3FD28D25);
    EXPECT_EQ(curve.Evaluate(0.1f), 1.1f);
    EXPECT_EQ(curve.Evaluate(2.9f), 2.3f);
}

TEST(CurveEvaluate, StepKeyHoldsUntilTheNextKey)
{
    const Curve curve = curveOf({CurveKey(0.0f, 5.0f, 0.0f, 0.0f, CurveContinuity::Step), CurveKey(1.0f, 9.0f)});
    EXPECT_EQ(curve.Evaluate(0.999f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 9.0f);
}

TEST(CurveEvaluate, ZeroLengthSegmentGivesItsFirstKey)
{
    const Curve curve = curveOf({CurveKey(1.0f, 5.0f), CurveKey(1.0f, 7.0f), CurveKey(2.0f, 9.0f)});
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

float evaluateRamp(CurveLoopType preLoop, CurveLoopType postLoop, float position)
{
    Curve curve = unitRamp();
    curve.setPreLoopProperty(preLoop);
    curve.setPostLoopProperty(postLoop);
    return curve.Evaluate(position);
}

struct LoopCase {
    CurveLoopType loop;
    float position;
    float expected;
};

TEST(CurveEvaluate, LoopTypesAfterTheLastKey)
{
    const LoopCase cases[] = {
        {CurveLoopType::Constant, 2.0f, 1.0f},
        {CurveLoopType::Linear, 2.0f, 1.0f},
        {CurveLoopType::Cycle, 2.0f, 0.0f},
        {CurveLoopType::CycleOffset, 2.0f, 2.0f},
        {CurveLoopType::Oscillate, 2.0f, 0.0f},
        {CurveLoopType::Cycle, 1.25f, 0.15625f},
        {CurveLoopType::CycleOffset, 2.25f, 2.15625f},
        {CurveLoopType::Oscillate, 1.25f, 0.84375f},
    };
    for (const LoopCase& c : cases) {
        EXPECT_EQ(evaluateRamp(CurveLoopType::Constant, c.loop, c.position), c.expected)
            << int(c.loop) << " at " << c.position;
    }
}

TEST(CurveEvaluate, LoopTypesBeforeTheFirstKey)
{
    const LoopCase cases[] = {
        {CurveLoopType::Constant, -0.25f, 0.0f},
        {CurveLoopType::Cycle, -0.25f, 0.84375f},
        {CurveLoopType::CycleOffset, -0.25f, -0.15625f},
        // n = -1 is odd: mirrored, the segment at 1 - 0.75.
        {CurveLoopType::Oscillate, -0.25f, 0.15625f},
        // Exactly one span before the first key counts as cycle -2.
        {CurveLoopType::Cycle, -1.0f, 1.0f},
        {CurveLoopType::CycleOffset, -1.0f, -1.0f},
        {CurveLoopType::Oscillate, -1.0f, 1.0f},
    };
    for (const LoopCase& c : cases) {
        EXPECT_EQ(evaluateRamp(c.loop, CurveLoopType::Constant, c.position), c.expected)
            << int(c.loop) << " at " << c.position;
    }
}

TEST(CurveEvaluate, LinearLoopsFollowTheOuterTangents)
{
    Curve curve = curveOf({CurveKey(0.0f, 0.0f, 2.0f, 9.0f), CurveKey(1.0f, 1.0f, 9.0f, 3.0f)});
    curve.setPreLoopProperty(CurveLoopType::Linear);
    curve.setPostLoopProperty(CurveLoopType::Linear);
    EXPECT_EQ(curve.Evaluate(-0.5f), -1.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 4.0f);
}

TEST(CurveCycles, CountsWholeSpansTowardMinusInfinity)
{
    struct Case {
        float position;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 0},
        {2.0f, 2},
        {-0.25f, -1},
        {-1.0f, -2},
        {2147483520.0f, 2147483520},
        {-2147483520.0f, -2147483520},
        {-2147483647.0f, INT_MIN},
        // Out of the int range and NaN: INT_MIN, never undefined behaviour.
        {2147483648.0f, INT_MIN},
        {3e9f, INT_MIN},
        {-3e9f, INT_MIN},
        {Inf, INT_MIN},
        {-Inf, INT_MIN},
        {NaN, INT_MIN},
    };
    const Curve curve = unitRamp();
    for (const Case& c : cases) {
        EXPECT_EQ(curve.GetNumberOfCycle(c.position), c.expected) << c.position;
    }
}

TEST(CurveCycles, ReciprocalOfTheSpanIsTakenFirst)
{
    // 41 * (1/41) rounds to just below 1 in single precision.
    const Curve curve = curveOf({CurveKey(0.0f, 0.0f), CurveKey(41.0f, 1.0f)});
    EXPECT_EQ(curve.GetNumberOfCycle(41.0f), 0);
    // A span that is no span at all counts no cycles on either side.
    const Curve flat = curveOf({CurveKey(1.0f, 0.0f), CurveKey(1.0f, 1.0f)});
    EXPECT_EQ(flat.GetNumberOfCycle(5.0f), 0);
    EXPECT_EQ(flat.GetNumberOfCycle(-5.0f), 0);
}

// The cycle arithmetic can fold a position just past either end key; it then
// takes that key's value instead of extrapolating the end segment.
TEST(CurveEvaluate, FoldedPositionsRoundedPastTheEndsClampToTheKeys)
{
    Curve above = curveOf({CurveKey(0.1f, 2.0f, 0.0f, 5.0f), CurveKey(0.7f, 3.0f, 7.0f, 11.0f)});
    above.setPostLoopProperty(CurveLoopType::Cycle);
    // Folds to 0.7000004, above the last key.
    EXPECT_EQ(above.Evaluate(fromBits(0x41959999)), 3.0f);

    Curve below = curveOf({CurveKey(0.1f, 2.0f, 0.0f, 1000.0f), CurveKey(1.9f, 3.0f)});
    below.setPostLoopProperty(CurveLoopType::Cycle);
    // Folds to 0.0999981, below the first key.
    EXPECT_EQ(below.Evaluate(fromBits(0x41D8CCCC)), 2.0f);
}

TEST(CurveEvaluate, ExtremePositionsStayWithinTheKeys)
{
    const CurveLoopType bounded[] = {
        CurveLoopType::Constant,
        CurveLoopType::Cycle,
        CurveLoopType::Oscillate,
        static_cast<CurveLoopType>(7),
        static_cast<CurveLoopType>(-1),
    };
    const float positions[] = {1e30f, -1e30f, 3e9f, -3e9f, FLT_MAX, -FLT_MAX, Inf, -Inf, 1e-45f, -1e-45f, 1.0f};
    for (const CurveLoopType loop : bounded) {
        Curve curve = unitRamp();
        curve.setPreLoopProperty(loop);
        curve.setPostLoopProperty(loop);
        for (const float position : positions) {
            const float value = curve.Evaluate(position);
            EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << int(loop) << " at " << position << " gave " << value;
        }
        EXPECT_TRUE(std::isnan(curve.Evaluate(NaN))) << int(loop);
    }

    // An unknown loop type takes the nearest end key.
    Curve unknown = unitRamp();
    unknown.setPreLoopProperty(static_cast<CurveLoopType>(9));
    unknown.setPostLoopProperty(static_cast<CurveLoopType>(9));
    EXPECT_EQ(unknown.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(unknown.Evaluate(3.0f), 1.0f);

    // Beyond the int range the cycle count saturates at INT_MIN.
    Curve offset = unitRamp();
    offset.setPostLoopProperty(CurveLoopType::CycleOffset);
    EXPECT_EQ(offset.Evaluate(1e30f), -2147483648.0f);  // (1 - 0) * INT_MIN + 1, rounded
}

TEST(CurveEvaluate, NaNKeysLeadWithoutBreakingTheOrderedKeys)
{
    Curve curve = curveOf({CurveKey(0.0f, 0.0f), CurveKey(NaN, 4.0f), CurveKey(1.0f, 1.0f), CurveKey(NaN, 5.0f)});
    EXPECT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    // Every other answer is degenerate; none may read outside the keys.
    const CurveLoopType loops[] = {CurveLoopType::Constant, CurveLoopType::Cycle, CurveLoopType::CycleOffset,
        CurveLoopType::Oscillate, CurveLoopType::Linear};
    for (const CurveLoopType loop : loops) {
        curve.setPreLoopProperty(loop);
        curve.setPostLoopProperty(loop);
        for (const float position : {-1.0f, 0.5f, 3.0f, NaN, Inf, -Inf}) {
            static_cast<void>(curve.Evaluate(position));
        }
    }
}

TEST(CurveTangents, FlatLinearAndSmoothFromTheNeighbours)
{
    struct Case {
        int index;
        CurveTangent type;
        float tangentIn;
        float tangentOut;
    };
    const Case cases[] = {
        {1, CurveTangent::Flat, 0.0f, 0.0f},
        {1, CurveTangent::Linear, 2.0f, 1.0f},
        {1, CurveTangent::Smooth, 1.0f, 2.0f},
        // The end keys stand in for their missing neighbour.
        {0, CurveTangent::Linear, 0.0f, 2.0f},
        {0, CurveTangent::Smooth, 0.0f, 2.0f},
        {2, CurveTangent::Linear, 1.0f, 0.0f},
        {2, CurveTangent::Smooth, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Curve curve = curveOf({CurveKey(0.0f, 0.0f, 9.0f, 9.0f), CurveKey(1.0f, 2.0f, 9.0f, 9.0f),
            CurveKey(3.0f, 3.0f, 9.0f, 9.0f)});
        curve.ComputeTangent(c.index, c.type);
        const CurveKey& key = curve.getKeysProperty()[c.index];
        EXPECT_EQ(key.getTangentInProperty(), c.tangentIn) << c.index << " type " << int(c.type);
        EXPECT_EQ(key.getTangentOutProperty(), c.tangentOut) << c.index << " type " << int(c.type);
        EXPECT_EQ(key.getPositionProperty(), c.index == 2 ? 3.0f : float(c.index));
    }
}

TEST(CurveTangents, SmoothMultipliesBeforeDividing)
{
    // The other orders of the same formula give …bd or …be for the tangent in.
    Curve curve = curveOf({CurveKey(0.1f, 0.7f), CurveKey(1.3f, 2.0f), CurveKey(2.3f, 4.1f)});
    curve.ComputeTangent(1, CurveTangent::Smooth);
    EXPECT_BITS(curve.getKeysProperty()[1].getTangentInProperty(), 0x3FED61BC);
    EXPECT_BITS(curve.getKeysProperty()[1].getTangentOutProperty(), 0x3FC5D174);
}

TEST(CurveTangents, SmoothIsFlatWhereTheNeighboursAreLevel)
{
    Curve level = curveOf({CurveKey(0.0f, 3.0f, 1.0f, 1.0f), CurveKey(1.0f, 3.0f, 1.0f, 1.0f), CurveKey(4.0f, 3.0f)});
    level.ComputeTangents(CurveTangent::Smooth);
    for (const CurveKey& key : level.getKeysProperty()) {
        EXPECT_EQ(key.getTangentInProperty(), 0.0f);
        EXPECT_EQ(key.getTangentOutProperty(), 0.0f);
    }
    // A rise of 2^-23 is not below the tolerance; 2^-24 is.
    Curve rising = curveOf({CurveKey(0.0f, 1.0f), CurveKey(1.0f, 1.0f), CurveKey(2.0f, fromBits(0x3F800001))});
    rising.ComputeTangent(1, CurveTangent::Smooth);
    EXPECT_EQ(rising.getKeysProperty()[1].getTangentOutProperty(), std::ldexp(1.0f, -24));
    Curve almost = curveOf({CurveKey(0.0f, 0.5f), CurveKey(1.0f, 0.5f), CurveKey(2.0f, fromBits(0x3F000001))});
    almost.ComputeTangent(1, CurveTangent::Smooth);
    EXPECT_EQ(almost.getKeysProperty()[1].getTangentOutProperty(), 0.0f);
}

TEST(CurveTangents, SeparateTypesAndUnknownTypesLeaveTangents)
{
    Curve curve = curveOf({CurveKey(0.0f, 0.0f, 9.0f, 9.0f), CurveKey(1.0f, 2.0f, 9.0f, 9.0f)});
    curve.ComputeTangents(CurveTangent::Flat, CurveTangent::Linear);
    EXPECT_EQ(curve.getKeysProperty()[0].getTangentInProperty(), 0.0f);
    EXPECT_EQ(curve.getKeysProperty()[0].getTangentOutProperty(), 2.0f);
    EXPECT_EQ(curve.getKeysProperty()[1].getTangentOutProperty(), 0.0f);

    curve.ComputeTangent(1, static_cast<CurveTangent>(5), CurveTangent::Linear);
    EXPECT_EQ(curve.getKeysProperty()[1].getTangentInProperty(), 0.0f);
    curve.getKeysProperty()[1].setTangentInProperty(6.0f);
    curve.ComputeTangent(1, static_cast<CurveTangent>(5));
    EXPECT_EQ(curve.getKeysProperty()[1].getTangentInProperty(), 6.0f);
}

TEST(CurveTangents, KeyIndexOutsideTheKeysThrows)
{
    const VraTest::ScopedAppContext appContext;
    System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    Curve curve = curveOf({CurveKey(0.0f, 0.0f, 9.0f, 9.0f), CurveKey(1.0f, 1.0f, 9.0f, 9.0f)});
    for (const int index : {-1, 2, INT_MIN}) {
        try {
            curve.ComputeTangent(index, CurveTangent::Flat);
            ADD_FAILURE() << "no throw for " << index;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "keyIndex");
            EXPECT_EQ(e.getMessageProperty(), "Curve keyIndex is out of range (Parameter 'keyIndex')");
        }
    }
    EXPECT_EQ(curve.getKeysProperty()[0].getTangentInProperty(), 9.0f);
    EXPECT_NO_THROW(Curve().ComputeTangents(CurveTangent::Smooth));
}

TEST(CurveCopies, CloneAndCollectionConstructorAreIndependent)
{
    Curve original = unitRamp();
    original.setPreLoopProperty(CurveLoopType::Oscillate);
    original.setPostLoopProperty(CurveLoopType::Cycle);
    Curve copy = original.Clone();
    EXPECT_EQ(copy.getPreLoopProperty(), CurveLoopType::Oscillate);
    EXPECT_EQ(copy.getPostLoopProperty(), CurveLoopType::Cycle);
    copy.getKeysProperty()[1].setValueProperty(5.0f);
    EXPECT_EQ(original.Evaluate(1.0f), 1.0f);

    const Curve fromKeys(original.getKeysProperty());
    EXPECT_EQ(fromKeys.getPreLoopProperty(), CurveLoopType::Constant);
    EXPECT_EQ(fromKeys.getPostLoopProperty(), CurveLoopType::Constant);
    original.getKeysProperty().Clear();
    EXPECT_EQ(fromKeys.getKeysProperty().getCountProperty(), 2);
}

}  // namespace
