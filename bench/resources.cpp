/*
 * Times finding an already loaded asset by its path against a lookup in a hash map with the same
 * 512 paths. LookUp drives both sides with the finder it is given.
 */
#include "engine/entity.h"
#include "measure.h"
#include "resources/resource_mgr.h"

#include <fmt/core.h>

#include <unordered_map>

namespace Quill::Bench {
namespace {

// As many as the strong cache holds.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (int i = 0; i < 512; ++i)
        paths.push_back(fmt::format("UI/Texture/Items/Material/item_{}.mat", i));
    return paths;
}

template <class Find>
void LookUp(benchmark::State& state, Find find) {
    const std::vector<std::string> paths = Paths();
    // An untimed first pass, so that the loop below measures repeated loads and not the first
    // ones.
    for (const std::string& path : paths)
        find(path);
    // Counts a pass as 512 iterations, which makes the figure the time of one lookup.
    while (state.KeepRunningBatch(std::ssize(paths))) {
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(find(path));
    }
}

void CachedLoad(benchmark::State& state) {
    LookUp(state, [](const std::string& path) {
        return Resources::CResourceMgr::Inst().Load<Plinth::Asset>(path, true, false);
    });
}

void MapLookup(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (const std::string& path : Paths())
        map[path] = 1;
    LookUp(state, [&](const std::string& path) { return map.find(path)->second; });
}

const Measure g_CachedLoad("resource.cached_load", CachedLoad, MapLookup);

} // namespace
} // namespace Quill::Bench
