#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Runs a piece of work and its reference alternately in every iteration and reports each one's mean time
// and their ratio ("ratio": the median over the iterations of the work's time over the reference's), so
// that both meet the same load of a shared machine and a burst of other work that hits one of a pair does
// not move the figure.
template <class Work, class Reference>
void SideBySide(benchmark::State& state, Work&& work, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    Clock::duration workTime{};
    Clock::duration referenceTime{};
    std::vector<double> ratios;
    bool workFirst = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (workFirst) {
            work();
        } else {
            reference();
        }
        const auto middle = Clock::now();
        if (workFirst) {
            reference();
        } else {
            work();
        }
        const auto end = Clock::now();
        const Clock::duration workPart = workFirst ? middle - start : end - middle;
        const Clock::duration referencePart = workFirst ? end - middle : middle - start;
        workTime += workPart;
        referenceTime += referencePart;
        ratios.push_back(std::chrono::duration<double>(workPart).count() /
                         std::chrono::duration<double>(referencePart).count());
        workFirst = !workFirst;
    }
    const double iterations = static_cast<double>(state.iterations());
    const auto ms = [iterations](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / iterations;
    };
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["work_ms"] = ms(workTime);
    state.counters["reference_ms"] = ms(referenceTime);
    state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}
