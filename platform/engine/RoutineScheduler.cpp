/*
 * Keeps started coroutines in one list and resumes those whose wait is over. Start and StartChild
 * run a routine to its first wait; after that Resume, called per phase, tests each entry with
 * Ready and continues it through Run, and Finish passes the end of a nested routine to its parent.
 * Stopping only marks an entry: its frame is destroyed, and the entry removed, once depth_ is 0
 * and no routine or pass is using the list. Ids grow with position, which IndexOf relies on, so
 * entries must be appended and removed without reordering.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/ErrorText.h"
#include "engine/Log.h"
#include "engine/WaitObject.h"

namespace engine {

namespace {

// Sums of frame times drift by rounding; a wait that ends exactly on a frame ends in that frame.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.IsValid()) {
        return {};
    }
    Entry entry;
    entry.id = nextId_++;
    entry.handle = routine.Release();
    entry.owner = &owner;
    entry.ownerKey = &owner;
    entry.name = std::move(name);
    const std::uint64_t id = entry.id;
    Add(std::move(entry));
    Run(entries_.size() - 1);
    // A routine that ended or was stopped during its first run gives the empty handle.
    return RoutineHandle{IsRunning(RoutineHandle{id}) ? id : 0};
}

std::uint64_t RoutineScheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
    // The parent is the routine being resumed, which awaits its child.
    std::size_t p = IndexOf(current_);
    if (p == entries_.size() || entries_[p].handle != parent) {
        // The parent is usually the current routine; the search covers the case where the current
        // entry has another handle.
        p = static_cast<std::size_t>(std::find_if(entries_.begin(), entries_.end(),
                                                  [&](const Entry& e) { return e.handle == parent; }) -
                                     entries_.begin());
    }
    if (p == entries_.size()) {
        // The caller has released the child, so its frame must be ended here when there is no
        // parent to attach it to.
        child.destroy();
        return 0;
    }
    Entry entry;
    entry.id = nextId_++;
    entry.handle = child;
    // Sharing the parent's owner puts the child in the same byOwner_ list, where StopOwned looks
    // for nested routines.
    entry.owner = entries_[p].owner;
    entry.ownerKey = entries_[p].ownerKey;
    entry.parent = entries_[p].id;
    const std::uint64_t id = entry.id;
    Add(std::move(entry));
    // The parent is still marked running here, so if the child ends at once Finish stores its
    // error without resuming the parent.
    Run(entries_.size() - 1);
    return IsRunning(RoutineHandle{id}) ? id : 0;
}

void RoutineScheduler::Add(Entry entry) {
    byOwner_[entry.ownerKey].push_back(entry.id);
    entries_.push_back(std::move(entry));
}

// A binary search over ascending ids; a missing id gives entries_.size(). With ids 3, 5, 8,
// looking for 6 lands on 8 and returns 3, the size. Id 0 is never found, since ids start at 1.
std::size_t RoutineScheduler::IndexOf(std::uint64_t id) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? static_cast<std::size_t>(it - entries_.begin())
                                                : entries_.size();
}

void RoutineScheduler::Run(std::size_t index) {
    if (entries_[index].stopped) {
        return;
    }
    const std::uint64_t id = entries_[index].id;
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    ++depth_;
    // Runs nest when a routine starts another or a child's end resumes its parent, so the outer id
    // is put back afterwards.
    const std::uint64_t outer = current_;
    current_ = id;
    // The resumed code may add entries and move the vector's storage, so the entry is indexed anew
    // afterwards and no reference is kept. If it stops itself, the depth above 0 keeps its frame
    // alive until it has returned.
    handle.resume();
    current_ = outer;
    --depth_;
    // Entries are only added while a routine runs, behind this one, so its place holds.
    entries_[index].running = false;
    if (handle.done()) {
        Finish(index);
    }
}

void RoutineScheduler::Finish(std::size_t index) {
    Entry& e = entries_[index];
    // The error lives in the promise, which goes with the frame, so it is taken out before
    // destroy.
    std::exception_ptr error = e.handle.promise().error;
    const std::uint64_t parent = e.parent;
    const std::string name = e.name;
    const Component* owner = e.owner.Get();
    const bool wasStopped = e.stopped;
    e.handle.destroy();
    // Emptied before MarkStopped, which would otherwise queue the destroyed frame for release.
    e.handle = {};
    MarkStopped(e);
    // A routine stopped during its last run ends quietly: its parent is not resumed and its error
    // is not logged.
    if (wasStopped) {
        return;
    }
    if (parent != 0) {
        const std::size_t p = IndexOf(parent);
        if (p < entries_.size() && !entries_[p].stopped) {
            // Also set when there is no error; Routine::await_resume throws it in the parent if it
            // is not null.
            entries_[p].handle.promise().childError = error;
            // A parent that is running is still inside StartChild and goes on by itself. Otherwise
            // it is resumed here, so when A awaits B and B awaits C, the end of C can finish all
            // three in one pass.
            if (!entries_[p].running) {
                Run(p);
            }
            return;
        }
    }
    // Reached by outermost routines and by those whose parent is gone or stopped, where no
    // co_await can receive the error.
    if (error) {
        Log::Exception("Routine " + (name.empty() ? std::string("(unnamed)") : name) +
                           " ended by an error: " + DescribeError(error),
                       owner);
    }
}

bool RoutineScheduler::Ready(const Entry& e, Phase phase, std::int64_t frame, std::int64_t fixedStep,
                             double scaledTime, double realTime) const {
    const RoutineWait& w = e.handle.promise().wait;
    using Kind = RoutineWait::Kind;
    // The fixed and end-of-frame phases take only their own kinds of wait; the rest belong to the
    // frame phase.
    switch (phase) {
        case Phase::Fixed:
            return w.kind == Kind::FixedUpdate && fixedStep >= w.fixedStep;
        case Phase::EndOfFrame:
            return w.kind == Kind::EndOfFrame;
        case Phase::Frame:
            break;
    }
    // Holds back even a wait that is already met: with notBeforeFrame 8, nothing resumes in frame
    // 7.
    if (frame < w.notBeforeFrame) {
        return false;
    }
    switch (w.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::ScaledTime:
            // For a wait until 1.0, a summed time of 0.9999999999 is enough, being within 1e-9 of
            // it.
            return scaledTime >= w.until - kTimeTolerance;
        case Kind::RealTime:
            return realTime >= w.until - kTimeTolerance;
        case Kind::Condition:
            return w.condition() == w.conditionValue;
        case Kind::Operation:
            return w.operation == nullptr || w.operation->IsDone();
        case Kind::Object:
            return w.object == nullptr || !w.object->KeepWaiting();
        // Child waits end up here: Finish resumes the parent, not the phase pass.
        default:
            return false;
    }
}

void RoutineScheduler::Resume(Phase phase, std::int64_t frame, std::int64_t fixedStep, double scaledTime,
                              double realTime) {
    // Taken before the pass, so routines started during it are not tested until a later one.
    const std::size_t count = entries_.size();
    // Entries stay in place until the pass is over, whatever the resumed code stops.
    ++depth_;
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // A running entry is already on the call stack, when one of its calls leads back here, and
        // must not be resumed again.
        if (e.stopped || e.running) {
            continue;
        }
        if (!e.owner) {
            MarkStopped(e);
            continue;
        }
        bool ready = false;
        // A condition that throws ends its own routine, and the pass goes on with the next entry.
        try {
            ready = Ready(e, phase, frame, fixedStep, scaledTime, realTime);
        } catch (...) {
            Log::Exception("Routine wait condition failed: " + DescribeError(std::current_exception()),
                           e.owner.Get());
            MarkStopped(e);
            continue;
        }
        if (ready) {
            // Must stay the last step for this entry, since Run may grow entries_ and leave e
            // dangling.
            Run(i);
        }
    }
    --depth_;
    Compact();
}

// Leaves the frame alone because it may be executing right now; ReleaseStopped or Compact destroys
// it later. The owner is looked up by ownerKey, a plain address used only as a key, so this works
// after the component is gone.
void RoutineScheduler::MarkStopped(Entry& e) {
    if (e.stopped) {
        return;
    }
    e.stopped = true;
    dirty_ = true;
    if (e.handle) {
        toRelease_.push_back(e.id);
    }
    const auto owned = byOwner_.find(e.ownerKey);
    if (owned != byOwner_.end()) {
        std::vector<std::uint64_t>& ids = owned->second;
        ids.erase(std::remove(ids.begin(), ids.end(), e.id), ids.end());
        if (ids.empty()) {
            byOwner_.erase(owned);
        }
    }
}

// Destroys frames but keeps their entries, so indexes stay valid until Compact.
void RoutineScheduler::ReleaseStopped() {
    if (depth_ != 0 || toRelease_.empty()) {
        return;
    }
    // Ending a frame may stop further routines, which join the list; the list keeps its room.
    for (std::size_t k = 0; k < toRelease_.size(); ++k) {
        const std::size_t i = IndexOf(toRelease_[k]);
        if (i < entries_.size() && entries_[i].stopped && !entries_[i].running && entries_[i].handle) {
            Routine::Handle handle = entries_[i].handle;
            // Emptied first, because destructors in the frame may call a stop method and come back
            // to this entry, which would destroy the frame twice.
            entries_[i].handle = {};
            handle.destroy();
        }
    }
    toRelease_.clear();
}

void RoutineScheduler::StopOwned(const Component* owner, const std::function<bool(const Entry&)>& match) {
    const auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) {
        // Routines stopped earlier, while another was running, may still be waiting for their
        // release.
        ReleaseStopped();
        return;
    }
    // A copy: marking takes the ids out of the owner's list. Nested routines share their parent's owner.
    const std::vector<std::uint64_t> ids = owned->second;
    bool changed = false;
    for (const std::uint64_t id : ids) {
        const std::size_t i = IndexOf(id);
        if (i < entries_.size() && !entries_[i].stopped && match(entries_[i])) {
            MarkStopped(entries_[i]);
            changed = true;
        }
    }
    // Nested routines go with the routine that awaits them.
    while (changed) {
        changed = false;
        for (const std::uint64_t id : ids) {
            const std::size_t i = IndexOf(id);
            if (i == entries_.size() || entries_[i].stopped || entries_[i].parent == 0) {
                continue;
            }
            const std::size_t p = IndexOf(entries_[i].parent);
            if (p >= entries_.size() || entries_[p].stopped) {
                MarkStopped(entries_[i]);
                changed = true;
            }
        }
    }
    ReleaseStopped();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const std::size_t i = IndexOf(handle.id);
    if (i < entries_.size()) {
        StopOwned(entries_[i].ownerKey, [&](const Entry& e) { return e.id == handle.id; });
    }
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    // Nested routines have empty names, so without the parent test an empty name would match them
    // too.
    StopOwned(&owner, [&](const Entry& e) { return e.parent == 0 && e.name == name; });
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopOwned(&owner, [](const Entry&) { return true; });
}

// Tells that the routine has neither ended nor been stopped; one suspended in a wait counts as
// running.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const std::size_t i = IndexOf(handle.id);
    return i < entries_.size() && !entries_[i].stopped;
}

std::size_t RoutineScheduler::Count() const {
    // Stopped entries stay in the list until Compact, so its size would be too high.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Compact() {
    // Run and Resume hold indexes into entries_, so nothing may move while either is active.
    if (depth_ != 0 || !dirty_) {
        return;
    }
    dirty_ = false;
    // The loop below covers each stopped entry, queued or not.
    toRelease_.clear();
    for (Entry& e : entries_) {
        if (e.stopped && !e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    // remove_if keeps the order of the rest, so the ids stay ascending for IndexOf.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped && !e.running; }),
                   entries_.end());
}

// Ends frames whether stopped or not. nextId_ is left as it is, so a handle from before the clear
// cannot match a later routine.
void RoutineScheduler::Clear() {
    for (Entry& e : entries_) {
        if (e.handle) {
            e.handle.destroy();
        }
    }
    entries_.clear();
    byOwner_.clear();
    toRelease_.clear();
}

}  // namespace engine
