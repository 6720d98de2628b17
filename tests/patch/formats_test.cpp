#include "base/files.h"
#include "patch/bindings/bindings.h"
#include "patch/build_config.h"
#include "patch/download_plan.h"
#include "patch/file_names.h"
#include "patch/patched_list.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace Quill::Patch {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;

CheckSumData Entry(std::string name, ByteView content, std::int32_t version, std::int32_t patchVersion = 0) {
    CheckSumData entry = CheckSumData::Of(std::move(name), content);
    entry.version = version;
    entry.patchVersion = patchVersion;
    return entry;
}

Manifest Of(const std::vector<CheckSumData>& entries) {
    return ManifestOf(entries);
}

std::map<std::string, Bytes> Unpacked(const PlannedPackage& package, ByteView body) {
    std::map<std::string, Bytes> files;
    package.Unpack(body, [&](const std::string& name, ByteView content) { files[name] = content; });
    return files;
}

TEST(CheckSumData, HoldsTheDigestAsBigEndianHalves) {
    EXPECT_EQ(CheckSumData::Of("a", "abc"), (CheckSumData{"a", 3, 0x900150983CD24FB0, 0xD6963F7D28E17F72, 0, 0}));
    EXPECT_TRUE(CheckSumData::DeletionOf("a").IsDeleted());
    EXPECT_FALSE((CheckSumData{"a", -1, 0, 0, 3, -1}.IsDeleted()));
}

TEST(CheckSumData, SortsByUtf16Units) {
    // The second run differs only after long shared prefixes, at every place within a word and after it.
    const std::vector<std::vector<CheckSumData>> runs{
        {{"B"}, {"a"}, {"a/"}, {"\u4E00"}, {"\U0001F600"}, {"\uFF21"}},
        {{"assets/res/file0"},
         {"assets/res/file00"},
         {"assets/res/file01"},
         {"assets/res/file1"},
         {"assets/res/folder0001/file000123"},
         {"assets/res/folder0001/file000124"},
         {"assets/res/folder0001/file\U0001F600"},
         {"assets/res/folder0001/file\uFF21"},
         {"assets/rez"}},
    };
    for (const auto& ordered : runs) {
        for (std::size_t i = 1; i < ordered.size(); ++i) {
            EXPECT_LT(ordered[i - 1].CompareTo(ordered[i]), 0) << ordered[i].filename;
            EXPECT_GT(ordered[i].CompareTo(ordered[i - 1]), 0) << ordered[i].filename;
            EXPECT_EQ(ordered[i].CompareTo(ordered[i]), 0) << ordered[i].filename;
        }
    }
}

TEST(Manifest, RefusesNamesThatTheStoreCannotHoldSafely) {
    for (const std::string& name : {""s, "/etc/passwd"s, "a/../../b"s, "a\0b"s, "version.txt"s, ".//checksum.asset"s,
                                    "a.partial"s, "version.txt/a"s, "."s, "a/"s, "fine"s})
        EXPECT_THROW(Of({{"fine"}, {name}}), FormatError) << name;
    EXPECT_NO_THROW(Of({{"a..b"}, {"docs/version.txt"}, {"build_config.txt"}}));
}

TEST(Manifest, DifferenceMergedIntoTheBaseGivesTheTarget) {
    const Manifest base = Of({Entry("same", "1", 1), Entry("gone", "2", 1), Entry("patched", "3", 1)});
    const Manifest target = Of({Entry("same", "1", 1), Entry("patched", "4", 1, 2), Entry("new", "5", 2)});
    std::vector<CheckSumData> difference = DifferenceOf(base, target);
    EXPECT_THAT(difference,
                ElementsAre(Entry("patched", "4", 1, 2), Entry("new", "5", 2), CheckSumData::DeletionOf("gone")));
    difference.push_back(CheckSumData::DeletionOf("never there"));
    EXPECT_TRUE(std::ranges::equal(MergeManifests(base, Of(difference)), target));
}

