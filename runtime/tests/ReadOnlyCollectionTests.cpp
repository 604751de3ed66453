#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ReadOnlyCollection.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using System::ArgumentOutOfRangeException;
using System::InvalidOperationException;
using System::NotSupportedException;
using System::Collections::Generic::IList;
using System::Collections::ObjectModel::ReadOnlyCollection;

namespace {

// A value type whose equality, like a matrix's, never holds for NaN.
struct Sample {
    float value;
    int tag;
};

bool operator==(const Sample& a, const Sample& b)
{
    return a.value == b.value;
}

// Records which side of == the stored element was on.
struct Probe {
    int id;
    bool operator==(const Probe& other) const
    {
        leftIds.push_back(id);
        return id == other.id;
    }
    static inline std::vector<int> leftIds;
};

std::vector<int> enumerate(System::Collections::Generic::IEnumerator<int>& e)
{
    std::vector<int> seen;
    while (e.MoveNext()) {
        seen.push_back(e.Current());
    }
    return seen;
}

TEST(ReadOnlyCollectionTests, ReadsElementsAndRejectsBadIndexes)
{
    const ReadOnlyCollection<int> numbers({10, 20, 30});
    EXPECT_EQ(numbers.getCountProperty(), 3);
    EXPECT_TRUE(numbers.getIsReadOnlyProperty());
    EXPECT_EQ(numbers.getItem(0), 10);
    EXPECT_EQ(numbers[2], 30);

    const ReadOnlyCollection<int> empty({});
    struct Case {
        const ReadOnlyCollection<int>* collection;
        int index;
    };
    for (const Case& c : {Case{&numbers, -1}, Case{&numbers, 3}, Case{&empty, 0}}) {
        SCOPED_TRACE(c.index);
        for (const auto& read : {std::function<void()>([&] { c.collection->getItem(c.index); }),
                 std::function<void()>([&] { (*c.collection)[c.index]; })}) {
            try {
                read();
                ADD_FAILURE() << "no exception";
            } catch (const ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.getParamNameProperty(), "index");
                EXPECT_EQ(e.getMessageProperty().rfind(
                              "Index was out of range. Must be non-negative and less than the size of the collection.",
                              0),
                    0u);
            }
        }
    }
}

TEST(ReadOnlyCollectionTests, EveryModificationThrowsBeforeLookingAtArguments)
{
    ReadOnlyCollection<int> numbers({1, 2});
    IList<int>& list = numbers;
    const std::function<void()> modifications[] = {
        [&] { list.Add(3); },
        [&] { list.Clear(); },
        [&] { list.Remove(1); },
        [&] { list.Insert(0, 5); },
        [&] { list.setItem(0, 5); },
        [&] { list.RemoveAt(-5); },
        [&] { list[0]; },
    };
    for (const auto& modify : modifications) {
        try {
            modify();
            ADD_FAILURE() << "no exception";
        } catch (const NotSupportedException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Collection is read-only.");
        }
    }
    EXPECT_EQ(numbers.getCountProperty(), 2);
}

TEST(ReadOnlyCollectionTests, IsSnapshotOfItsVector)
{
    std::vector<int> source{1, 2, 3};
    const ReadOnlyCollection<int> numbers(source);
    source[0] = 99;
    source.push_back(4);
    EXPECT_EQ(numbers.getCountProperty(), 3);
    EXPECT_EQ(numbers[0], 1);
}

TEST(ReadOnlyCollectionTests, IndexOfFindsFirstEqualElement)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ReadOnlyCollection<Sample> samples({{1.0f, 0}, {nan, 1}, {2.0f, 2}, {1.0f, 3}, {-0.0f, 4}});
    struct Case {
        float value;
        int index;
    };
    for (const Case& c : {Case{1.0f, 0}, Case{2.0f, 2}, Case{0.0f, 4}, Case{nan, -1}, Case{3.0f, -1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(samples.IndexOf({c.value, -1}), c.index);
        EXPECT_EQ(samples.Contains({c.value, -1}), c.index >= 0);
    }
    const ReadOnlyCollection<int> empty({});
    EXPECT_EQ(empty.IndexOf(0), -1);
    EXPECT_FALSE(empty.Contains(0));
}

TEST(ReadOnlyCollectionTests, IndexOfPutsStoredElementOnTheLeft)
{
    const ReadOnlyCollection<Probe> probes({{1}, {2}});
    Probe::leftIds.clear();
    EXPECT_EQ(probes.IndexOf({2}), 1);
    EXPECT_EQ(Probe::leftIds, (std::vector<int>{1, 2}));
}

TEST(ReadOnlyCollectionTests, ContainsGoesThroughVirtualIndexOf)
{
    struct EvensOnly : ReadOnlyCollection<int> {
        using ReadOnlyCollection<int>::ReadOnlyCollection;
        int IndexOf(const int& item) const override { return item % 2 == 0 ? 0 : -1; }
    };
    const EvensOnly collection({1});
    EXPECT_TRUE(collection.Contains(4));
    EXPECT_FALSE(collection.Contains(1));
}

TEST(ReadOnlyCollectionEnumeratorTests, WalksElementsAndStaysFinished)
{
    const ReadOnlyCollection<int> numbers({4, 5, 6});
    auto e = numbers.GetEnumerator();
    EXPECT_EQ(enumerate(*e), (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(e->MoveNext());
    EXPECT_FALSE(e->MoveNext());

    e->Reset();
    EXPECT_EQ(enumerate(*e), (std::vector<int>{4, 5, 6}));

    const ReadOnlyCollection<int> empty({});
    auto none = empty.GetEnumerator();
    EXPECT_FALSE(none->MoveNext());
    EXPECT_THROW(none->Current(), InvalidOperationException);
}

TEST(ReadOnlyCollectionEnumeratorTests, CurrentOutsideTheElementsNamesTheState)
{
    const ReadOnlyCollection<int> numbers({1});
    auto e = numbers.GetEnumerator();
    const auto currentMessage = [&] {
        try {
            e->Current();
        } catch (const InvalidOperationException& ex) {
            return ex.getMessageProperty();
        }
        return std::string("no exception");
    };
    EXPECT_EQ(currentMessage(), "Enumeration has not started. Call MoveNext.");
    ASSERT_TRUE(e->MoveNext());
    EXPECT_EQ(e->Current(), 1);
    EXPECT_FALSE(e->MoveNext());
    EXPECT_EQ(currentMessage(), "Enumeration already finished.");
    e->Reset();
    EXPECT_EQ(currentMessage(), "Enumeration has not started. Call MoveNext.");
}

TEST(ReadOnlyCollectionEnumeratorTests, OutlivesItsCollection)
{
    auto collection = std::make_unique<ReadOnlyCollection<std::string>>(std::vector<std::string>{"a", "b"});
    auto e = collection->GetEnumerator();
    collection.reset();
    std::string joined;
    while (e->MoveNext()) {
        joined += e->Current();
    }
    EXPECT_EQ(joined, "ab");
}

TEST(ReadOnlyCollectionEnumeratorTests, BoxedCurrentIsCopyAndPassesFailuresThrough)
{
    const ReadOnlyCollection<Sample> samples({{1.5f, 7}});
    auto e = samples.GetEnumerator();
    System::Collections::IEnumerator& untyped = *e;
    EXPECT_THROW(untyped.getCurrentProperty(), InvalidOperationException);
    ASSERT_TRUE(untyped.MoveNext());
    const std::any boxed = untyped.getCurrentProperty();
    ASSERT_EQ(boxed.type(), typeid(Sample));
    EXPECT_EQ(std::any_cast<Sample>(boxed).tag, 7);
}

}  // namespace
