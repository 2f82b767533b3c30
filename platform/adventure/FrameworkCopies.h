#pragma once

// Every framework class of one episode's copy, named in that copy's namespace. The copies
// are the same templates instantiated with their episode's traits, so each namespace has
// types and class-level state of its own.
#define ADVENTURE_FRAMEWORK_COPY(NS, N)                               \
    namespace NS {                                                    \
    using Ep = ::adventure::Ep<N>;                                    \
    using FrameworkScriptData = ::adventure::FrameworkScriptData<Ep>; \
    using FrameworkLevelData = ::adventure::FrameworkLevelData<Ep>;   \
    using FrameworkMainData = ::adventure::FrameworkMainData<Ep>;     \
    using FrameworkPlayerData = ::adventure::FrameworkPlayerData<Ep>; \
    using FrameworkSaveData = ::adventure::FrameworkSaveData<Ep>;     \
    using FrameworkSaveFile = ::adventure::FrameworkSaveFile<Ep>;     \
    }