// Every name is found where the merge put it, whether the patch comes in its base's order or not, and whether it adds
// few names or more than the base's index has room for.
TEST(Manifest, MergedTableFindsEachNameWhereItLies) {
    const auto nameOf = [](int i) { return "assets/file" + std::to_string(i); };
    std::vector<CheckSumData> baseEntries;
    for (int i = 0; i < 3000; ++i)
        baseEntries.push_back(Entry(nameOf(i), "", 1));
    const Manifest base = Of(baseEntries);
    for (const int added : {500, 2000}) {
        for (const bool isReversed : {false, true}) {
            std::vector<CheckSumData> patchEntries;
            for (int i = 0; i < 3000 + added; ++i) {
                if (i < 3000 && i % 5 == 0)
                    patchEntries.push_back(CheckSumData::DeletionOf(nameOf(i)));
                else if (i % 7 == 0 || i >= 3000)
                    patchEntries.push_back(Entry(nameOf(i), "", 2, i));
            }
            patchEntries.push_back(CheckSumData::DeletionOf("never there"));
            if (isReversed)
                std::ranges::reverse(patchEntries);
            const Manifest merged = MergeManifests(base, Of(patchEntries));

            std::vector<int> expected;
            for (int i = 0; i < 3000; ++i) {
                if (i % 5 != 0)
                    expected.push_back(i);
            }
            for (int i = 0; i < added; ++i)
                expected.push_back(isReversed ? 3000 + added - 1 - i : 3000 + i);
            ASSERT_EQ(merged.size(), expected.size()) << added << isReversed;
            for (std::size_t position = 0; position < expected.size(); ++position) {
                const int i = expected[position];
                const auto found = merged.find(nameOf(i));
                ASSERT_EQ(found - merged.begin(), std::ptrdiff_t(position)) << i << " " << added << isReversed;
                EXPECT_EQ(found->second.patchVersion, i % 7 == 0 || i >= 3000 ? i : 0) << i;
            }
            for (int i = 0; i < 3000; i += 5) {
                EXPECT_FALSE(merged.contains(nameOf(i))) << i;
                EXPECT_EQ(base.find(nameOf(i)) - base.begin(), i);
            }
            EXPECT_FALSE(merged.contains("never there"));
        }
    }
}

TEST(NameTable, KeepsItsOrderThroughGrowthAndErasure) {
    NameTable<int> table;
    EXPECT_FALSE(table.contains(""));
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(table.insert_or_assign(std::to_string(i), 0));
    table.erase("0");
    table.erase("absent");
    for (int i = 99; i >= 0; --i)
        EXPECT_EQ(table.insert_or_assign(std::to_string(i), i), i == 0);
    for (int position = 0; position < 100; ++position) {
        const int number = (position + 1) % 100;
        EXPECT_EQ(table.find(std::to_string(number)) - table.begin(), position);
        EXPECT_EQ(table.begin()[position].second, number);
    }

    // Names too long for a string to keep inside itself, and a mark list shorter than the table.
    NameTable<int> marked;
    const auto nameOf = [](int i) { return std::string(20, 'x') + std::to_string(i); };
    for (int i = 0; i < 10; ++i)
        marked.insert_or_assign(nameOf(i), i);
    std::vector<bool> doomed(5);
    doomed[1] = doomed[4] = true;
    marked.erase_at(doomed);
    std::vector<int> left;
    for (const auto& [name, number] : marked) {
        EXPECT_EQ(name, nameOf(number));
        EXPECT_EQ(marked.find(name)->second, number);
        left.push_back(number);
    }
    EXPECT_THAT(left, ElementsAre(0, 2, 3, 5, 6, 7, 8, 9));
    EXPECT_FALSE(marked.contains(nameOf(4)));

    // In order, out of order, absent, and again after the end.
    NameCursor cursor(marked);
    for (const int number : {0, 2, 9, 3, 5, 4, 6, 8, 0})
        EXPECT_EQ(cursor.find(nameOf(number)), number == 4 ? marked.end() : marked.find(nameOf(number))) << number;
}

