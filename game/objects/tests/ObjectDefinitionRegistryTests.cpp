#include "game/objects/ObjectDefinitionRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace OmbrixDravlin::Game {
namespace {

const ObjectDefinitionRegistry& Objects()
{
    return ObjectDefinitionRegistry::Instance();
}

TEST(ObjectDefinitionRegistryTest, TypesUpTo203HaveTheirOwnEntry)
{
    for (int type = 0; type <= 203; ++type) {
        const auto objectType = static_cast<Def::ObjectType>(type);
        EXPECT_TRUE(Objects().IsSupported(objectType)) << type;
        EXPECT_EQ(Objects().Get(objectType).type, type);
    }
}

TEST(ObjectDefinitionRegistryTest, TypesAbove203ReadAnEntryThatIsNeverDrawn)
{
    const ObjectDefinition& fallback = Objects().Get(204);
    ObjectDefinition undefined;
    undefined.role = 3;
    undefined.category = 10;
    EXPECT_EQ(fallback, undefined);
    for (int type = 204; type <= 255; ++type) {
        const auto objectType = static_cast<Def::ObjectType>(type);
        EXPECT_FALSE(Objects().IsSupported(objectType)) << type;
        EXPECT_EQ(&Objects().Get(objectType), &fallback) << type;
    }
}

TEST(ObjectDefinitionRegistryTest, InstanceIsOneObject)
{
    EXPECT_EQ(&ObjectDefinitionRegistry::Instance(), &ObjectDefinitionRegistry::Instance());
}

struct ObjectFactsCase {
    int type;
    int motionClass;
    bool importable;
    bool defaultPatrol;
};

// The ends of each listed run of types and the types just outside them.
TEST(ObjectDefinitionRegistryTest, ListedTypesCarryTheirFacts)
{
    const ObjectFactsCase cases[] = {
        {0, 0, false, false},   {1, 1, true, false},    {2, 1, true, true},
        {4, 1, true, true},     {5, 1, true, false},    {7, 1, true, false},
        {8, 2, false, false},   {11, 2, false, false},  {12, 1, true, false},
        {13, 1, true, false},   {14, 2, false, false},  {15, 2, false, false},
        {16, 1, true, false},   {17, 1, true, false},   {18, 1, false, false},
        {19, 1, true, false},   {20, 1, true, true},    {21, 1, true, false},
        {22, 2, false, false},  {23, 2, false, false},  {24, 1, true, false},
        {26, 1, true, false},   {27, 2, false, false},  {28, 1, false, false},
        {29, 1, false, false},  {30, 1, true, false},   {31, 1, false, false},
        {32, 1, true, true},    {33, 1, true, true},    {34, 2, false, false},
        {39, 2, false, false},  {40, 1, true, false},   {41, 2, false, false},
        {42, 2, false, false},  {43, 0, false, false},  {44, 1, true, true},
        {45, 0, false, false},  {46, 1, true, false},   {47, 1, true, false},
        {48, 1, false, false},  {49, 1, true, false},   {51, 1, true, false},
        {52, 2, false, false},  {53, 2, false, false},  {54, 1, true, true},
        {55, 1, true, false},   {56, 2, false, false},  {58, 2, false, false},
        {59, 0, false, false},  {89, 0, false, false},  {90, 2, false, false},
        {93, 2, false, false},  {94, 0, false, false},  {95, 0, false, false},
        {96, 1, true, false},   {97, 1, false, false},  {98, 2, false, false},
        {100, 2, false, false}, {101, 0, false, false}, {199, 0, false, false},
        {200, 1, false, false}, {203, 1, false, false}, {204, 0, false, false},
        {255, 0, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        const ObjectDefinition& definition = Objects().Get(static_cast<Def::ObjectType>(expected.type));
        EXPECT_EQ(definition.motionClass, expected.motionClass);
        EXPECT_EQ(definition.importable, expected.importable);
        EXPECT_EQ(definition.defaultPatrol, expected.defaultPatrol);
    }
}

// Only objects placed in worlds come from legacy worlds, and only those can
// get a default patrol.
TEST(ObjectDefinitionRegistryTest, ImportedTypesAreMovingWorldObjects)
{
    for (int type = 0; type <= 255; ++type) {
        const ObjectDefinition& definition = Objects().Get(static_cast<Def::ObjectType>(type));
        if (definition.importable) {
            EXPECT_EQ(definition.motionClass, 1) << type;
        }
        if (definition.defaultPatrol) {
            EXPECT_TRUE(definition.importable) << type;
        }
    }
}

struct DefinitionRowCase {
    int type;
    int shape, sheet, role, category, conveyor;
    bool destructible, hostile, heavyImpact, passesOverDucking, popsBalloon, touchPickup, hitsPersonal, objective;
    int pathSpan;
};

TEST(ObjectDefinitionRegistryTest, DefinitionsDescribeDrawingAndRules)
{
    const DefinitionRowCase cases[] = {
        {0, 0, 0, 0, 0, 0, false, false, false, false, false, false, false, false, 0},
        {1, 2, 2, 1, 1, 0, false, false, false, false, false, false, false, false, 0},
        {3, 1, 1, 1, 2, 0, true, true, false, true, true, false, false, false, 0},
        {4, 1, 1, 1, 2, 0, true, true, false, false, false, false, true, false, 30},
        {5, 1, 1, 1, 3, 0, false, false, false, false, false, true, false, false, 0},
        {7, 1, 1, 1, 3, 0, false, false, false, false, false, true, false, true, 0},
        {10, 1, 3, 2, 7, 0, false, false, false, false, false, false, false, false, 0},
        {12, 2, 2, 1, 5, 0, true, false, false, false, false, false, false, false, 0},
        {16, 1, 1, 1, 2, 0, true, true, false, false, true, false, false, false, 10},
        {17, 1, 1, 1, 2, 0, true, true, true, false, false, false, false, false, 15},
        {18, 1, 1, 1, 2, 0, true, false, false, false, false, false, false, false, 0},
        {20, 1, 1, 1, 2, 0, true, true, true, false, false, false, false, false, 8},
        {21, 1, 1, 1, 3, 0, false, false, false, false, false, true, false, true, 0},
        {22, 1, 1, 2, 8, 0, false, false, false, false, false, false, false, false, 0},
        {23, 1, 1, 2, 6, 0, false, false, false, false, false, false, false, false, 0},
        {28, 1, 1, 1, 4, 0, true, false, false, false, false, false, false, false, 0},
        {29, 1, 1, 1, 4, 0, false, false, false, false, false, true, false, false, 0},
        {31, 1, 2, 1, 4, 0, false, false, false, false, false, true, false, false, 0},
        {33, 1, 5, 1, 2, 0, true, false, false, false, false, false, true, false, 10},
        {34, 1, 1, 2, 7, 0, true, false, false, false, false, false, false, false, 0},
        {38, 1, 6, 2, 7, 0, false, false, false, false, false, false, false, false, 0},
        {43, 1, 1, 3, 10, 0, false, false, false, false, false, false, false, false, 0},
        {44, 1, 1, 1, 2, 0, true, false, false, false, false, false, false, false, 6},
        {47, 2, 2, 1, 1, 1, false, false, false, false, false, false, false, false, 0},
        {48, 2, 2, 1, 1, 2, false, false, false, false, false, false, false, false, 0},
        {52, 1, 2, 2, 8, 0, true, false, false, false, false, false, false, false, 0},
        {53, 1, 3, 2, 7, 0, false, false, false, false, false, false, false, false, 0},
        {54, 1, 1, 1, 2, 0, true, false, false, false, false, false, false, false, 20},
        {55, 1, 1, 1, 4, 0, false, false, false, false, false, true, false, false, 0},
        {58, 1, 1, 2, 7, 0, false, false, false, false, false, false, false, false, 0},
        {59, 1, 1, 3, 10, 0, false, false, false, false, false, false, false, false, 0},
        {96, 1, 1, 1, 2, 0, true, true, false, false, true, false, false, false, 0},
        {97, 1, 1, 1, 2, 0, true, true, false, false, true, false, false, false, 0},
        {100, 1, 3, 2, 7, 0, false, false, false, false, false, false, false, false, 0},
        {199, 1, 1, 3, 10, 0, false, false, false, false, false, false, false, false, 0},
        {200, 1, 4, 1, 9, 0, true, false, false, false, false, false, false, false, 0},
        {203, 1, 5, 1, 9, 0, true, false, false, false, false, false, false, false, 0},
        {255, 0, 0, 3, 10, 0, false, false, false, false, false, false, false, false, 0},
    };
    for (const DefinitionRowCase& c : cases) {
        SCOPED_TRACE(c.type);
        const ObjectDefinition& d = Objects().Get(static_cast<Def::ObjectType>(c.type));
        EXPECT_EQ(d.shape, c.shape);
        EXPECT_EQ(d.sheet, c.sheet);
        EXPECT_EQ(d.role, c.role);
        EXPECT_EQ(d.category, c.category);
        EXPECT_EQ(d.conveyor, c.conveyor);
        EXPECT_EQ(d.destructible, c.destructible);
        EXPECT_EQ(d.hostile, c.hostile);
        EXPECT_EQ(d.heavyImpact, c.heavyImpact);
        EXPECT_EQ(d.passesOverDucking, c.passesOverDucking);
        EXPECT_EQ(d.popsBalloon, c.popsBalloon);
        EXPECT_EQ(d.touchPickup, c.touchPickup);
        EXPECT_EQ(d.hitsPersonal, c.hitsPersonal);
        EXPECT_EQ(d.objective, c.objective);
        EXPECT_EQ(d.pathSpan, c.pathSpan);
    }
}

// The play rules pick objects by category; each family has exactly its types.
TEST(ObjectDefinitionRegistryTest, CategoriesGroupTheirTypes)
{
    const std::vector<std::vector<int>> expected = {
        {0},
        {1, 47, 48},
        {2, 3, 4, 16, 17, 18, 20, 32, 33, 44, 54, 96, 97},
        {5, 6, 7, 21, 49, 50, 51},
        {13, 19, 24, 25, 26, 28, 29, 30, 31, 40, 46, 55},
        {12},
        {23},
        {8, 9, 10, 11, 14, 15, 34, 35, 36, 37, 38, 39, 41, 42, 53, 57, 58, 90, 91, 92, 93, 98, 99, 100},
        {22, 27, 52, 56},
        {200, 201, 202, 203},
    };
    std::vector<std::vector<int>> found(expected.size());
    int undefined = 0;
    for (int type = 0; type <= 203; ++type) {
        const int category = Objects().Get(static_cast<Def::ObjectType>(type)).category;
        if (category == 10)
            ++undefined;
        else
            found.at(static_cast<std::size_t>(category)).push_back(type);
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(undefined, 204 - 70);
}

TEST(ObjectDefinitionRegistryTest, ResolvePicksSheetAndIcon)
{
    struct Case {
        int type;
        int phase;
        int iconOverride;
        int sheet;
        int icon;
        bool visible;
    };
    const Case cases[] = {
        {0, 5, 0, 0, 0, false},     {204, 5, 0, 0, 0, false},   {255, 0, 7, 2, 7, false},
        {101, 0, 0, 1, 0, true},    {101, 77, 0, 1, 0, true},   {5, 3, 7, 2, 7, true},
        {8, 0, 65535, 2, 65535, true}, {52, 0, 0, 2, -1, false}, {52, 16, 0, 2, 367, true},
        {38, 0, 0, 5, 266, true},   {38, 29, 0, 5, 267, true},  {38, 30, 0, 1, 40, true},
        {38, 89, 0, 1, 46, true},   {38, 90, 0, 5, 266, true},  {38, 30, 9, 2, 9, true},
        {1, 3, 0, 2, 29, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.phase << " override " << c.iconOverride);
        const ResolvedObjectIcon resolved =
            Objects().Resolve(static_cast<Def::ObjectType>(c.type), c.phase, static_cast<std::uint16_t>(c.iconOverride));
        EXPECT_EQ(&resolved.definition.get(), &Objects().Get(static_cast<Def::ObjectType>(c.type)));
        EXPECT_EQ(resolved.shape, resolved.definition.get().shape);
        EXPECT_EQ(resolved.sheet, c.sheet);
        EXPECT_EQ(resolved.icon, c.icon);
        EXPECT_EQ(resolved.visible, c.visible);
    }
}

TEST(ObjectDefinitionRegistryTest, AlternatingSheetCountsNegativePhasesBackwards)
{
    const std::pair<int, int> cases[] = {{-1, 1}, {-60, 1}, {-61, 5}, {-90, 5}, {179, 1}, {180, 5}};
    for (const auto& [phase, sheet] : cases)
        EXPECT_EQ(Objects().Resolve(38, phase, 0).sheet, sheet) << phase;
}

} // namespace
} // namespace OmbrixDravlin::Game
