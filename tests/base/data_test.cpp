/*
 * Tests the base helpers at their edges: number conversion, Unicode, file access, the ordered map
 * and settings. The file tests each work in a temporary folder of their own and compare what is on
 * disk before and after a call, also when the call fails. Several provoke a failed write by
 * putting a folder where the write needs its ".partial" file. The settings test changes shared
 * state, so its steps depend on their order.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/settings.h"
#include "base/text.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <map>

namespace Quill {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, ConversionsAreDefinedAtTheEdges) {
    // Out-of-range values stop at the nearest end of the type, and a NaN becomes 0.
    EXPECT_EQ(Saturate<std::int64_t>(1e30), INT64_MAX);
    EXPECT_EQ(Saturate<std::uint32_t>(-1.5), 0U);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    // Ties go to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(RoundHalfToEven<int>(2.5), 2);
    EXPECT_EQ(RoundHalfToEven<int>(-3.5), -4);
    EXPECT_EQ(ParseNumber<int>(" +12\r\n"), 12);
    // Space around a number and one plus sign are accepted, but not an empty text, a second sign
    // or anything after the digits. 2147483648 is one more than an int holds.
    for (const char* text : {"", "+-1", "1x", "2147483648", "1 2"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Text, MalformedUnicodeBecomesTheReplacementCharacter) {
    // The stray FF byte gives one replacement character, and the two bytes of a cut-off three-byte
    // sequence give one together. The valid character between them survives.
    EXPECT_EQ(ToUtf16("a\xFF😀\xE4\xB8"), u"a\uFFFD😀\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 0xDE00, 0xD83D}), "😀\uFFFD");
}

TEST(Files, OutsideNamesCannotLeaveTheirFolder) {
    // Backslashes count as separators too, and "a/.." is refused although it would only lead back
    // to the folder itself.
    for (const auto name : {""sv, "/etc/passwd"sv, "../a"sv, "a/../../b"sv, "a\\..\\b"sv, "a\0b"sv, ".."sv,
                            "\\server\\share"sv, "a/.."sv})
        EXPECT_THROW(PathBelow("store", name), FormatError) << name;
    EXPECT_EQ(PathBelow("store", "a/b..c"), "store/a/b..c");
}

// Cut at the NUL, each of these paths would reach the file "a".
TEST(Files, APathWithANulIsRefusedWhole) {
    const Testing::TempDir dir;
    WriteFileAtomically(dir / "a", "kept");
    // The sv suffix keeps the NUL and what follows; a plain literal would end at it and name the
    // file "a".
    const std::filesystem::path cut = dir / "a\0b"sv;
    const std::function<void()> uses[] = {
        [&] { ReadFile(cut); },
        [&] { ReadFileIfPresent(cut); },
        [&] { WriteFileAtomically(cut, "lost"); },
        [&] { WriteFileAtomically(dir / "a\0/b"sv, "lost"); },
        [&] { RemoveFileDurably(cut); },
        [&] { RemoveLargeFile(cut); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "nothing was refused";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("/a\\0"), testing::EndsWith("\" holds a NUL")));
        }
    }
    EXPECT_EQ(ReadFile(dir / "a"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.partial"));
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    const Testing::TempDir dir;
    EXPECT_FALSE(ReadFileIfPresent(dir / "a/file"));
    WriteFileAtomically(dir / "a/file", "old");
    // The folder takes the name of the temporary file, so the write fails before it touches the
    // old content.
    std::filesystem::create_directory(dir / "a/file.partial");
    EXPECT_THROW(WriteFileAtomically(dir / "a/file", "new"), std::filesystem::filesystem_error);
    EXPECT_EQ(ReadFile(dir / "a/file"), "old");
}

// The name is free at once: a writer that still holds the old file, and the giving back of its room, never touch the
// file that takes the name next.
TEST(Files, ARemovedLargeFileLeavesItsNameToTheNextAtOnce) {
    const Testing::TempDir dir;
    WriteFileAtomically(dir / "a", "old");
    std::ofstream writer(dir / "a", std::ios::app);
    EXPECT_TRUE(RemoveLargeFile(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    WriteFileAtomically(dir / "a", "new");
    writer << "late";
    // Closing flushes the buffer, so "late" has been written by the time the new file is read.
    writer.close();
    EXPECT_EQ(ReadFile(dir / "a"), "new");

    std::filesystem::create_directories(dir / "full/x");
    std::error_code error;
    // A missing file is no error, only a false result. A folder with something in it is both, and
    // an empty one is removed.
    EXPECT_FALSE(RemoveLargeFile(dir / "missing", error));
    EXPECT_FALSE(error);
    EXPECT_FALSE(RemoveLargeFile(dir / "full", error));
    EXPECT_TRUE(error);
    EXPECT_THROW(RemoveLargeFile(dir / "full"), std::filesystem::filesystem_error);
    EXPECT_TRUE(RemoveLargeFile(dir / "full/x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "full/x"));
}

TEST(Files, ABatchReplacesItsFilesOnlyWhenCommitted) {
    const Testing::TempDir dir;
    const auto contents = [&] {
        std::map<std::string, Bytes> files;
        // Temporary files would show up here as well, so equal snapshots also prove that none is
        // left behind.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(dir.Path())] = ReadFile(entry.path());
        }
        return files;
    };
    WriteFileAtomically(dir / "0", "old");
    const std::map<std::string, Bytes> before = contents();
    // More files than the batch keeps open at once.
    std::map<std::string, Bytes> after = before;
    // Even numbers go to the top folder and odd ones below "deep", which does not exist yet.
    // Number 0 replaces the old file.
    for (int i = 0; i < 100; ++i)
        after[i % 2 == 0 ? std::to_string(i) : "deep/" + std::to_string(i)] = "new " + std::to_string(i);

    const auto write = [&](FileBatch& batch) {
        for (const auto& [name, bytes] : after)
            batch.Write(dir / name, bytes);
    };
    {
        // Leaves its scope without Commit, which must drop all that was written.
        FileBatch dropped;
        write(dropped);
        EXPECT_EQ(ReadFile(dir / "0"), "old");
    }
    EXPECT_EQ(contents(), before);

    FileBatch batch;
    write(batch);
    std::filesystem::create_directory(dir / "unwritable.partial");
    // The failed write must not spoil the batch: the files written before it are still committed.
    EXPECT_THROW(batch.Write(dir / "unwritable", "x"), std::filesystem::filesystem_error);
    std::filesystem::remove(dir / "unwritable.partial");
    batch.Commit();
    EXPECT_EQ(contents(), after);
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasureAndCopies) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "b"})
        map[key] = 1;
    map.erase("c");
    // An erased key that is added again goes to the end, while assigning to "a" keeps its place.
    map["c"] = 2;
    map.insert_or_assign("a", 3);
    const OrderedMap<std::string, int> copy = map;
    map.clear();
    EXPECT_THAT(copy, ElementsAre(Pair("a", 3), Pair("b", 1), Pair("c", 2)));
    EXPECT_TRUE(copy.contains("b"));
}

TEST(Settings, OverridesApplyAndMistakesAreErrors) {
    // Read first, because the override applied next stays in force for the checks after it.
    EXPECT_EQ(Settings::Integer("client.version"), 4188);
    Settings::Apply("# a comment\r\n\r\nclient.version = Development Build\r\n");
    EXPECT_EQ(Settings::Text("client.version"), "Development Build");
    EXPECT_THROW(Settings::Integer("client.version"), FormatError);
    // An unknown key is an invalid argument; a line without a value is a format error.
    EXPECT_THROW(Settings::Set("client.verison", "1"), std::invalid_argument);
    EXPECT_THROW(Settings::Apply("client.version"), FormatError);
}

} // namespace
} // namespace Quill
