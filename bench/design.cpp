#include "measure.h"
#include "script/native.h"
#include "support/design_data.h"
#include "text/word_filter_mgr.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <malloc.h>
#include <pcre2.h>

namespace Quill::Bench {
namespace {

using Script::Machine;

constexpr int ROWS = 50'000;
constexpr int ID_STEP = 7;
constexpr int PATTERNS = 2'000;

int IdOfRow(int row) {
    return 100'000 + row * ID_STEP;
}

// One table of 12 mixed columns, as a designer's export would write it.
const std::string& Source() {
    static const std::string source = [] {
        std::string rows;
        for (int i = 0; i < ROWS; ++i) {
            rows += fmt::format("[{0}]={{Id={0},Name='item {1}',Type={2},Level={3},Price={4},Weight={5},Stack={6},"
                                "Bound={7},Icon='icon/{8}.png',Quality={9},Note='a thing of kind {10}',Bonus={11}}},\n",
                                IdOfRow(i), i, i % 20, i % 150, i * 13, i * 0.37, i % 999, i % 3 == 0, i % 500, i % 6,
                                i % 4000, -(i % 300));
        }
        return "{ Items = {" + rows + "} }";
    }();
    return source;
}

const Bytes& StoredFile() {
    static const Bytes file = Testing::PackTables(Source());
    return file;
}

const Bytes& PrecompiledChunk() {
    static const auto chunk =
        Machine::Inst().Load("return string.dump(..., true)").Call<Bytes>(Machine::Inst().Load("return " + Source()));
    return chunk;
}

// Leaves the tables in the global `Plain`.
void LoadChunk(const Bytes& chunk) {
    lua_State* state = Machine::Inst().State();
    luaL_loadbufferx(state, chunk.data(), chunk.size(), "design", "b");
    lua_call(state, 0, 1);
    lua_setglobal(state, "Plain");
}

void Unload() {
    Testing::LoadDesignTables("{}");
    Machine::Inst().Run("Plain = nil collectgarbage() collectgarbage()");
}

double BytesInUse() {
    Machine::Inst().CollectGarbage();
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
    const Bytes& input = Input();
    for (auto _ : state) {
        Unload();
        const double before = BytesInUse();
        Load(input);
        state.counters["bytes"] = BytesInUse() - before + static_cast<double>(input.size());
    }
}

// Reads a number or a text of every row, again and again as a running game does.
void ReadFields(benchmark::State& state, std::string_view table) {
    constexpr std::string_view LOOP = R"(
        local t, result = {}
        for id = {}, {}, {} do
            result = t[id].Price
            result = t[id + {}].Name
        end)";
    const Script::Function loop =
        Machine::Inst().Load(fmt::format(LOOP, table, IdOfRow(0), IdOfRow(ROWS - 1), 2 * ID_STEP, ID_STEP));
    while (state.KeepRunningBatch(ROWS))
        loop.Call();
}

const Measure g_Load("design.load", LoadTime<StoredFile, Testing::LoadDesignFile>,
                     LoadTime<PrecompiledChunk, LoadChunk>);
const Measure g_Memory("design.memory", Memory<StoredFile, Testing::LoadDesignFile>,
                       Memory<PrecompiledChunk, LoadChunk>);
const Measure g_Read(
    "design.read",
    [](benchmark::State& state) {
        Unload();
        Testing::LoadDesignFile(StoredFile());
        ReadFields(state, "Items");
    },
    [](benchmark::State& state) {
        Unload();
        LoadChunk(PrecompiledChunk());
        ReadFields(state, "Plain.Items");
    });

// No pattern matches it, so every one is tried.
constexpr std::string_view CHAT_LINE = "今晚八点帮会副本，还差两个治疗，来的私聊我 level 60+ only, bring potions";

std::vector<std::string> WordPatterns() {
    std::vector<std::string> patterns;
    for (unsigned i = 0; i < PATTERNS; ++i) {
        const std::string a = ToUtf8(std::u32string{0x4E00 + i * 7}), b = ToUtf8(std::u32string{0x9000 - i * 3});
        patterns.push_back(i % 3 == 0 ? a + b : i % 3 == 1 ? a + ".{0,3}" + b : fmt::format("w[o0]rd ?{}", i));
    }
    return patterns;
}

void FilterLine(benchmark::State& state) {
    Testing::LoadDesignTables(fmt::format("{{ WordFilter_Replace = {{}}, WordFilter_Match = {{ {{ Data = '{}' }} }} }}",
                                          fmt::join(WordPatterns(), "' }, { Data = '")));
    const NullableText line(CHAT_LINE);
    const Game::WordFilterMgr& filter = Game::WordFilterMgr::Inst();
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.ApplyRefuseFilter(line));
}

void BareLoop(benchmark::State& state) {
    const auto units = [](std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); };
    std::vector<pcre2_code*> codes;
    for (const std::string& pattern : WordPatterns()) {
        int error = 0;
        PCRE2_SIZE position = 0;
        codes.push_back(
            pcre2_compile(units(pattern), pattern.size(), PCRE2_UTF | PCRE2_DOTALL, &error, &position, nullptr));
        pcre2_jit_compile(codes.back(), PCRE2_JIT_COMPLETE);
    }
    pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::ranges::any_of(codes, [&](const pcre2_code* code) {
            return pcre2_jit_match(code, units(CHAT_LINE), CHAT_LINE.size(), 0, 0, data, nullptr) >= 0;
        }));
    }
    pcre2_match_data_free(data);
    std::ranges::for_each(codes, pcre2_code_free);
}

const Measure g_Filter("filter.line", FilterLine, BareLoop);

} // namespace
} // namespace Quill::Bench
