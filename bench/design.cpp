/*
 * Times and weighs generated design tables, loaded from a packed file, against the same rows as a
 * precompiled Lua chunk, and runs the word filter against direct PCRE2 calls. One source text
 * feeds both table sides, and each side is an input function and a load function given as template
 * arguments, so the same timing code serves both. They share one Lua state, which is why table
 * runs call `Unload` before they load. The filter sides share `WordPatterns` and one chat line.
 */
#include "measure.h"
#include "script/native.h"
#include "support/design_data.h"
#include "text/word_filter_mgr.h"

// Has to come before `pcre2.h`: it makes the unsuffixed names stand for the 8-bit library, which
// takes UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <malloc.h>
#include <pcre2.h>

namespace Quill::Bench {
namespace {

using Script::Machine;

constexpr int ROWS = 50'000;
constexpr int FEW_ROWS = 5'000;
constexpr int MANY_ROWS = 500'000;
constexpr int ID_STEP = 7;
constexpr int PATTERNS = 2'000;

int IdOfRow(int row) {
    return 100'000 + row * ID_STEP;
}

// One table of 12 mixed columns, as a designer's export would write it.
std::string Source(int rows) {
    std::string source = "{ Items = {";
    for (int i = 0; i < rows; ++i) {
        // Doubled braces come out as single ones. Row 1 begins `[100007]={Id=100007,Name='item
        // 1',Type=1,Level=1,Price=13,Weight=0.37`. Names differ in every row, while notes repeat
        // after 4000.
        fmt::format_to(std::back_inserter(source),
                       "[{0}]={{Id={0},Name='item {1}',Type={2},Level={3},Price={4},Weight={5},Stack={6},"
                       "Bound={7},Icon='icon/{8}.png',Quality={9},Note='a thing of kind {10}',Bonus={11}}},\n",
                       IdOfRow(i), i, i % 20, i % 150, i * 13, i * 0.37, i % 999, i % 3 == 0, i % 500, i % 6, i % 4000,
                       -(i % 300));
    }
    return source + "} }";
}

template <int Rows>
const Bytes& StoredFile() {
    // Built on the first call and kept, one for each `Rows`. Callers fetch it outside the timed
    // part, so packing is not measured.
    static const Bytes file = Testing::PackTables(Source(Rows));
    return file;
}

template <int Rows>
const Bytes& PrecompiledChunk() {
    // The row source is compiled but not run: the resulting function is passed as `...` to
    // `string.dump`, whose second argument strips debug information.
    static const auto chunk = Machine::Inst()
                                  .Load("return string.dump(..., true)")
                                  .Call<Bytes>(Machine::Inst().Load("return " + Source(Rows)));
    return chunk;
}

void LoadDesign(const Bytes& file) {
    Testing::LoadDesignFile(file);
}

// Leaves the tables in the global `Plain`.
void LoadChunk(const Bytes& chunk) {
    lua_State* state = Machine::Inst().State();
    // Mode `b` accepts only a precompiled chunk. `lua_setglobal` takes the one result of the call
    // off the stack again, so repeated loads leave the stack level.
    luaL_loadbufferx(state, chunk.data(), chunk.size(), "design", "b");
    lua_call(state, 0, 1);
    lua_setglobal(state, "Plain");
}

void Unload() {
    Testing::LoadDesignTables("{}");
    // An object with a finalizer is freed only in a cycle after the one that finalizes it, hence
    // two collections.
    Machine::Inst().Run("Plain = nil collectgarbage() collectgarbage()");
}

double BytesInUse() {
    Machine::Inst().CollectGarbage();
    // Large blocks are mapped separately and counted in `hblkhd`, not in `uordblks`, so both are
    // added.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

template <const Bytes& (*Input)(), auto Load>
void LoadTime(benchmark::State& state) {
    const Bytes& input = Input();
    for (auto _ : state) {
        state.PauseTiming();
        Unload();
        state.ResumeTiming();
        Load(input);
    }
}

// Either side's input is counted too, as the resource cache keeps it.
template <const Bytes& (*Input)(), auto Load>
void Memory(benchmark::State& state) {
    // Fetched before the first reading of the heap, so that making the input is not part of the
    // difference. Its size is added by hand afterwards.
    const Bytes& input = Input();
    for (auto _ : state) {
        Unload();
        const double before = BytesInUse();
        Load(input);
        state.counters["bytes"] = BytesInUse() - before + static_cast<double>(input.size());
    }
}

// Reads a number of one row and a text of the next, for every pair of rows, as a running game does.
Script::Function ReadLoop(std::string_view table, int rows) {
    // The table is looked up when the function runs, so the loop may be made before the load and
    // finds the new table after each one. For 5000 rows it starts at 100000 in steps of 14, and
    // its last turn reads ids 134986 and 134993, the final row. `rows` has to be even, or the last
    // turn would index a row that does not exist.
    constexpr std::string_view LOOP = R"(
        local t, result = {}
        for id = {}, {}, {} do
            result = t[id].Price
            result = t[id + {}].Name
        end)";
    return Machine::Inst().Load(fmt::format(LOOP, table, IdOfRow(0), IdOfRow(rows - 1), 2 * ID_STEP, ID_STEP));
}

// Both sides read every row twice before the clock starts, as a running game has: at the larger sizes one pass takes
// longer than a measurement, which would otherwise time the first and second reads of rows alone, and a text that is
// read again is kept from then on. `design.load_read` and `design.read_again` time those.
template <int Rows, auto Load, const Bytes& (*Input)(), const char* Table>
void ReadFields(benchmark::State& state) {
    Unload();
    Load(Input());
    const Script::Function loop = ReadLoop(Table, Rows);
    loop.Call();
    loop.Call();
    // One call makes `Rows` reads in `Rows` / 2 turns, so counting it as that many iterations
    // gives the time of one read.
    while (state.KeepRunningBatch(Rows))
        loop.Call();
}

// Every row is read a second time, after the load and a first pass.
template <int Rows, auto Load, const Bytes& (*Input)(), const char* Table>
void ReadAgain(benchmark::State& state) {
    const Bytes& input = Input();
    const Script::Function loop = ReadLoop(Table, Rows);
    for (auto _ : state) {
        state.PauseTiming();
        Unload();
        Load(input);
        loop.Call();
        state.ResumeTiming();
        loop.Call();
    }
}

// Every row is read once, right after the load, as a game that starts does.
template <int Rows, auto Load, const Bytes& (*Input)(), const char* Table>
void LoadAndRead(benchmark::State& state) {
    const Bytes& input = Input();
    const Script::Function loop = ReadLoop(Table, Rows);
    for (auto _ : state) {
        state.PauseTiming();
        Unload();
        state.ResumeTiming();
        Load(input);
        loop.Call();
    }
}

// Named arrays with static storage, since a string literal cannot be a template argument.
constexpr char DESIGN_TABLE[] = "Items";
constexpr char PLAIN_TABLE[] = "Plain.Items";

template <int Rows>
constexpr Measure::Side OursRead = ReadFields<Rows, LoadDesign, StoredFile<Rows>, DESIGN_TABLE>;
template <int Rows>
constexpr Measure::Side PlainRead = ReadFields<Rows, LoadChunk, PrecompiledChunk<Rows>, PLAIN_TABLE>;

const Measure g_Load("design.load", "50000 rows", LoadTime<StoredFile<ROWS>, LoadDesign>,
                     LoadTime<PrecompiledChunk<ROWS>, LoadChunk>);
const Measure g_Memory("design.memory", "50000 rows", Memory<StoredFile<ROWS>, LoadDesign>,
                       Memory<PrecompiledChunk<ROWS>, LoadChunk>);
const Measure g_LoadRead("design.load_read", "50000 rows",
                         LoadAndRead<ROWS, LoadDesign, StoredFile<ROWS>, DESIGN_TABLE>,
                         LoadAndRead<ROWS, LoadChunk, PrecompiledChunk<ROWS>, PLAIN_TABLE>);
const Measure g_ReadAgain("design.read_again", "50000 rows",
                          ReadAgain<ROWS, LoadDesign, StoredFile<ROWS>, DESIGN_TABLE>,
                          ReadAgain<ROWS, LoadChunk, PrecompiledChunk<ROWS>, PLAIN_TABLE>);
const Measure g_ReadFew("design.read", "5000 rows", OursRead<FEW_ROWS>, PlainRead<FEW_ROWS>);
const Measure g_Read("design.read", "50000 rows", OursRead<ROWS>, PlainRead<ROWS>);
const Measure g_ReadMany("design.read", "500000 rows", OursRead<MANY_ROWS>, PlainRead<MANY_ROWS>);

// No pattern matches it, so every one is tried.
constexpr std::string_view CHAT_LINE = "今晚八点帮会副本，还差两个治疗，来的私聊我 level 60+ only, bring potions";

std::vector<std::string> WordPatterns() {
    std::vector<std::string> patterns;
    for (unsigned i = 0; i < PATTERNS; ++i) {
        // Both characters stay among the CJK ideographs up to the last pattern. Pattern 4 is
        // U+4E1C, up to three characters, then U+8FF4. Pattern 2 is `w[o0]rd ?2`, which matches
        // `word2` as well as `w0rd 2`.
        const std::string a = ToUtf8(std::u32string{0x4E00 + i * 7}), b = ToUtf8(std::u32string{0x9000 - i * 3});
        patterns.push_back(i % 3 == 0 ? a + b : i % 3 == 1 ? a + ".{0,3}" + b : fmt::format("w[o0]rd ?{}", i));
    }
    return patterns;
}

void LoadFilters() {
    // The separator closes one row and opens the next. The patterns hold no quote or backslash, so
    // they can stand in Lua quotes as they are.
    const std::string patterns = fmt::format("{{ Data = '{}' }}", fmt::join(WordPatterns(), "' }, { Data = '"));
    Testing::LoadDesignTables(
        fmt::format("{{ WordFilter_Replace = {{ {0} }}, WordFilter_Match = {{ {0} }} }}", patterns));
    Text::WordFilterMgr::Inst().ReloadWords();
}

// One chat line through the refusing or the replacing filter.
template <auto Apply>
void FilterLine(benchmark::State& state) {
    LoadFilters();
    const NullableText line(CHAT_LINE);
    const Text::WordFilterMgr& filter = Text::WordFilterMgr::Inst();
    for (auto _ : state)
        benchmark::DoNotOptimize((filter.*Apply)(line));
}

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// Gives null when the pattern does not compile; otherwise the caller frees the code. `PCRE2_UTF`
// makes `.` stand for a whole character instead of a byte, and `pcre2_jit_match` needs the JIT
// step.
pcre2_code* Compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE position = 0;
    pcre2_code* code =
        pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_DOTALL, &error, &position, nullptr);
    if (code)
        pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return code;
}