TEST(NameTable, ErasingManyKeepsEveryOtherNameFindable) {
    // Enough names for runs of taken slots, which erasing must not break.
    NameTable<int> table;
    for (int i = 0; i < 5000; ++i)
        table.insert_or_assign(std::to_string(i), i);
    const NameTable<int> before = table;
    std::vector<bool> doomed(5000);
    for (int i = 0; i < 5000; i += 3)
        doomed[i] = true;
    table.erase_at(doomed);

    EXPECT_EQ(table.size(), 3333u);
    for (int i = 0; i < 5000; ++i) {
        const auto found = table.find(std::to_string(i));
        ASSERT_EQ(found == table.end(), i % 3 == 0) << i;
        if (found != table.end()) {
            EXPECT_EQ(found->second, i);
        }
    }
    EXPECT_TRUE(table.insert_or_assign("0", -1));
    EXPECT_EQ(table.find("0") - table.begin(), 3333);
    // A copy keeps what it was given.
    EXPECT_EQ(before.size(), 5000u);
    EXPECT_EQ(before.find("0")->second, 0);
    EXPECT_EQ(before.find("4999") - before.begin(), 4999);

    // Near the last name found, far from it, and behind it.
    NameCursor cursor(before);
    for (const int number : {0, 10, 4000, 17, 4001})
        EXPECT_EQ(cursor.find(std::to_string(number)) - before.begin(), number);
    EXPECT_EQ(cursor.find("5000"), before.end());
}

// Tables share the names that they take from each other. A name knows its hash and length, which must agree with
// its text wherever it is looked up, and it lives as long as any table that holds it.
TEST(NameTable, SharesNamesWithOtherTablesAndFindsThemByText) {
    const auto nameOf = [](int i) { return "assets/" + std::to_string(i) + std::string(i % 3 * 10, 'x'); };
    std::vector<NameTable<int>::value_type> taken;
    {
        NameTable<int> first;
        for (int i = 0; i < 300; ++i)
            first.insert_or_assign(nameOf(i), i);
        for (const auto& [name, number] : first)
            taken.emplace_back(name, -number);
    }
    const NameTable<int> second = NameTable<int>::OfDistinct(std::move(taken));
    NameTable<int> third;
    for (int i = 299; i >= 0; --i)
        third.insert_or_assign(nameOf(i), i);

    NameCursor cursor(second);
    for (const auto& [name, number] : third) {
        ASSERT_NE(second.find(name), second.end()) << number;
        EXPECT_EQ(second.find(name)->second, -number);
        EXPECT_EQ(second.find(nameOf(number)), second.find(name));
        EXPECT_EQ(cursor.find(name), second.find(name));
        EXPECT_EQ(second.find(name)->first, name);
        EXPECT_EQ(second.find(name)->first.View(), nameOf(number));
    }
    EXPECT_EQ(second.find(SharedName(nameOf(300))), second.end());
    EXPECT_EQ(SharedName(), SharedName(""));
    EXPECT_EQ(SharedName(), "");
}

