#pragma once

#include "adventure/FrameworkAction.h"

namespace adventure::testing {

// A step that counts its runs and ends at once: it stands for a list's real work.
template <class E>
class CountAction : public FrameworkAction<E> {
public:
    explicit CountAction(int* counter) : counter_(counter) {}
    float Run() override {
        ++*counter_;
        return 0.0f;
    }

private:
    int* counter_;
};

}  // namespace adventure::testing