void MatchAlternation(benchmark::State& state) {
    // A group around each pattern makes `|` separate whole patterns. The groups capture nothing,
    // so match data with one pair of offsets is enough.
    pcre2_code* code = Compile(fmt::format("(?:{})", fmt::join(WordPatterns(), ")|(?:")));
    if (!code)
        return state.SkipWithError("the alternation does not compile");
    pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(pcre2_jit_match(code, Units(CHAT_LINE), CHAT_LINE.size(), 0, 0, data, nullptr));
    pcre2_match_data_free(data);
    pcre2_code_free(code);
}

// Each pattern in turn replaces its matches in what the ones before it left.
void ReplaceInOrder(benchmark::State& state) {
    std::vector<pcre2_code*> codes;
    std::ranges::transform(WordPatterns(), std::back_inserter(codes), Compile);
    pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
    constexpr std::string_view MASK = "#76";
    for (auto _ : state) {
        std::string text(CHAT_LINE);
        for (const pcre2_code* code : codes) {
            if (pcre2_jit_match(code, Units(text), text.size(), 0, 0, data, nullptr) < 0)
                continue;
            // No pattern matches fewer than 5 bytes and the mask has 3, so the text never grows,
            // and there is room for the closing zero that PCRE2 writes. `size` goes in as the
            // capacity and comes back as the length without that zero.
            std::string replaced(2 * text.size() + MASK.size(), '\0');
            PCRE2_SIZE size = replaced.size();
            pcre2_substitute(code, Units(text), text.size(), 0, PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL,
                             data, nullptr, Units(MASK), MASK.size(), reinterpret_cast<PCRE2_UCHAR*>(replaced.data()),
                             &size);
            replaced.resize(size);
            text = std::move(replaced);
        }
        benchmark::DoNotOptimize(text);
    }
    pcre2_match_data_free(data);
    std::ranges::for_each(codes, pcre2_code_free);
}

const Measure g_Filter("filter.line", "2000 patterns", FilterLine<&Text::WordFilterMgr::ApplyRefuseFilter>,
                       MatchAlternation);
const Measure g_Mask("filter.replace", "2000 patterns", FilterLine<&Text::WordFilterMgr::ApplyReplaceFilter>,
                     ReplaceInOrder);

} // namespace
} // namespace Quill::Bench
