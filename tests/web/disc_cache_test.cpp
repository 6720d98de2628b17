/*
 * Checks the disc cache, the memory cache and the ordered dictionary through their public calls.
 * Each disc test works in a temporary folder and judges the cache by its files, its free bytes and
 * later lookups. The memory tests use small textures whose sizes are easy to add up. The last two
 * tests drive the dictionary directly, first step by step and then from four threads at once.
 */
#include "base/files.h"
#include "support/temp_dir.h"
#include "web/disc_cache.h"
#include "web/memory_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Quill::Web::ImageCache {
namespace {

namespace fs = std::filesystem;
using Quill::Testing::TempDir;

std::string Folder(const TempDir& dir) {
    return dir.Path().string() + "/";
}

std::size_t FileCount(const TempDir& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()));
}

TEST(LRUDiscCache, NamesFilesByTheSignedFnv1aHashOfTheKey) {
    // Known FNV-1a values: the empty text, "a", and one whose top bit is set.
    EXPECT_EQ(AbstractDiscCache::NameHash(""), static_cast<std::int32_t>(2166136261U));
    // 0xE40C292C is 3826002220, more than a signed 32-bit number can hold, so it becomes
    // 3826002220 - 4294967296 = -468965076. That number, minus sign included, is the file name
    // expected below.
    EXPECT_EQ(AbstractDiscCache::NameHash("a"), static_cast<std::int32_t>(0xE40C292CU));
    TempDir dir;
    LRUDiscCache cache(Folder(dir), -1);
    EXPECT_EQ(cache.GetPath("a"), Folder(dir) + "-468965076");
}

TEST(LRUDiscCache, StoresOnceAndNeverRewrites) {
    TempDir dir;
    LRUDiscCache cache(Folder(dir), -1);
    EXPECT_FALSE(cache.Get("http://x/a.png"));
    cache.Set("http://x/a.png", "first");
    cache.Set("http://x/a.png", "second");
    cache.Set("http://x/empty.png", "");
    EXPECT_EQ(cache.Get("http://x/a.png"), "first");
    EXPECT_FALSE(cache.IsExist("http://x/empty.png"));
    cache.Delete("http://x/a.png");
    cache.Delete("http://x/a.png");
    EXPECT_FALSE(cache.IsExist("http://x/a.png"));
}

TEST(LRUDiscCache, CountsFilesFoundAtStartAndWritesAndDeletionsAgainstItsBudget) {
    TempDir dir;
    // The file is there before the cache is built, so its 300 bytes must come off the budget at
    // construction.
    Quill::WriteFileAtomically(dir.Path() / "123", std::string(300, 'x'));
    LRUDiscCache cache(Folder(dir), 1000);
    EXPECT_EQ(cache.AvailableBytes(), 700);
    cache.Set("a", std::string(200, 'a'));
    EXPECT_EQ(cache.AvailableBytes(), 500);
    cache.Delete("a");
    EXPECT_EQ(cache.AvailableBytes(), 700);
}

TEST(LRUDiscCache, EvictsAShareOfTheFilesWhenAWriteWouldOverrunTheBudget) {
    struct Case {
        int files;
        std::size_t left;
    };
    // The files left are half of the count, rounded down: 3 files lose 2 and keep 1, 10 lose 5 and
    // keep 5.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{10, 5}}) {
        TempDir dir;
        for (int i = 0; i < c.files; ++i)
            Quill::WriteFileAtomically(dir.Path() / std::to_string(i), std::string(10, 'x'));
        // Five bytes are free at the start. With 3 files the budget is 35 and 30 are in use, and
        // the 36 bytes written below would not fit even into an empty folder.
        LRUDiscCache cache(Folder(dir), c.files * 10 + 5);
        // Too big even after the eviction, so the count shows what the eviction alone did.
        cache.Set("big", std::string(c.files * 10 + 6, 'b'));
        EXPECT_EQ(FileCount(dir), c.left) << c.files << " files";
        EXPECT_FALSE(cache.IsExist("big"));
    }
}

TEST(LRUDiscCache, AWriteThatFitsAfterEvictionIsStored) {
    TempDir dir;
    LRUDiscCache cache(Folder(dir), 100);
    cache.Set("one", std::string(60, '1'));
    // Just 40 of the 100 bytes are free here, so "one" has to go before "two" can be stored.
    cache.Set("two", std::string(60, '2'));
    EXPECT_TRUE(cache.IsExist("two"));
    EXPECT_FALSE(cache.IsExist("one"));
    EXPECT_EQ(cache.AvailableBytes(), 40);
}

TEST(LRUDiscCache, AFailedWriteLeavesNoFileAndRaisesNothing) {
    TempDir dir;
    LRUDiscCache cache(Folder(dir) + "file/", -1);
    Quill::WriteFileAtomically(dir.Path() / "file", "in the way of the folder");
    EXPECT_NO_THROW(cache.Set("a", "bytes"));
    EXPECT_FALSE(cache.IsExist("a"));
}

