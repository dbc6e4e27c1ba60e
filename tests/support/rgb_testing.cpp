#include "tests/support/rgb_testing.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace testing {

std::optional<color::Rgb> FirstColorFailing(bool (*holds)(color::Rgb)) {
    // One slice per blue value; each thread takes the next slice and keeps its first failure.
    constexpr int kSlices = color::kChannelMax + 1;
    constexpr int kSliceSize = kSlices * kSlices;
    constexpr int kNone = 1 << 24;
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::atomic<int> nextSlice{0};
    std::atomic<int> firstFailure{kNone};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int slice = nextSlice++; slice < kSlices; slice = nextSlice++) {
                for (int v = slice * kSliceSize; v < (slice + 1) * kSliceSize; ++v) {
                    if (!holds(color::RgbOf(v))) {
                        int seen = firstFailure.load();
                        while (v < seen && !firstFailure.compare_exchange_weak(seen, v)) {
                        }
                        break;
                    }
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (firstFailure == kNone) {
        return std::nullopt;
    }
    return color::RgbOf(firstFailure);
}

} // namespace testing
