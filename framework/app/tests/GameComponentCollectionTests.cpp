#include "framework/app/GameComponentCollection.h"
#include "framework/app/tests/GameComponentFixtures.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/NullReferenceException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::GameComponentCollection;
using Microsoft::Xna::Framework::GameComponentCollectionEventArgs;
using Microsoft::Xna::Framework::IGameComponent;
using VraTest::PlainComponent;

namespace {

using Components = std::vector<IGameComponent*>;

Components Contents(const GameComponentCollection& collection)
{
    return Components(collection.begin(), collection.end());
}

// Records every added and removed event as "+" or "-" and the component.
class RecordedCollection : public ::testing::Test {
protected:
    RecordedCollection()
    {
        collection.ComponentAdded += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
            EXPECT_EQ(sender, &collection);
            events.emplace_back('+', args.getGameComponentProperty());
        };
        collection.ComponentRemoved += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
            EXPECT_EQ(sender, &collection);
            events.emplace_back('-', args.getGameComponentProperty());
        };
    }

    std::string ModificationMessage(const std::function<void(GameComponentCollection::Enumerator&)>& use)
    {
        collection.Remove(&extra);
        GameComponentCollection::Enumerator enumerator = collection.GetEnumerator();
        collection.Add(&extra);
        try {
            use(enumerator);
        } catch (const System::InvalidOperationException& e) {
            return e.getMessageProperty();
        }
        return "(nothing thrown)";
    }

    GameComponentCollection collection;
    std::vector<std::pair<char, IGameComponent*>> events;
    PlainComponent a;
    PlainComponent b;
    PlainComponent c;
    PlainComponent extra;
};

TEST_F(RecordedCollection, AddsAndInsertsInOrderRaisingAddedForEach)
{
    collection.Add(&a);
    collection.Insert(0, &b);
    collection.Insert(2, &c);
    EXPECT_EQ(Contents(collection), (Components{&b, &a, &c}));
    EXPECT_EQ(collection.getCountProperty(), 3u);
    EXPECT_EQ(collection.IndexOf(&c), 2);
    EXPECT_EQ(collection.IndexOf(&extra), -1);
    EXPECT_TRUE(collection.Contains(&a));
    EXPECT_EQ(collection[1], &a);
    EXPECT_EQ(events, (std::vector<std::pair<char, IGameComponent*>>{{'+', &a}, {'+', &b}, {'+', &c}}));
    EXPECT_EQ(collection.GetTypeName(), "Microsoft.Xna.Framework.GameComponentCollection");
}

TEST_F(RecordedCollection, NullEntryIsSilentAndUniqueLikeAnyOther)
{
    collection.Add(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(collection.IndexOf(nullptr), 0);
    EXPECT_THROW(collection.Add(nullptr), System::ArgumentException);
    collection.Add(&a);
    EXPECT_TRUE(collection.Remove(nullptr));
    EXPECT_EQ(Contents(collection), Components{&a});
    EXPECT_EQ(events, (std::vector<std::pair<char, IGameComponent*>>{{'+', &a}}));
}

TEST_F(RecordedCollection, DuplicateIsRefusedWithoutChangingAnything)
{
    collection.Add(&a);
    GameComponentCollection::Enumerator enumerator = collection.GetEnumerator();
    try {
        collection.Insert(0, &a);
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "Cannot add the same game component to a game component collection multiple times.");
    }
    EXPECT_EQ(Contents(collection), Components{&a});
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(enumerator.MoveNext());  // the version did not move
}

TEST_F(RecordedCollection, IndexesBeyondTheEndAreRefused)
{
    collection.Add(&a);
    const std::vector<std::function<void()>> calls = {
        [this] { collection.Insert(2, &b); },
        [this] { collection.Insert(2, std::make_shared<PlainComponent>()); },
        [this] { collection.RemoveAt(1); },
        [this] { (void)collection[1]; },
        [this] { collection.Insert(static_cast<std::size_t>(-1), &b); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " was accepted";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "index") << i;
        }
    }
    EXPECT_EQ(Contents(collection), Components{&a});
}

TEST_F(RecordedCollection, SetItemIsAlwaysRefused)
{
    collection.Add(&a);
    try {
        collection.SetItem(0, &b);
        FAIL() << "no exception";
    } catch (const System::NotSupportedException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "Cannot set a value using operator[] on GameComponentCollection.  Use Add/Remove instead.");
    }
    EXPECT_EQ(Contents(collection), Components{&a});
}

TEST_F(RecordedCollection, RemoveTakesTheComponentOutAndReportsIt)
{
    collection.Add(&a);
    collection.Add(&b);
    EXPECT_FALSE(collection.Remove(&c));
    EXPECT_TRUE(collection.Remove(&a));
    collection.RemoveAt(0);
    EXPECT_EQ(collection.getCountProperty(), 0u);
    EXPECT_EQ(events, (std::vector<std::pair<char, IGameComponent*>>{{'+', &a}, {'+', &b}, {'-', &a}, {'-', &b}}));
}

