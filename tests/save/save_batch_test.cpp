// A game event's batch: the writes of whoever writes while it lives reach the store as one
// batch when it ends, are read back in between, and an inner batch joins the outer.
#include "save/save_batch.h"

#include <gtest/gtest.h>

#include "backends/native/memory_prefs.h"
#include "tests/support/test_world.h"

namespace {

namespace keys = numbox::keys;

class CountingStore : public headless::MemoryPreferenceStore {
 public:
  void write_batch(std::span<const platform::PrefEntry> entries) override {
    batches.push_back(entries.size());
    MemoryPreferenceStore::write_batch(entries);
  }
  std::vector<std::size_t> batches;
};

TEST(SaveBatch, AnEventsWritesLandAsOneBatchAndReadBackBeforeIt) {
  testing_support::TestWorld w;
  w.run(0.2);  // the first scene has given the protected store its secrets
  CountingStore store;
  w.world().platform().prefs = &store;
  {
    const numbox::SaveBatch event(w.world());
    w.saved().set(keys::kGemNumSave, 7);
    w.saved().set(keys::kGemNumSave, w.saved().get(keys::kGemNumSave) + 3);
    {
      const numbox::SaveBatch inner(w.world());
      w.saved().set(keys::kOpenNum, 2);
    }
    EXPECT_TRUE(store.batches.empty()) << "the inner batch joined the outer one";
    EXPECT_EQ(w.saved().get(keys::kGemNumSave), 10);
    EXPECT_FALSE(store.has_key("GemNumSave"));
  }
  ASSERT_EQ(store.batches.size(), 1u);
  EXPECT_EQ(store.batches[0], 4u) << "a protected value with its two check entries, and OpenNum";
  EXPECT_EQ(&store, w.world().platform().prefs);
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 10);
  EXPECT_EQ(store.get_int("OpenNum"), 2);
  w.world().platform().prefs = &w.prefs();
}

}  // namespace
