#include "framework/shader_translator/Buffer.h"
#include "framework/shader_translator/ErrorList.h"
#include "framework/shader_translator/HashTable.h"
#include "framework/shader_translator/StringCache.h"
#include "framework/shader_translator/StringMap.h"
#include "framework/shader_translator/tests/RecordingAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace VRA::Shader;
using VraShaderTest::RecordingAllocator;

class ContainerAllocation : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(allocator.live.empty()) << "blocks left: " << allocator.live.size(); }

    RecordingAllocator allocator;
    VRASHADER_malloc allocate = RecordingAllocator::allocate;
    VRASHADER_free release = RecordingAllocator::release;
};

uint32_t hashToLastBucket(const void*, void*)
{
    return 0xFF;
}

int keysEqual(const void* a, const void* b, void*)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) == 0;
}

void releaseNothing(const void*, const void*, const void*, void*) {}

TEST(HashString, SignExtendsHighBytes)
{
    EXPECT_EQ(hash_hash_string("\xFF", nullptr), 0xFFFD4A5Au);
    EXPECT_EQ(hash_hash_string("abc", nullptr), 0x0B873285u);
}

TEST_F(ContainerAllocation, UniqueInsertKeepsOldValueAndMovesItToFront)
{
    HashTable* table = hash_create(nullptr, hashToLastBucket, keysEqual, releaseNothing, 0, allocate, release, &allocator);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(hash_insert(table, "a", "1"), 1);
    EXPECT_EQ(hash_insert(table, "b", "2"), 1);
    EXPECT_STREQ(static_cast<const char*>(table->table[255]->key), "b");
    EXPECT_EQ(hash_insert(table, "a", "3"), 0);
    EXPECT_STREQ(static_cast<const char*>(table->table[255]->key), "a");
    const void* value = nullptr;
    ASSERT_EQ(hash_find(table, "a", &value), 1);
    EXPECT_STREQ(static_cast<const char*>(value), "1");
    EXPECT_EQ(hash_find(table, "zz", &value), 0);
    EXPECT_EQ(hash_remove(table, "a", nullptr), 1);
    EXPECT_EQ(hash_remove(table, "a", nullptr), 0);
    hash_destroy(table, nullptr);
}

TEST_F(ContainerAllocation, DuplicatesIterateNewestFirstAndFindNeverReorders)
{
    HashTable* table = hash_create(nullptr, hashToLastBucket, keysEqual, releaseNothing, 1, allocate, release, &allocator);
    ASSERT_NE(table, nullptr);
    hash_insert(table, "k", "old");
    hash_insert(table, "other", "x");
    hash_insert(table, "k", "new");
    EXPECT_EQ(hash_find(table, "other", nullptr), 1);
    EXPECT_STREQ(static_cast<const char*>(table->table[255]->value), "new");

    const void* value = nullptr;
    void* iter = nullptr;
    ASSERT_EQ(hash_iter(table, "k", &value, &iter), 1);
    EXPECT_STREQ(static_cast<const char*>(value), "new");
    ASSERT_EQ(hash_iter(table, "k", &value, &iter), 1);
    EXPECT_STREQ(static_cast<const char*>(value), "old");
    EXPECT_EQ(hash_iter(table, "k", &value, &iter), 0);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(iter, nullptr);

    const char* expectedKeys[] = {"k", "other", "k"};
    const void* key = nullptr;
    iter = nullptr;
    for (const char* expected : expectedKeys) {
        ASSERT_EQ(hash_iter_keys(table, &key, &iter), 1);
        EXPECT_STREQ(static_cast<const char*>(key), expected);
    }
    EXPECT_EQ(hash_iter_keys(table, &key, &iter), 0);
    EXPECT_EQ(key, nullptr);
    hash_destroy(table, nullptr);
}

TEST_F(ContainerAllocation, IterKeysWalksBucketsInOrder)
{
    HashTable* table = hash_create(nullptr, hash_hash_string, hash_keymatch_string, releaseNothing, 0, allocate, release, &allocator);
    ASSERT_NE(table, nullptr);
    const char* keys[] = {"alpha", "beta", "gamma", "delta", "epsilon"};
    for (const char* key : keys) {
        ASSERT_EQ(hash_insert(table, key, nullptr), 1);
    }
    int seen = 0;
    uint32_t lastBucket = 0;
    const void* key = nullptr;
    void* iter = nullptr;
    while (hash_iter_keys(table, &key, &iter)) {
        const uint32_t bucket = hash_hash_string(key, nullptr) & 0xFF;
        EXPECT_GE(bucket, lastBucket);
        lastBucket = bucket;
        ++seen;
    }
    EXPECT_EQ(seen, 5);
    hash_destroy(table, nullptr);
}

TEST_F(ContainerAllocation, FailedCreationLeavesNothingBehind)
{
    allocator.refuseFrom = 1;
    EXPECT_EQ(hash_create(nullptr, hash_hash_string, hash_keymatch_string, releaseNothing, 0, allocate, release, &allocator), nullptr);
    EXPECT_EQ(stringcache_create(allocate, release, &allocator), nullptr);
    EXPECT_EQ(stringmap_create(1, allocate, release, &allocator), nullptr);
}