// A table made whole is indexed when it is first needed, which must come before a copy of it changes in any way.
TEST(NameTable, MadeWholeActsAsIfIndexedAtOnce) {
    std::vector<NameTable<int>::value_type> entries;
    for (int i = 0; i < 1000; ++i)
        entries.emplace_back(std::to_string(i), i);
    const NameTable<int> whole = NameTable<int>::OfDistinct(std::move(entries));

    NameTable<int> grown = whole;
    grown.reserve(3000);
    EXPECT_FALSE(grown.insert_or_assign("500", -500));
    EXPECT_TRUE(grown.insert_or_assign("1000", 1000));
    NameTable<int> shrunk = whole;
    std::vector<bool> doomed(1000);
    for (int i = 0; i < 1000; i += 3)
        doomed[i] = true;
    shrunk.erase_at(doomed);

    EXPECT_EQ(grown.size(), 1001u);
    EXPECT_EQ(grown.find("500")->second, -500);
    EXPECT_EQ(grown.find("1000") - grown.begin(), 1000);
    EXPECT_EQ(whole.find("500")->second, 500);
    EXPECT_EQ(whole.find("1000"), whole.end());
    EXPECT_EQ(shrunk.size(), 666u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(shrunk.contains(std::to_string(i)), i % 3 != 0) << i;
}

// Names share blocks of memory that live as long as any name in them: a name outlives the others of its block, the
// thread that made it and the block that a longer name could not fit in.
TEST(SharedName, KeepsItsTextWhileAnyCopyLives) {
    const auto nameOf = [](int i) { return "assets/res/" + std::to_string(i) + std::string(i % 5 * 40, 'y'); };
    const std::string longest(100 << 10, 'z');
    std::vector<SharedName> kept;
    std::thread([&] {
        std::vector<SharedName> made;
        for (int i = 0; i < 2000; ++i) {
            made.emplace_back(nameOf(i));
            if (i == 1000)
                made.emplace_back(longest);
        }
        for (std::size_t at = 0; at < made.size(); at += 97)
            kept.push_back(made[at]);
    }).join();
    std::vector<SharedName> later(kept.begin(), kept.end());
    kept.clear();
    for (int i = 0; i < 2000; ++i)
        later.emplace_back(nameOf(i));

    for (std::size_t at = 0; at < 21; ++at) {
        const std::size_t made = at * 97;
        EXPECT_EQ(later[at], made == 1001 ? longest : nameOf(static_cast<int>(made > 1001 ? made - 1 : made)));
    }
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(later[21 + i].View(), nameOf(i));
    EXPECT_EQ(SharedName(longest).View(), longest);
}

TEST(Versions, LineNeedsThreeNumbersThatAreNotNegative) {
    for (const char* text : {"410:412p3", " 410 : 412 p 3\r\n", "\uFEFF+410:412p3"})
        EXPECT_EQ(VersionLine::Parse(text), (VersionLine{410, {412, 3}})) << text;
    for (const char* text : {"", ":412p3", "410:p3", "410:412", "410:412p", "410:412p-1", "-1:412p3", "410:412p3x",
                             "410:2147483648p0", "<html>"})
        EXPECT_EQ(VersionLine::Parse(text), std::nullopt) << text;
}

TEST(Versions, StoredOneCountsUnlessDamagedOrOlderThanTheClient) {
    EXPECT_EQ(InstalledVersion(410, "412p3\r\nanything"), (ContentVersion{412, 3}));
    EXPECT_EQ(InstalledVersion(410, "410p2"), (ContentVersion{410, 2}));
    for (const char* text : {"", "405p7", "p3", "412", "\n412p3"})
        EXPECT_EQ(InstalledVersion(410, text), (ContentVersion{410, 0})) << text;
}

TEST(BuildConfig, SkipsHalfLinesAndRefusesARepeatedKey) {
    EXPECT_THAT(ParseBuildConfig("a = b\r\n\nversion_url=\n=x\nplain\nurl=http://h/?k=v").value(),
                UnorderedElementsAre(Pair("a", "b"), Pair("url", "http://h/?k=v")));
    EXPECT_EQ(ParseBuildConfig("a=1\na=1"), std::nullopt);
}

// A list of two entries, written out record by record.
Bytes HandWrittenList(ByteView size, ByteView capacity, ByteView spare) {
    return FromHex("00 01000000 ffffffff 01000000 00000000  0c 02000000 05") + "Quill" + FromHex("04 01000000 38") +
           "System.Collections.Generic.List`1[[CheckSumData, Quill]]" + FromHex("03000000") +
           "\6_items\5_size\10_version" + FromHex("04 00 00 0e") + "CheckSumData[]" +
           FromHex("02000000 08 08  09 03000000") + FromHex(size) + FromHex("02000000  07 03000000 00 01000000") +
           FromHex(capacity) + "\4\14CheckSumData" + FromHex("02000000  05 fcffffff") + "\14CheckSumData" +
           FromHex("06000000") + "\10filename\10filesize\11checksum1\11checksum2\7version\14patchVersion" +
           FromHex("01 00 00 00 00 00  08 10 10 08 08  02000000"
                   "06 05000000 01 61  03000000 b04fd23c98500190 727fe1287d3f96d6 9c010000 03000000"
                   "01 faffffff fcffffff  06 07000000 8201") +
           std::string(130, 'b') + FromHex("ffffffff 0000000000000000 0000000000000000 ffffffff ffffffff") +
           FromHex(spare) + FromHex("0b");
}

TEST(PatchedList, IsTheStreamThatTheStandardDescribes) {
    const std::vector entries{Entry("a", "abc", 412, 3), CheckSumData::DeletionOf(std::string(130, 'b'))};
    EXPECT_EQ(ToHex(WritePatchedList(entries)), ToHex(HandWrittenList("02000000", "02000000", "")));
    const std::string spare = "01 f8ffffff fcffffff 0a" + std::string(56, '0');
    EXPECT_EQ(ReadPatchedList(HandWrittenList("02000000", "03000000", spare)), entries);
    EXPECT_THAT(ReadPatchedList(WritePatchedList({})), ElementsAre());
}

TEST(PatchedList, AnotherObjectIsEmptyAndDamageIsAnError) {
    EXPECT_THAT(ReadPatchedList(FromHex("00 01000000 ffffffff 01000000 00000000  06 01000000 01 61  0b")),
                ElementsAre());
    const Bytes whole = HandWrittenList("02000000", "02000000", "");
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(ReadPatchedList(whole.substr(0, length)), FormatError) << length;
    EXPECT_THROW(ReadPatchedList(HandWrittenList("03000000", "02000000", "")), FormatError);
    EXPECT_THROW(ReadPatchedList(HandWrittenList("ffffff7f", "ffffff7f", "")), FormatError);
}

// A manifest read in name order is packed without its names being compared again, unless a script has replaced the
// comparison, which then orders every group.
TEST(PackageLayout, PacksByTheComparisonInPlace) {
    BindPatch();
    const Manifest release = Of({{"a", 10, 0, 0, 5}, {"b", 20, 0, 0, 5}, {"c", 30, 0, 0, 5}});
    const auto offsets = [&] {
        PackageLayout layout;
        layout.Add(release, {1, 10, 1000, 10, 1000}, false, 5);
        std::vector<int> offsets;
        for (const char* name : {"a", "b", "c"})
            offsets.push_back(layout.filePackages.find(name)->second.offset);
        return offsets;
    };
    EXPECT_THAT(offsets(), ElementsAre(7, 17, 37));
    Testing::RunScript(R"(hotfix(CheckSumData, "CompareTo", function(self, other)
        return self.filename < other.filename and 1 or self.filename > other.filename and -1 or 0
    end))");
    EXPECT_THAT(offsets(), ElementsAre(57, 37, 7));
    Testing::RunScript(R"(hotfix(CheckSumData, "CompareTo"))");
    EXPECT_THAT(offsets(), ElementsAre(7, 17, 37));
}

