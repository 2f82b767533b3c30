#pragma once

#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkServiceLocator.h"

namespace adventure {

// Global variables by id, through the copy's runtime variables; without them reads answer
// false or 0 and writes do nothing.
template <class E>
class FrameworkGlobalVariables {
public:
    static bool GetBooleanValue(int id, bool synchronise = true) {
        (void)synchronise;
        auto* runtime = FrameworkServiceLocator<E>::RuntimeVariables();
        return runtime != nullptr && runtime->GetBooleanValue(id);
    }
    static void SetBooleanValue(int id, bool value) {
        if (auto* runtime = FrameworkServiceLocator<E>::RuntimeVariables()) {
            runtime->SetBooleanValue(id, value);
        }
    }
    static int GetIntegerValue(int id) {
        auto* runtime = FrameworkServiceLocator<E>::RuntimeVariables();
        return runtime != nullptr ? runtime->GetIntegerValue(id) : 0;
    }
    static void SetIntegerValue(int id, int value) {
        if (auto* runtime = FrameworkServiceLocator<E>::RuntimeVariables()) {
            runtime->SetIntegerValue(id, value);
        }
    }
};

}  // namespace adventure
