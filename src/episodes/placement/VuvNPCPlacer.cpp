/*
 * Moves the companion NPC to a start marker chosen by the scene the player has just left, and
 * offers separate operations to fix its depth or remove it. Placement gathers the markers afresh,
 * looks for one that names the previous scene, then falls back to a default marker. Both the
 * position, depth included, and the facing come from the chosen marker.
 */
#include "episodes/placement/VuvNPCPlacer.h"

#include "adventure/Episode02.h"
#include "adventure/Episode04.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"

namespace episodes {

namespace {

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

}  // namespace

// The caller supplies the type name, because one template serves both episodes.
template <int Episode>
void VuvNPCPlacer<Episode>::RegisterType(const std::string& name) {
    using P = VuvNPCPlacer<Episode>;
    engine::TypeRegistry::Component<P>(name)
        .Field("ForceAdjustVuvZAxis", &P::ForceAdjustVuvZAxis)
        .Field("VuvZAxis", &P::VuvZAxis)
        .Operation("SetVuvStartingPosition", &P::SetVuvStartingPosition)
        .Operation("CorrectVuvZAxis", &P::CorrectVuvZAxis)
        .Operation("DestroyVuvNPC", &P::DestroyVuvNPC);
}

template <int Episode>
void VuvNPCPlacer<Episode>::SetVuvStartingPosition() {
    using Copy = adventure::Ep<Episode>;
    _myNPC = this->template GetComponent<adventure::FrameworkNPC<Copy>>();
    _myTransform = engine::Ref<engine::GameObject>(this->GetGameObject());
    // Emptied first so that a repeated call does not list the same markers twice.
    _vuvStarts.clear();
    for (VuvStart<Episode>* marker : engine::Object::FindObjectsOfType<VuvStart<Episode>>()) {
        _vuvStarts.emplace_back(marker);
    }
    // Stays empty when the episode has no scene changer.
    std::string previous;
    if (const auto* changer = adventure::FrameworkServiceLocator<Copy>::SceneChanger()) {
        previous = changer->previousSceneInfo.name;
    }

    // The loop does not stop at a match, so if two markers name the same scene the later one in
    // the list wins. Defaults work the other way round: the first one found is kept.
    VuvStart<Episode>* chosen = nullptr;
    for (const auto& ref : _vuvStarts) {
        if (VuvStart<Episode>* marker = ref.Get();
            marker != nullptr && marker->PreviousSceneName == previous) {
            chosen = marker;
        }
    }
    if (chosen == nullptr) {
        // Counting goes on after the first default so that duplicates can be reported.
        int defaults = 0;
        for (const auto& ref : _vuvStarts) {
            if (VuvStart<Episode>* marker = ref.Get(); marker != nullptr && marker->IsDefaultVuvStart) {
                if (chosen == nullptr) {
                    chosen = marker;
                }
                ++defaults;
            }
        }
        if (defaults > 1) {
            engine::Log::Error(engine::FormatInt(defaults) + "default VuvStarts found on scene " +
                               ActiveSceneName() + " using first found default VuvStart");
        } else if (defaults == 0) {
            engine::Log::Error("Could not find default VuvStart on scene " + ActiveSceneName());
        }
    }
    // With no marker at all the NPC stays where it is.
    if (chosen == nullptr) {
        engine::Log::Warning("WARNING: VuvStart object not found ! Vuv wont be spawned on scene !");
        return;
    }
    const engine::GameObject* markerObject = chosen->GetGameObject();
    if (engine::GameObject* self = _myTransform.Get()) {
        self->SetPosition(markerObject->Position());
    }
    // The marker's z angle is negated for the NPC: a marker turned to 90 gives a rotation of -90.
    if (auto* npc = _myNPC.Get()) {
        npc->SetRotation(-markerObject->EulerAngles().z);
    }
}

// Replaces only z, keeping x and y. It has to run after SetVuvStartingPosition, which copies the
// marker's z too: with a marker at z 2 and VuvZAxis 5, the reverse order would end at 2.
template <int Episode>
void VuvNPCPlacer<Episode>::CorrectVuvZAxis() {
    engine::GameObject* self = this->GetGameObject();
    engine::Vector3 position = self->Position();
    position.z = static_cast<float>(VuvZAxis);
    self->SetPosition(position);
}

// Destroys the whole object, not just this component.
template <int Episode>
void VuvNPCPlacer<Episode>::DestroyVuvNPC() {
    engine::Object::Destroy(this->GetGameObject());
}

template class VuvNPCPlacer<2>;
template class VuvNPCPlacer<4>;

}  // namespace episodes
