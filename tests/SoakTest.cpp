// A million seeded random keys, the map keys among them, through whole program
// runs on the headless front end: no broken state after any turn, and the heap
// as large at the end as after the first runs. Replay a failure with the seed.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "TestGame.h"
#include "harness/GameDriver.h"
#include "harness/GameRun.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOMPER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOMPER_ASAN 1
#endif
#ifdef ZOMPER_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // exported by the ASan runtime
#endif

namespace {

std::size_t liveHeapBytes() {
#ifdef ZOMPER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(Soak, AMillionKeysKeepTheGameWhole) {
    const char* env = std::getenv("ZOMPER_SOAK_KEYS");
    const std::size_t total = env ? std::strtoull(env, nullptr, 10) : 1'000'000;
    const std::uint64_t seed = 20261222;
    std::mt19937_64 random(seed);
    std::vector<std::uint8_t> keys(total);
    for (auto& k : keys) k = static_cast<std::uint8_t>(random());

    TempDir dir;
    std::size_t turns = 0, runs = 0, offset = 0, heapAfterWarmUp = 0;
    std::string failure;
    // A run ends with the program (stop J, the diploma) or with its share of the keys.
    while (offset < keys.size() && failure.empty()) {
        const std::size_t chunk = std::min<std::size_t>(keys.size() - offset, 20'000);
        const auto result = driver::runGame(keys.data() + offset, chunk, dir.path(), seed + runs,
                                            [&](const Game& game) {
                                                if (failure.empty())
                                                    failure = driver::invariantViolation(game);
                                            });
        turns += result.turns;
        offset += chunk;
        if (++runs == 5)
            heapAfterWarmUp = liveHeapBytes();
    }
    EXPECT_EQ(failure, "") << "seed " << seed << ", after " << turns << " turns";
    EXPECT_GT(turns, total / 1000);
    if (heapAfterWarmUp != 0) {
        EXPECT_LT(liveHeapBytes(), heapAfterWarmUp + 256 * 1024) << "the heap grows";
    }
    RecordProperty("turns", static_cast<int>(turns));
}

}  // namespace