TEST(Manifest, KnowsItWasReadInNameOrderUntilItChanges) {
    // As UTF-16 has them: U+10000 before U+E000.
    const Manifest ordered = Of({{"a"}, {"b/c"}, {"b\xF0\x90\x80\x80"}, {"b\xEE\x80\x80"}});
    EXPECT_FALSE(Of({{"a"}, {"b\xEE\x80\x80"}, {"b\xF0\x90\x80\x80"}}).is_in_order());
    EXPECT_FALSE(Of({{"b"}, {"a"}}).is_in_order());
    EXPECT_TRUE(ordered.is_in_order());
    Manifest changed = ordered;
    changed.replace_at(0, {"a", 1});
    EXPECT_FALSE(changed.is_in_order());
    EXPECT_TRUE(ordered.is_in_order());
    EXPECT_TRUE(MergeManifests(ordered, {}).is_in_order());
}

TEST(PackageLayout, NewestVersionsHaveTheirOwnPackagesAndOlderOnesShare) {
    const Manifest release = Of({{"e", 40, 0, 0, 2},
                                 {"c", 10, 0, 0, 5},
                                 {"a", 100, 0, 0, 5},
                                 {"d", 30, 0, 0, 3},
                                 {"b", 50, 0, 0, 5},
                                 {std::string(CODE_BUNDLE_PATH), 9, 0, 0, 5}});
    const auto at = [](const char* name, const char* package, int offset) {
        return Pair(name, FilePackageInfo{package, offset});
    };
    PackageLayout layout;
    layout.Add(release, {1, 2, 1000, 10, 1000}, false, 5);
    EXPECT_THAT(layout.packageSizes,
                UnorderedElementsAre(Pair("release-5.package0", 157), Pair("release-5.package1", 17),
                                     Pair("release-old.package0", 77)));
    EXPECT_THAT(layout.filePackages,
                UnorderedElementsAre(at("a", "release-5.package0", 7), at("b", "release-5.package0", 107),
                                     at("c", "release-5.package1", 7), at("d", "release-old.package0", 7),
                                     at("e", "release-old.package0", 37)));

    layout.Add(Of({{"a", 93, 0, 0, 5, 2}, {"f", 1, 0, 0, 5, 2}, CheckSumData::DeletionOf("e")}), {9, 10, 100}, true, 5);
    EXPECT_THAT(layout.filePackages,
                testing::IsSupersetOf({at("a", "patch-5p2.package0", 7), at("f", "patch-5p2.package1", 7),
                                       at("b", "release-5.package0", 107)}));
    EXPECT_EQ(layout.packageSizes.at("patch-5p-1.package0"), 6);

    EXPECT_THROW(layout.Add(release, {-1, 2, 1000, 10, 1000}, false, 5), FormatError);
    EXPECT_THROW(layout.Add(Of({{"huge", INT32_MAX}}), {}, false, 5), FormatError);
}

