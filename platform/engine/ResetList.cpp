#include "engine/ResetList.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Entry {
    ResetList::Id id = 0;
    std::function<void()> reset;
};

struct Entries {
    std::vector<Entry> list;
    ResetList::Id nextId = 1;
    int running = 0;

    void Run() {
        ++running;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].id == 0) {
                continue;
            }
            // A copy: the reset may add entries and move the list.
            const std::function<void()> reset = list[i].reset;
            reset();
        }
        if (--running == 0) {
            std::erase_if(list, [](const Entry& entry) { return entry.id == 0; });
        }
    }

    // At exit the holders still on the list give up what they keep, as at the end of a run.
    ~Entries() { Run(); }
};

Entries& Storage() {
    static Entries entries;
    return entries;
}

}  // namespace

ResetList::Id ResetList::Add(std::function<void()> reset) {
    Entries& entries = Storage();
    const Id id = entries.nextId++;
    entries.list.push_back({id, std::move(reset)});
    return id;
}

void ResetList::Remove(Id id) {
    Entries& entries = Storage();
    auto found = std::find_if(entries.list.begin(), entries.list.end(),
                              [id](const Entry& entry) { return entry.id == id; });
    if (found == entries.list.end()) {
        return;
    }
    if (entries.running > 0) {
        found->id = 0;
    } else {
        entries.list.erase(found);
    }
}

void ResetList::RunAll() {
    Storage().Run();
}

}  // namespace engine