Quill::Ref<Plinth::Texture> TextureOf(int width, int height) {
    return Quill::New<Plinth::PictureTexture>(Plinth::Picture(width, height));
}

TEST(LRUMemoryCache, DropsTheLeastRecentlyUsedPastItsCapacity) {
    LRUMemoryCache cache(3 * 4 * 100);
    const auto a = TextureOf(10, 10);
    const auto b = TextureOf(10, 10);
    const auto c = TextureOf(10, 10);
    cache.Set("a", a.Get());
    cache.Set("b", b.Get());
    cache.Set("c", c.Get());
    // This lookup counts as a use. It puts "a" ahead of "b", so "b" is the one dropped when "d"
    // comes in.
    EXPECT_EQ(cache.Get("a"), a);
    cache.Set("d", TextureOf(10, 10).Get());
    EXPECT_EQ(cache.Get("b"), nullptr);
    EXPECT_EQ(cache.Get("a"), a);
    EXPECT_EQ(cache.Count(), 3);
    EXPECT_EQ(cache.Size(), 1200);
    // Replacing counts the new texture in place of the old.
    cache.Set("a", TextureOf(5, 5).Get());
    // "c" and "d" take 400 bytes each, and the new "a" takes 5 * 5 * 4 = 100.
    EXPECT_EQ(cache.Size(), 900);
    cache.Set("none", nullptr);
    EXPECT_EQ(cache.Count(), 3);
}

TEST(LRUMemoryCache, RefusesEveryThreadButTheMainOne) {
    LRUMemoryCache cache(1 << 20);
    const auto texture = TextureOf(2, 2);
    cache.Set("a", texture.Get());
    const auto other = TextureOf(2, 2);
    // An exception of another type would leave the thread's function and end the whole test
    // program.
    const auto refused = [](const auto& use) {
        try {
            use();
        } catch (const std::logic_error&) {
            return true;
        }
        return false;
    };
    std::vector<bool> outcomes;
    // Joined at once, so the main thread touches neither the cache nor the outcomes while this one
    // runs.
    std::jthread([&] {
        outcomes.push_back(refused([&] { cache.Get("a"); }));
        outcomes.push_back(refused([&] { cache.Set("b", other.Get()); }));
    }).join();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_EQ(cache.Get("a"), texture);
    EXPECT_EQ(cache.Count(), 1);
}

TEST(LRUMemoryCache, ACapacityOfZeroOrBelowIsTheDefault) {
    EXPECT_EQ(LRUMemoryCache(0).capacity, AbstractMemoryCache::DEFAULT_CAPACITY);
    EXPECT_EQ(LRUMemoryCache(-5).capacity, AbstractMemoryCache::DEFAULT_CAPACITY);
}

TEST(LinkedDictionary, RemovingFromAnEmptyOneDoesNothing) {
    LinkedDictionary<std::string, int> dictionary;
    dictionary.RemoveLast();
    dictionary.Remove("x");
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_FALSE(dictionary.GetTailKey());
    dictionary.Set("x", 1);
    dictionary.Set("y", 2);
    EXPECT_EQ(dictionary.GetTailKey(), "x");
    dictionary.TryGet("x");
    EXPECT_EQ(dictionary.GetTailKey(), "y");
    dictionary.RemoveLast();
    EXPECT_EQ(dictionary.TryGet("y"), std::nullopt);
}

TEST(LinkedDictionary, KeepsItsOrderWhileThreadsShareIt) {
    LinkedDictionary<int, int> dictionary;
    {
        // Leaving this block destroys the threads, and a std::jthread joins when destroyed, so the
        // checks below have the dictionary to themselves.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&dictionary, t] {
                for (int round = 0; round < 5000; ++round) {
                    // 7 shares no factor with 32, so each thread goes through all 32 keys and
                    // collides with the others. With t = 1, round 5 gives 36 % 32 = 4.
                    const int key = (round * 7 + t) % 32;
                    dictionary.Set(key, round);
                    dictionary.TryGet((key + 5) % 32);
                    if (round % 3 == 0)
                        dictionary.Remove((key + 11) % 32);
                    if (round % 17 == 0)
                        dictionary.RemoveLast();
                }
            });
    }
    // Every key that is left can still be found and removed from the tail, one by one.
    const int count = dictionary.Count();
    // The count is taken beforehand, so a damaged order cannot make this loop endless. It shows up
    // as a failed check instead.
    for (int i = 0; i < count; ++i) {
        const auto tail = dictionary.GetTailKey();
        ASSERT_TRUE(tail);
        ASSERT_TRUE(dictionary.TryGet(*tail));
        dictionary.Remove(*tail);
    }
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_FALSE(dictionary.GetTailKey());
}

} // namespace
} // namespace Quill::Web::ImageCache