TEST(DownloadPlan, AsksOnceForEachPackageAndOnlyForWhatIsMissing) {
    const Testing::TempDir folder;
    WriteFileAtomically(folder / "left", "LL");
    WriteFileAtomically(folder / "torn", "T?");
    const std::string code(CODE_BUNDLE_PATH);
    const Manifest local = Of({Entry("same", "S", 1), Entry("torn", "t", 1), Entry("gone", "g", 1)});
    const Manifest remote = Of({Entry("same", "S", 1), Entry("left", "LL", 2), Entry("torn", "TT", 2),
                                Entry("new", "N", 2), Entry(code, "code", 2)});
    PackageLayout layout;
    layout.Add(remote, {2, 10, 100, 10, 100}, false, 2);

    const DownloadPlan plan = DownloadPlan::Make(local, remote, layout, PatchStore(folder.Path()));
    ASSERT_THAT(plan.packages, ElementsAre(Key("release-2.package0")));
    EXPECT_EQ(plan.code, Entry(code, "code", 2));
    EXPECT_EQ(plan.totalSize, 12 + 4);
    EXPECT_THAT(plan.dropped, ElementsAre("gone"));

    PlannedPackage package = plan.packages.begin()->second;
    EXPECT_THAT(Unpacked(package, "VOLKPKG??NTT"), ElementsAre(Pair("new", "N"), Pair("torn", "TT")));
    for (const char* body : {"VOLKPKGLLNT", "VOLKPKGLLNTT ", "VOLKPKgLLNTT", "VOLKPKGLLnTT", ""})
        EXPECT_THROW(Unpacked(package, body), FormatError) << body;
    for (const int offset : {-1, 13, INT32_MAX}) {
        package.files[0].offset = offset;
        EXPECT_THROW(Unpacked(package, "VOLKPKGLLNTT"), FormatError) << offset;
    }
    EXPECT_THROW(DownloadPlan::Make(local, remote, PackageLayout(), PatchStore(folder.Path())), FormatError);
}

