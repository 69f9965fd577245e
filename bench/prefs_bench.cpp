// Costs of the preference stores and of the digest a protected read or write computes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backends/native/captured_log.h"
#include "backends/native/memory_prefs.h"
#include "backends/native/sqlite_prefs.h"
#include "engine/md5.h"

namespace {

// A check text of a protected int: tag, 20-character secret, 8-character key, value.
const std::string kCheckText = "int_abcdefghij0123456789_k3y5ecr3_12";

void BM_Md5Hex40Bytes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::md5_hex(kCheckText));
}
BENCHMARK(BM_Md5Hex40Bytes);

void BM_MemoryStoreGet(benchmark::State& state) {
  headless::MemoryPreferenceStore store;
  for (int i = 0; i < 200; ++i) store.set_int("Star" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int("Star150"));
}
BENCHMARK(BM_MemoryStoreGet);

void BM_MemoryStoreSet(benchmark::State& state) {
  headless::MemoryPreferenceStore store;
  int n = 0;
  for (auto _ : state) store.set_int("CurStage", ++n);
}
BENCHMARK(BM_MemoryStoreSet);

// A store file in a fresh folder, on the same disk as the temporary files.
class SqliteFile {
 public:
  SqliteFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numbox-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    store_ = std::make_unique<headless::SqlitePreferenceStore>((dir_ / "prefs.db").string(), log_);
  }
  ~SqliteFile() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  headless::SqlitePreferenceStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  headless::CapturedLog log_;
  std::unique_ptr<headless::SqlitePreferenceStore> store_;
};

// Each iteration is one synchronous transaction that reaches the disk.
void BM_SqliteStoreSet(benchmark::State& state) {
  SqliteFile file;
  int n = 0;
  for (auto _ : state) file.store().set_int("CurStage", ++n);
}
BENCHMARK(BM_SqliteStoreSet)->Unit(benchmark::kMicrosecond);

// A protected write: value, digest and index in one transaction.
void BM_SqliteStoreProtectedTriple(benchmark::State& state) {
  SqliteFile file;
  int n = 0;
  for (auto _ : state) {
    ++n;
    const std::vector<platform::PrefEntry> batch = {
        {"CurStage", n},
        {"CurStage_encryption_check", engine::md5_hex(kCheckText + std::to_string(n))},
        {"CurStage_used_key", n % 5}};
    file.store().write_batch(batch);
  }
}
BENCHMARK(BM_SqliteStoreProtectedTriple)->Unit(benchmark::kMicrosecond);

// Reads come from the in-memory copy.
void BM_SqliteStoreGet(benchmark::State& state) {
  SqliteFile file;
  for (int i = 0; i < 200; ++i) file.store().set_int("Star" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(file.store().get_int("Star150"));
}
BENCHMARK(BM_SqliteStoreGet);

}  // namespace