TEST_F(ContainerAllocation, CopyingStringMapOwnsItsTexts)
{
    StringMap* map = stringmap_create(1, allocate, release, &allocator);
    ASSERT_NE(map, nullptr);
    std::string key = "name";
    EXPECT_EQ(stringmap_insert(map, key.c_str(), "value"), 1);
    EXPECT_EQ(stringmap_insert(map, "empty", nullptr), 1);
    EXPECT_EQ(stringmap_insert(map, "name", "again"), 0);
    key[0] = 'X';
    const char* value = "untouched";
    ASSERT_EQ(stringmap_find(map, "name", &value), 1);
    EXPECT_STREQ(value, "value");
    EXPECT_EQ(stringmap_find(map, "missing", &value), 0);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(stringmap_remove(map, "name"), 1);
    stringmap_destroy(map);
}

TEST_F(ContainerAllocation, StringMapInsertOutOfMemoryReleasesCopies)
{
    StringMap* map = stringmap_create(1, allocate, release, &allocator);
    ASSERT_NE(map, nullptr);
    allocator.refuseFrom = static_cast<int>(allocator.requests.size()) + 1;
    EXPECT_EQ(stringmap_insert(map, "key", "value"), -1);
    allocator.refuseFrom = -1;
    stringmap_destroy(map);
}

TEST_F(ContainerAllocation, StringCacheInternsByLength)
{
    StringCache* cache = stringcache_create(allocate, release, &allocator);
    ASSERT_NE(cache, nullptr);
    const char* abc = stringcache_len(cache, "abcdef", 3);
    ASSERT_NE(abc, nullptr);
    EXPECT_STREQ(abc, "abc");
    EXPECT_EQ(stringcache(cache, "abc"), abc);
    EXPECT_EQ(stringcache_iscached(cache, "ab"), 0);
    EXPECT_EQ(stringcache_iscached(cache, "abc"), 1);
    EXPECT_EQ(stringcache_fmt(cache, "%s%c", "ab", 'c'), abc);
    const std::string longText(300, 'q');
    const char* cachedLong = stringcache_fmt(cache, "%s", longText.c_str());
    ASSERT_NE(cachedLong, nullptr);
    EXPECT_EQ(cachedLong, longText);
    stringcache_destroy(cache);
    stringcache_destroy(nullptr);
}

TEST_F(ContainerAllocation, ErrorListKeepsOrderAndLongTexts)
{
    ErrorList* list = errorlist_create(allocate, release, &allocator);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(errorlist_flatten(list), nullptr);
    const std::string text127(127, 'a');
    const std::string text128(128, 'b');
    EXPECT_EQ(errorlist_add_fmt(list, nullptr, 4, "%s", text127.c_str()), 1);
    EXPECT_EQ(errorlist_add_fmt(list, "file.fx", -1, "%s", text128.c_str()), 1);
    EXPECT_EQ(errorlist_add(list, nullptr, -3, "100% literal %s"), 1);
    EXPECT_EQ(errorlist_count(list), 3);

    VRASHADER_error* errors = errorlist_flatten(list);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errorlist_count(list), 0);
    EXPECT_EQ(errors[0].error, text127);
    EXPECT_EQ(errors[0].error_position, 4);
    EXPECT_EQ(errors[1].error, text128);
    EXPECT_STREQ(errors[1].filename, "file.fx");
    EXPECT_STREQ(errors[2].error, "100% literal %s");
    for (int i = 0; i < 3; ++i) {
        release(const_cast<char*>(errors[i].error), &allocator);
        release(const_cast<char*>(errors[i].filename), &allocator);
    }
    release(errors, &allocator);
    EXPECT_EQ(errorlist_add(list, nullptr, 0, "reused"), 1);
    errorlist_destroy(list);
    errorlist_destroy(nullptr);
}

TEST_F(ContainerAllocation, ErrorListAddOutOfMemoryAddsNothing)
{
    ErrorList* list = errorlist_create(allocate, release, &allocator);
    ASSERT_NE(list, nullptr);
    for (int refusedAt = 0; refusedAt < 3; ++refusedAt) {
        allocator.refuseFrom = static_cast<int>(allocator.requests.size()) + refusedAt;
        EXPECT_EQ(errorlist_add(list, "name", 0, "text"), 0);
    }
    allocator.refuseFrom = -1;
    EXPECT_EQ(errorlist_count(list), 0);
    errorlist_destroy(list);
}

TEST_F(ContainerAllocation, AppendFillsTailRoomThenOneBlockForTheRest)
{
    Buffer* buffer = buffer_create(256, allocate, release, &allocator);
    ASSERT_NE(buffer, nullptr);
    const std::string first(246, 'a');
    const std::string second(300, 'b');
    ASSERT_EQ(buffer_append(buffer, first.data(), first.size()), 1);
    ASSERT_EQ(buffer_append(buffer, second.data(), second.size()), 1);
    EXPECT_EQ(buffer->start->bytes, 256u);
    ASSERT_NE(buffer->start->next, nullptr);
    EXPECT_EQ(buffer->start->next->bytes, 290u);
    EXPECT_EQ(allocator.requests.back(), static_cast<int>(sizeof(BufferBlock) + 290));
    EXPECT_EQ(buffer_size(buffer), 546u);

    char* text = buffer_flatten(buffer);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), first + second);
    EXPECT_EQ(buffer_size(buffer), 0u);
    release(text, &allocator);
    buffer_destroy(buffer);
}

