#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Runs a piece of work and its reference alternately in every iteration and reports each one's mean time
// and their ratio ("ratio", the work's time over the reference's), so that both meet the same load of a
// shared machine.
template <class Work, class Reference>
void SideBySide(benchmark::State& state, Work&& work, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    Clock::duration workTime{};
    Clock::duration referenceTime{};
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
        workTime += workFirst ? middle - start : end - middle;
        referenceTime += workFirst ? end - middle : middle - start;
        workFirst = !workFirst;
    }
    const double iterations = static_cast<double>(state.iterations());
    const auto ms = [iterations](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / iterations;
    };
    state.counters["work_ms"] = ms(workTime);
    state.counters["reference_ms"] = ms(referenceTime);
    state.counters["ratio"] = ms(workTime) / ms(referenceTime);
}
