#pragma once

#include <functional>
#include <span>
#include <unordered_set>

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

// Repairs explicit navigation between selectables after some of them were hidden or switched off, and
// walks along links to the first usable one.
class RuntimeNavRebakeUtilities {
public:
    static constexpr int MaxPasses = 10;

    // Not usable: its object is not active in the hierarchy, or it is not interactable.
    static bool IsInactive(const engine::Selectable* selectable);
    // From start along next: the first active element; none when the links run out or loop.
    static engine::Selectable* DFS(engine::Selectable* start,
                                   const std::function<engine::Selectable*(engine::Selectable*)>& next);
    // For every active selectable with explicit links: the elements above and below it point back at
    // it, and each link to an inactive element is replaced by that element's own link the same way.
    // One pass skips one inactive element per link; passes repeat while a link was skipped, at most
    // MaxPasses.
    static void RecheckNavigation(std::span<engine::Selectable* const> selectables);
    // RecheckNavigation over the active selectables on the object and below it.
    static void RecheckNavigationBelow(const engine::GameObject& root);

private:
    // The one visited set, emptied at the start of every walk.
    static inline std::unordered_set<const engine::Selectable*> _visited;
};