TEST_F(ContainerAllocation, FormattedAppendOfLongAndEmptyTexts)
{
    Buffer* buffer = buffer_create(16, allocate, release, &allocator);
    ASSERT_NE(buffer, nullptr);
    const std::string longText(400, 'z');
    EXPECT_EQ(buffer_append_fmt(buffer, "%s", ""), 1);
    EXPECT_EQ(buffer_size(buffer), 0u);
    EXPECT_EQ(buffer_append_fmt(buffer, "<%s>", longText.c_str()), 1);
    EXPECT_EQ(buffer_append_fmt(buffer, "%d", 42), 1);
    char* text = buffer_flatten(buffer);
    EXPECT_EQ(std::string(text), "<" + longText + ">42");
    release(text, &allocator);
    buffer_destroy(buffer);
}

TEST_F(ContainerAllocation, ReserveNeverSpansBlocks)
{
    Buffer* buffer = buffer_create(8, allocate, release, &allocator);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer_reserve(buffer, 0), nullptr);
    char* first = buffer_reserve(buffer, 6);
    ASSERT_NE(first, nullptr);
    std::memcpy(first, "abcdef", 6);
    char* second = buffer_reserve(buffer, 4);
    ASSERT_NE(second, nullptr);
    std::memcpy(second, "ghij", 4);
    EXPECT_NE(buffer->start, buffer->end);
    EXPECT_EQ(buffer_size(buffer), 10u);
    char* text = buffer_flatten(buffer);
    EXPECT_STREQ(text, "abcdefghij");
    release(text, &allocator);
    buffer_destroy(buffer);
}

// A request past the allocator's 32-bit size is refused, not narrowed into
// a small block that would then be written past its end.
TEST_F(ContainerAllocation, HugeRequestsAreRefusedNotNarrowed)
{
    Buffer* buffer = buffer_create(8, allocate, release, &allocator);
    ASSERT_NE(buffer, nullptr);
    const size_t before = allocator.requests.size();
    EXPECT_EQ(buffer_reserve(buffer, size_t{0x100000010}), nullptr);
    EXPECT_EQ(buffer_reserve(buffer, size_t{0x7FFFFFFF}), nullptr);
    EXPECT_EQ(allocator.requests.size(), before);
    buffer_destroy(buffer);

    const AllocatorPair pair{allocate, release, &allocator};
    EXPECT_EQ(pair.array(size_t{1} << 31, 8), nullptr);
    EXPECT_EQ(pair.array(maxRecords(sizeof(VRASHADER_error)) + 1, sizeof(VRASHADER_error)), nullptr);
    EXPECT_EQ(allocator.requests.size(), before);
}

TEST_F(ContainerAllocation, PatchStopsAtTheEnd)
{
    Buffer* buffer = buffer_create(4, allocate, release, &allocator);
    ASSERT_NE(buffer, nullptr);
    buffer_append(buffer, "0123", 4);
    buffer_append(buffer, "4567", 4);
    buffer_patch(buffer, 2, "abcdef", 6);
    buffer_patch(buffer, 3, "XYZWV", 6);
    char* text = buffer_flatten(buffer);
    EXPECT_STREQ(text, "01abcdef");
    release(text, &allocator);
    buffer_destroy(buffer);
}

TEST_F(ContainerAllocation, MergeJoinsInOrderAndSkipsNull)
{
    Buffer* one = buffer_create(4, allocate, release, &allocator);
    Buffer* two = buffer_create(4, allocate, release, &allocator);
    buffer_append(one, "head-", 5);
    buffer_append(two, "tail", 4);
    Buffer* buffers[] = {nullptr, one, nullptr, two};
    size_t length = 99;
    char* text = buffer_merge(buffers, 4, &length);
    EXPECT_STREQ(text, "head-tail");
    EXPECT_EQ(length, 9u);
    EXPECT_EQ(buffer_size(one) + buffer_size(two), 0u);
    release(text, &allocator);

    Buffer* onlyNull[] = {nullptr, nullptr};
    length = 99;
    EXPECT_EQ(buffer_merge(onlyNull, 2, &length), nullptr);
    EXPECT_EQ(length, 0u);
    buffer_destroy(one);
    buffer_destroy(two);
}

TEST(InternalAllocator, ZeroBytesGiveOneSentinelThatIsNeverReleased)
{
    void* first = VRASHADER_internal_malloc(0, nullptr);
    void* second = VRASHADER_internal_malloc(0, nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    VRASHADER_internal_free(first, nullptr);
    VRASHADER_internal_free(nullptr, nullptr);
    EXPECT_EQ(VRASHADER_internal_malloc(0, nullptr), first);
    EXPECT_EQ(VRASHADER_internal_malloc(-1, nullptr), nullptr);
}

}  // namespace
