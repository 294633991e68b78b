#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/host.h"

namespace {

// A word of 4,096 code points with no space, as a hand-edited save can hold for a name, laid out
// at the dialogue box's width: first at a width not seen before, then again as a kept layout.
void BM_LongWordLayout(benchmark::State& state) {
    platform::HostConfig config;
    config.assetFolder = SKEWER_ASSET_DIR;
    const std::unique_ptr<platform::Host> host = platform::makeHeadlessHost(config);
    const std::string word(4096, 'W');
    const bool kept = state.range(0) == 1;
    double width = 140;
    for (auto _ : state) {
        if (!kept) width += 1.0 / 1024;  // a width never laid out before
        benchmark::DoNotOptimize(
            host->graphics().layoutLines(platform::Font::General, word, width));
    }
}
BENCHMARK(BM_LongWordLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
