#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace VTL_123 {

// Memory figures for testers, bound to buttons and animation events. The first one is kept for the
// run; later ones go.
class RuntimeProfilingManager : public engine::Component {
public:
    static RuntimeProfilingManager* Instance() { return _instance.Get(); }

    // One line: heap size and heap in use, total allocated, reserved and unused (bytes), and the
    // device's memory (megabytes).
    std::string GetMemoryValues();
    void LogMemoryValues();
    // Total allocated bytes in whole megabytes.
    std::string GetTotalAllocatedMemoryMB();
    void SetTotalAllocatedMemoryMBToText(engine::Text* uiText);
    // Bytes in use, after a full collection when asked for.
    std::int64_t GetTotalMemory(bool forceCollection);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<RuntimeProfilingManager> _instance;
};

}  // namespace VTL_123
