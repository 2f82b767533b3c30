#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Component;

// Runs the routines of all components. Routines are kept in start order and resumed in that
// order in each phase; a routine started during a phase waits for the next frame like any other.
// Stopping a component's routines costs those routines, not all of them: deactivating or destroying
// a scene of components without routines stops nothing.
class RoutineScheduler {
public:
    enum class Phase { Fixed, Frame, EndOfFrame };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::string name = {});
    // Starts a nested routine for parent; returns 0 when it ran to its end at once.
    std::uint64_t StartChild(Routine::Handle parent, Routine::Handle child);
    void Stop(RoutineHandle handle);
    void StopNamed(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void Resume(Phase phase, std::int64_t frame, std::int64_t fixedStep, double scaledTime, double realTime);
    // Drops every routine without resuming it (shutdown).
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::string name;
        std::uint64_t parent = 0;
        bool stopped = false;
        bool running = false;
    };

    std::size_t IndexOf(std::uint64_t id) const;
    // Resumes the entry at index; follows finished children up to their parents.
    void Run(std::size_t index);
    void Finish(std::size_t index);
    bool Ready(const Entry& e, Phase phase, std::int64_t frame, std::int64_t fixedStep, double scaledTime,
               double realTime) const;
    void Add(Entry entry);
    void MarkStopped(Entry& e);
    // Ends the frames of the routines stopped since, unless a routine is running.
    void ReleaseStopped();
    void Compact();
    // Stops the owner's routines that match, and the nested routines they await.
    void StopOwned(const Component* owner, const std::function<bool(const Entry&)>& match);

    std::vector<Entry> entries_;  // in id order, which is start order
    // The ids of each owner's routines that are not stopped.
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
    // Stopped routines whose frames are still to be ended.
    std::vector<std::uint64_t> toRelease_;
    std::uint64_t nextId_ = 1;
    std::uint64_t current_ = 0;  // the routine being resumed
    int depth_ = 0;              // nesting of Run calls; compaction waits for 0
    bool dirty_ = false;
};

}  // namespace engine