TEST_F(RecordedCollection, ClearReportsEveryEntryWhileTheyAreStillListed)
{
    collection.Add(&a);
    collection.Add(nullptr);
    collection.Add(&b);
    std::vector<std::uint64_t> countsSeen;
    collection.ComponentRemoved += [this, &countsSeen](System::Object*, const GameComponentCollectionEventArgs&) {
        countsSeen.push_back(collection.getCountProperty());
    };
    events.clear();
    collection.Clear();
    EXPECT_EQ(events, (std::vector<std::pair<char, IGameComponent*>>{{'-', &a}, {'-', nullptr}, {'-', &b}}));
    EXPECT_EQ(countsSeen, (std::vector<std::uint64_t>{3, 3, 3}));
    EXPECT_EQ(collection.getCountProperty(), 0u);
}

TEST_F(RecordedCollection, HandlerFailureReachesTheCallerAfterTheChange)
{
    collection.ComponentAdded += [](System::Object*, const GameComponentCollectionEventArgs&) {
        throw std::runtime_error("handler");
    };
    auto owned = std::make_shared<PlainComponent>();
    const std::weak_ptr<PlainComponent> watch = owned;
    EXPECT_THROW(collection.Add(owned), std::runtime_error);
    owned.reset();
    // Listed, so still owned by the collection.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(collection.getCountProperty(), 1u);
}

TEST_F(RecordedCollection, EnumeratorWalksTheComponentsOnce)
{
    collection.Add(&a);
    collection.Add(&b);
    GameComponentCollection::Enumerator enumerator = collection.GetEnumerator();
    EXPECT_THROW(enumerator.getCurrentProperty(), System::InvalidOperationException);
    Components seen;
    while (enumerator.MoveNext()) {
        seen.push_back(std::any_cast<IGameComponent*>(enumerator.getCurrentProperty()));
        EXPECT_EQ(enumerator.Current(), seen.back());
    }
    EXPECT_EQ(seen, (Components{&a, &b}));
    try {
        enumerator.getCurrentProperty();
        FAIL() << "no exception";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Enumerator has no current component.");
    }
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), &a);
}

TEST_F(RecordedCollection, EnumeratorNoticesAModification)
{
    const char* const modified = "Collection was modified during enumeration.";
    EXPECT_EQ(ModificationMessage([](auto& e) { e.MoveNext(); }), modified);
    EXPECT_EQ(ModificationMessage([](auto& e) { e.Reset(); }), modified);
    collection.Clear();
    collection.Add(&a);
    GameComponentCollection::Enumerator enumerator = collection.GetEnumerator();
    collection.Clear();
    EXPECT_THROW(enumerator.MoveNext(), System::InvalidOperationException);

    GameComponentCollection::Enumerator detached(nullptr);
    EXPECT_THROW(detached.MoveNext(), System::NullReferenceException);
    EXPECT_THROW(detached.Reset(), System::NullReferenceException);
}

TEST(GameComponentCollectionOwnership, SharedComponentsLiveUntilTheHandlersHaveSeenTheirRemoval)
{
    GameComponentCollection collection;
    auto owned = std::make_shared<PlainComponent>();
    const std::weak_ptr<PlainComponent> watch = owned;
    IGameComponent* raw = owned.get();
    bool aliveInHandler = false;
    collection.ComponentRemoved += [&](System::Object*, const GameComponentCollectionEventArgs& args) {
        aliveInHandler = args.getGameComponentProperty() == raw && !watch.expired();
    };
    collection.Add(std::static_pointer_cast<IGameComponent>(owned));
    owned.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(collection.Remove(raw));
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(watch.expired());
}

TEST(GameComponentCollectionOwnership, EnumeratorKeepsItsCurrentComponentAlive)
{
    GameComponentCollection collection;
    auto owned = std::make_shared<PlainComponent>();
    const std::weak_ptr<PlainComponent> watch = owned;
    collection.Add(std::static_pointer_cast<IGameComponent>(owned));
    owned.reset();
    {
        GameComponentCollection::Enumerator enumerator = collection.GetEnumerator();
        ASSERT_TRUE(enumerator.MoveNext());
        collection.Clear();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(GameComponentCollectionOwnership, CollectionReleasesWhatItOwnsAndNothingElse)
{
    PlainComponent plain;
    auto owned = std::make_shared<PlainComponent>();
    const std::weak_ptr<PlainComponent> watch = owned;
    {
        GameComponentCollection collection;
        collection.Add(&plain);
        collection.Insert(0, std::static_pointer_cast<IGameComponent>(owned));
        owned.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(plain.initialized, 0);  // never touched, never deleted
}

TEST(GameComponentCollectionOwnership, RefusedSharedInsertDoesNotKeepTheComponent)
{
    GameComponentCollection collection;
    auto first = std::make_shared<PlainComponent>();
    collection.Add(std::static_pointer_cast<IGameComponent>(first));
    auto other = std::make_shared<PlainComponent>();
    const std::weak_ptr<PlainComponent> watch = other;
    EXPECT_THROW(collection.Insert(5, std::static_pointer_cast<IGameComponent>(other)),
        System::ArgumentOutOfRangeException);
    // The same shared pointer twice: refused, and the first ownership stays.
    const std::weak_ptr<PlainComponent> watchFirst = first;
    EXPECT_THROW(collection.Add(std::static_pointer_cast<IGameComponent>(first)), System::ArgumentException);
    other.reset();
    first.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(watchFirst.expired());
}

}  // namespace
