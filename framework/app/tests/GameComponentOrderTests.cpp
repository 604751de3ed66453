#include "framework/app/GameComponentCollection.h"
#include "framework/app/GameComponentOrder.h"
#include "framework/app/tests/GameComponentFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::GameComponentCollection;
using Microsoft::Xna::Framework::GameComponentCollectionEventArgs;
using Microsoft::Xna::Framework::GameTime;
using VRA::Internal::GameComponentOrder;
using VraTest::JournalComponent;

namespace {

using Journal = std::vector<std::string>;

// A collection wired to the order as a running game wires it.
class ComponentOrder : public ::testing::Test {
protected:
    ComponentOrder()
    {
        collection.ComponentAdded += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
            order.OnComponentAdded(sender, args);
        };
        collection.ComponentRemoved += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
            order.OnComponentRemoved(sender, args);
        };
    }

    Journal Tick()
    {
        journal.clear();
        order.UpdateComponents(gameTime);
        order.DrawComponents(gameTime);
        return journal;
    }

    Journal journal;
    GameTime gameTime;
    GameComponentOrder order;
    GameComponentCollection collection;
};

TEST_F(ComponentOrder, EqualOrdersKeepTheOrderInWhichTheyWereSorted)
{
    JournalComponent first("first", journal, 5, 2);
    JournalComponent second("second", journal, 1, 1);
    JournalComponent third("third", journal, 5, 0);
    collection.Add(&first);
    collection.Add(&second);
    collection.Add(&third);
    EXPECT_EQ(journal, (Journal{"init first", "init second", "init third"}));
    EXPECT_EQ(Tick(), (Journal{"update second", "update first", "update third", "draw third", "draw second",
                          "draw first"}));

    // Announcing an unchanged order re-sorts it behind its equals.
    first.SetUpdateOrder(5);
    EXPECT_EQ(Tick(), (Journal{"update second", "update third", "update first", "draw third", "draw second",
                          "draw first"}));

    first.SetDrawOrder(-1);
    third.SetUpdateOrder(0);
    EXPECT_EQ(Tick(), (Journal{"update third", "update second", "update first", "draw first", "draw third",
                          "draw second"}));
}

TEST_F(ComponentOrder, DisabledIsNotUpdatedButStillDrawnAndInvisibleIsNotDrawn)
{
    JournalComponent a("a", journal);
    JournalComponent b("b", journal);
    collection.Add(&a);
    collection.Add(&b);
    a.enabled = false;
    b.visible = false;
    EXPECT_EQ(Tick(), (Journal{"update b", "draw a"}));
}

TEST_F(ComponentOrder, RemovalDuringAPassSkipsTheComponentAtOnce)
{
    JournalComponent a("a", journal, 1);
    JournalComponent b("b", journal, 2);
    JournalComponent c("c", journal, 3);
    collection.Add(&a);
    collection.Add(&b);
    collection.Add(&c);
    a.onUpdate = [&] { collection.Remove(&b); };
    EXPECT_EQ(Tick(), (Journal{"update a", "update c", "draw a", "draw c"}));
}

TEST_F(ComponentOrder, AdditionDuringAPassWaitsForTheNextPass)
{
    JournalComponent a("a", journal, 1);
    JournalComponent late("late", journal, 0);
    collection.Add(&a);
    a.onUpdate = [&] {
        if (!collection.Contains(&late)) {
            collection.Add(&late);
        }
    };
    EXPECT_EQ(Tick(), (Journal{"update a", "init late", "draw a", "draw late"}));
    EXPECT_EQ(Tick(), (Journal{"update late", "update a", "draw a", "draw late"}));
}

TEST_F(ComponentOrder, RemovedComponentIsNoLongerFollowed)
{
    JournalComponent a("a", journal, 1);
    JournalComponent b("b", journal, 2);
    collection.Add(&a);
    collection.Add(&b);
    collection.Remove(&a);
    a.SetUpdateOrder(0);
    a.SetDrawOrder(0);
    EXPECT_EQ(order.SortedUpdateables().size(), 1u);
    EXPECT_EQ(order.SortedDrawables().size(), 1u);
    EXPECT_EQ(Tick(), (Journal{"update b", "draw b"}));
}

TEST_F(ComponentOrder, ComponentsThatNeitherUpdateNorDrawAreOnlyInitialised)
{
    VraTest::PlainComponent plain;
    collection.Add(&plain);
    collection.Add(nullptr);
    EXPECT_EQ(plain.initialized, 1);
    EXPECT_TRUE(order.SortedUpdateables().empty());
    EXPECT_TRUE(order.SortedDrawables().empty());
    collection.Clear();
}

TEST(ComponentOrderLifetime, ComponentMayAnnounceOrdersAfterTheOrderIsGone)
{
    Journal journal;
    JournalComponent a("a", journal, 1);
    {
        GameComponentOrder order;
        order.CategorizeComponent(&a);
    }
    a.SetUpdateOrder(3);
    a.SetDrawOrder(3);
    EXPECT_TRUE(journal.empty());
}

TEST(ComponentOrderLifetime, CategorisingAgainFollowsOnceMore)
{
    Journal journal;
    JournalComponent a("a", journal, 1);
    JournalComponent b("b", journal, 1);
    GameComponentOrder order;
    order.CategorizeComponent(&a);
    order.CategorizeComponent(&b);
    order.CategorizeComponent(&a);
    EXPECT_EQ(order.SortedUpdateables(),
        (std::vector<Microsoft::Xna::Framework::IUpdateable*>{&b, &a}));
}

}  // namespace