// The files that are noted as named lie in words of 64, so drops at the edges of those words, and past the last whole
// one, are the ones to get wrong.
TEST(DownloadPlan, DropsEveryFileThatTheNewBuildNoLongerNames) {
    const std::set<int> gone{0, 62, 63, 64, 127, 128, 129};
    std::vector<CheckSumData> installed, released;
    std::vector<std::string> expected;
    for (int i = 0; i < 130; ++i) {
        const std::string name = "f" + std::to_string(i);
        installed.push_back(Entry(name, "", 1));
        if (gone.contains(i))
            expected.push_back(name);
        else
            released.push_back(Entry(name, "", 1));
    }
    const Manifest remote = Of(released);
    PackageLayout layout;
    layout.Add(remote, {1, 10, 100, 10, 100}, false, 1);
    const Testing::TempDir folder;
    EXPECT_EQ(DownloadPlan::Make(Of(installed), remote, layout, PatchStore(folder.Path())).dropped, expected);
}

TEST(DownloadPlan, FindsStoredFilesBesideMissingOnesAndInFoldersThatAreFiles) {
    const Testing::TempDir folder;
    WriteFileAtomically(folder / "kept/b", "B");
    WriteFileAtomically(folder / "kept/d/e", "E");
    WriteFileAtomically(folder / "gone", "not a folder");
    const Manifest remote = Of({Entry("kept/a", "A", 2), Entry("kept/b", "B", 2), Entry("gone/a", "A", 2),
                                Entry("gone/b", "B", 2), Entry("kept/x/y/a", "A", 2), Entry("kept/x/z", "Z", 2),
                                Entry("kept/d/e", "E", 2), Entry("kept", "K", 2), Entry("top", "T", 2)});
    PackageLayout layout;
    layout.Add(remote, {0, 0, 0, 100, 1000}, false, 2);

    const DownloadPlan plan = DownloadPlan::Make({}, remote, layout, PatchStore(folder.Path()));
    ASSERT_EQ(plan.packages.size(), 1u);
    std::vector<std::string> planned;
    for (const DownloadFileInfo& file : plan.packages.begin()->second.files)
        planned.push_back(file.fileinfo.filename);
    EXPECT_THAT(planned, ElementsAre("kept/a", "gone/a", "gone/b", "kept/x/y/a", "kept/x/z", "kept", "top"));
}

TEST(PackageBuilder, PlacesFilesUnderTheNameThatItHasNowWhoeverChangedIt) {
    PackageBuilder builder("release-2", 1, 1000);
    FilePackageInfo first, second, third;
    builder.Append(5, first);
    builder.Append(5, second);
    builder.packageName = "renamed";
    builder.Append(5, third);
    EXPECT_EQ(first.package, "release-2.package0");
    EXPECT_EQ(second.package, "release-2.package1");
    EXPECT_EQ(third.package, "renamed");
}

TEST(PatchFormats, ScriptsReadAndWriteNamesAsText) {
    BindPatch();
    Testing::RunScript(R"(
        local entry = CheckSumData("a/b", 3, 1, 2, 4, 0)
        assert(entry.filename == "a/b" and type(entry.filename) == "string")
        entry.filename = "c/d"
        assert(entry.filename == "c/d" and not entry.IsDeleted)
        local place = Quill.Engine.PatchMgr.FilePackageInfo()
        assert(place.package == "")
        place.package = "release-1.package0"
        assert(place.package == "release-1.package0" and type(place.package) == "string"))");
}

TEST(DownloadPlan, PackageWithDeletionMarkersIsLongerThanItsPlannedSize) {
    std::vector entries{Entry("a", "AB", 1, 1)};
    for (char name = 'b'; name < 'l'; ++name)
        entries.push_back(CheckSumData::DeletionOf(std::string(1, name)));
    PackageLayout layout;
    layout.Add(Of(entries), {0, 0, 0, 11, 100}, true, 1);

    const Testing::TempDir folder;
    const DownloadPlan plan = DownloadPlan::Make({}, Of(entries), layout, PatchStore(folder.Path()));
    ASSERT_THAT(plan.packages, ElementsAre(Key("patch-old.package0")));
    // Not the planned 7 + 2 - 10: the player waits for the bytes that come.
    EXPECT_EQ(plan.totalSize, 7 + 2);
    EXPECT_THAT(Unpacked(plan.packages.begin()->second, "VOLKPKGAB"), ElementsAre(Pair("a", "AB")));
}

} // namespace
} // namespace Quill::Patch
