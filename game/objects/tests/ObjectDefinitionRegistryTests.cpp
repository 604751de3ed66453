#include "game/objects/ObjectDefinitionRegistry.h"

#include <gtest/gtest.h>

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

TEST(ObjectDefinitionRegistryTest, TypesAbove203ReadAnEntryThatDescribesNothing)
{
    const ObjectDefinition& fallback = Objects().Get(204);
    EXPECT_EQ(fallback, ObjectDefinition{});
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

} // namespace
} // namespace OmbrixDravlin::Game
