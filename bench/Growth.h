#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A cost measured at three sizes a factor of ten apart, so that a cost that grows faster than the work
// shows. Every iteration runs the work at each size; `work(size)` does whatever it needs untimed and
// returns the time of the part measured. A small size runs as many times as makes it handle about as many
// items as the largest, so that each sample is long enough for the clock. Reported: "ns_per_item_<size>",
// the median over the iterations of the time per item, and "growth_ratio", that of the largest size over
// that of the smallest: about 1 when the cost grows with the work, 10 when it grows with its square.
using GrowthClock = std::chrono::steady_clock;
using GrowthSizes = std::array<std::size_t, 3>;

template <class F>
GrowthClock::duration Timed(F&& f) {
    const auto start = GrowthClock::now();
    f();
    return GrowthClock::now() - start;
}

// Empties the caches, as the rest of a frame (drawing, sound, the game's other objects) leaves them for
// the part measured: work run back to back at a small size would otherwise find all its data in the cache
// and a large size none, which is no growth of the work. Twice the size of this machine's last cache.
inline void EvictCaches() {
    static std::vector<char> buffer(64u << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64) {
        buffer[i] = static_cast<char>(buffer[i] + 1);
    }
    benchmark::ClobberMemory();
}

// The time per item of each size's samples.
class GrowthSamples {
public:
    explicit GrowthSamples(const GrowthSizes& sizes) : sizes_(sizes) {}

    void Add(std::size_t size, GrowthClock::duration time, int repeats = 1) {
        const std::size_t s =
            static_cast<std::size_t>(std::find(sizes_.begin(), sizes_.end(), size) - sizes_.begin());
        samples_[s].push_back(std::chrono::duration<double, std::nano>(time).count() /
                              (static_cast<double>(size) * repeats));
    }
    // Counters "<prefix><size>" with each size's median; the medians, or nothing without samples.
    std::array<double, 3> Report(benchmark::State& state, std::string_view prefix) {
        std::array<double, 3> medians{};
        for (std::size_t s = 0; s < sizes_.size(); ++s) {
            std::vector<double>& samples = samples_[s];
            if (samples.empty()) {
                return {};
            }
            std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
            medians[s] = samples[samples.size() / 2];
            state.counters[std::string(prefix) + std::to_string(sizes_[s])] = medians[s];
        }
        return medians;
    }

private:
    GrowthSizes sizes_;
    std::array<std::vector<double>, 3> samples_;
};

// How many times a size runs so that every size handles about as many items as the largest.
inline int RepeatsFor(std::size_t size, std::size_t largest) {
    return static_cast<int>(std::max<std::size_t>(1, largest / size));
}

template <class Work>
void Growth(benchmark::State& state, const GrowthSizes& sizes, Work&& work) {
    GrowthSamples samples(sizes);
    for (auto _ : state) {
        for (std::size_t size : sizes) {
            const int repeats = RepeatsFor(size, sizes.back());
            GrowthClock::duration total{};
            for (int r = 0; r < repeats; ++r) {
                total += work(size);
            }
            samples.Add(size, total, repeats);
        }
    }
    const std::array<double, 3> medians = samples.Report(state, "ns_per_item_");
    state.counters["growth_ratio"] = medians[0] > 0 ? medians[2] / medians[0] : 0.0;
}
