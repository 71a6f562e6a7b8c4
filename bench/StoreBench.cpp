// Store costs the game pays: lookups (every frame, for some screens) and durable writes (one fsync each).
// The file lives in a fresh folder under /tmp, so write numbers depend on the disk behind /tmp.
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

class TempStore {
public:
    TempStore() {
        char pattern[] = "/tmp/tf-store-bench-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "/tmp";
        store_ = std::make_unique<tf::Store>(dir_ + "/store.db");
        for (int i = 0; i < 200; ++i) {
            store_->SetInt("int" + std::to_string(i), i);
            store_->SetString("text" + std::to_string(i), "value " + std::to_string(i));
        }
    }
    ~TempStore() {
        store_.reset();
        std::error_code ec;
        if (dir_ != "/tmp") std::filesystem::remove_all(dir_, ec);
    }
    tf::Store& operator*() { return *store_; }

private:
    std::string dir_;
    std::unique_ptr<tf::Store> store_;
};

void BM_GetIntHit(benchmark::State& state) {
    TempStore store;
    const std::string key = "int117";
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetInt(key));
}
BENCHMARK(BM_GetIntHit);

void BM_GetStringHit(benchmark::State& state) {
    TempStore store;
    const std::string key = "text117";
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetString(key));
}
BENCHMARK(BM_GetStringHit);

void BM_HasKeyMiss(benchmark::State& state) {
    TempStore store;
    const std::string key = "missing";
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).HasKey(key));
}
BENCHMARK(BM_HasKeyMiss);

void BM_SetIntDurable(benchmark::State& state) {
    TempStore store;
    int i = 0;
    for (auto _ : state)
        (*store).SetInt("gold", ++i);
}
BENCHMARK(BM_SetIntDurable)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
