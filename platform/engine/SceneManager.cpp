/*
 * Keeps the scenes of a run and changes them at a fixed point of the frame. The static calls check
 * a load or unload and queue it; ProcessPending, run early in each step, reads, builds and swaps
 * the scenes and completes the operations. scenes_ owns each scene registered through NewScene,
 * while loaded_, active_ and kept_ only point to them. The kept scene stays out of loaded_, so
 * single loads, counts and lookups pass it by. Handlers and object callbacks run in the middle of
 * these changes, which is why the order of steps and the copied lists matter.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <sstream>

#include "engine/AsyncOperation.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"

namespace engine {

namespace {

// The carriage return is stripped as well, so files with Windows line ends work. For a tab,
// "Menu", a space and a return, first is 1 and last is 4, which gives the 4 characters of "Menu";
// spaces inside a name stay.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The empty scene none_ is passed as the previous scene when there was none, because the
// active-changed event takes references.
SceneManager::SceneManager() : none_(std::make_unique<Scene>("", "", -1)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() {
    return Runtime::Current().GetScenes();
}

// The order of the names gives the build indices: a comment line, a blank line, Menu and Level1
// yield Menu 0 and Level1 1. Skipped lines still count in the line numbers of errors. The members
// are assigned only at the end, so a failed read leaves the earlier list in force.
Status SceneManager::ReadBuildList(const std::string& contentFolder) {
    const std::string file = FileSystem::Join(contentFolder, kBuildListFile);
    base::Result<std::string> text = FileSystem::ReadText(file);
    if (!text) {
        return Status::Error("no build list: " + text.Message());
    }
    std::vector<std::string> names;
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string name = Trim(line);
        if (name.empty() || name.front() == '#') {
            continue;
        }
        const std::string sceneFile =
            FileSystem::Join(FileSystem::Join(contentFolder, kScenesFolder), name + ".json");
        if (!FileSystem::IsFile(sceneFile)) {
            return Status::Error(file + " line " + FormatInt(number) + ": no scene file " + sceneFile);
        }
        // A second entry could never be reached by name, as BuildIndexOf stops at the first.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return Status::Error(file + " line " + FormatInt(number) + ": scene '" + name + "' listed twice");
        }
        names.push_back(name);
    }
    contentFolder_ = contentFolder;
    buildList_ = std::move(names);
    return Status::Ok();
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(Instance().buildList_.size());
}

// An index out of range gives an empty string, which callers can take as failure because blank
// names never enter the list.
std::string SceneManager::SceneNameByBuildIndex(int buildIndex) {
    const auto& list = Instance().buildList_;
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = Instance().buildList_;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Says only that the name is known; reading or building the scene can still fail later.
bool SceneManager::CanLoad(std::string_view name) {
    if (BuildIndexOf(name) >= 0) {
        return true;
    }
    const auto& sources = Instance().sources_;
    return std::any_of(sources.begin(), sources.end(),
                       [&](const SceneSource* s) { return s->HasScene(name); });
}

// The build list wins over a source with the same name, and if its file cannot be read the sources
// are not tried. Among the sources the one added first wins.
std::optional<SceneText> SceneManager::ReadSceneText(std::string_view name) const {
    if (BuildIndexOf(name) >= 0) {
        const std::string file =
            FileSystem::Join(FileSystem::Join(contentFolder_, kScenesFolder), std::string(name) + ".json");
        base::Result<std::string> text = FileSystem::ReadText(file);
        if (!text) {
            return std::nullopt;
        }
        return SceneText{std::move(*text), file};
    }
    for (SceneSource* source : sources_) {
        if (source->HasScene(name)) {
            return source->ReadScene(name);
        }
    }
    return std::nullopt;
}

Status SceneManager::Validate(std::string_view name) {
    std::optional<SceneText> text = Instance().ReadSceneText(name);
    if (!text) {
        return Status::Error("scene '" + std::string(name) + "' cannot be read");
    }
    nlohmann::json document;
    if (Status s = SceneLoader::Parse(text->text, text->origin, document); !s) {
        return s;
    }
    // The scratch scene is never registered with the manager: its objects are freed on return, and
    // no load event or activation happens.
    Scene scratch(std::string(name), text->origin, -1);
    return SceneLoader::Build(document, text->origin, scratch);
}

// Success means queued, not loaded: errors in the file appear only when the request is processed.
// An unknown name is logged and gives nullptr, which LoadScene turns into false.
std::shared_ptr<AsyncOperation> SceneManager::Enqueue(std::string_view name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list and no loaded source has it");
        return nullptr;
    }
    Request request;
    request.kind = Request::Kind::Load;
    request.name = std::string(name);
    request.buildIndex = BuildIndexOf(name);
    request.mode = mode;
    request.operation = std::make_shared<AsyncOperation>();
    // Copied first, as the request is moved into the queue on the next line.
    auto operation = request.operation;
    pending_.push_back(std::move(request));
    return operation;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Instance().Enqueue(name, mode) != nullptr;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = SceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + FormatInt(buildIndex) + " couldn't be loaded: out of range");
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Instance().Enqueue(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = SceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + FormatInt(buildIndex) + " couldn't be loaded: out of range");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    SceneManager& self = Instance();
    if (scene == nullptr || !scene->IsLoaded() || scene == self.kept_) {
        Log::Error("Scene cannot be unloaded: it is not a loaded scene");
        return nullptr;
    }
    // The kept scene is not counted here, so it cannot serve as the one that remains.
    if (self.loaded_.size() <= 1) {
        Log::Error("Scene '" + scene->Name() + "' cannot be unloaded: it is the last loaded scene");
        return nullptr;
    }
    Request request;
    request.kind = Request::Kind::Unload;
    request.name = scene->Name();
    request.target = scene;
    request.operation = std::make_shared<AsyncOperation>();
    auto operation = request.operation;
    self.pending_.push_back(std::move(request));
    return operation;
}

// Requests are handled strictly in order. A load first reads and parses its text, reports 0.9 and
// then waits until its operation allows activation. A failed read or parse is only stored here and
// logged when the request completes.
void SceneManager::ProcessPending() {
    // Requests made while completing these wait for the next frame.
    std::size_t budget = pending_.size();
    while (budget-- > 0 && !pending_.empty()) {
        Request& front = pending_.front();
        // The read flag keeps a load that is held back for many frames from reading its file again
        // in each of them.
        if (front.kind == Request::Kind::Load && !front.read) {
            front.read = true;
            std::optional<SceneText> text = ReadSceneText(front.name);
            if (!text) {
                front.status = Status::Error("scene '" + front.name + "' cannot be read");
            } else {
                front.origin = text->origin;
                front.status = SceneLoader::Parse(text->text, text->origin, front.document);
            }
            front.operation->SetProgress(0.9f);
        }
        if (front.kind == Request::Kind::Load && !front.operation->AllowActivation()) {
            // A held load also holds everything queued behind it, including unloads.
            break;
        }
        // Taken off the queue before it completes, as callbacks run during completion may queue
        // further requests.
        Request request = std::move(front);
        pending_.pop_front();
        Complete(request);
    }
}

void SceneManager::Complete(Request& request) {
    if (request.kind == Request::Kind::Unload) {
        // An earlier request, such as a single load, may have unloaded the target since this one
        // was queued. The pointer is still valid, as scenes are not freed on unload.
        if (request.target->IsLoaded()) {
            CompleteUnload(*request.target);
        }
    } else if (!request.status) {
        Log::Error("Scene '" + request.name + "' not loaded: " + request.status.Message());
    } else {
        CompleteLoad(request);
    }
    // Reached after failures too, so whoever waits on the operation is not left hanging.
    request.operation->Complete();
}

Scene* SceneManager::NewScene(std::string name, std::string origin, int buildIndex) {
    // Each scene has its own allocation, so growth of the list does not move it and Scene pointers
    // handed out earlier stay good.
    scenes_.push_back(std::make_unique<Scene>(std::move(name), std::move(origin), buildIndex));
    return scenes_.back().get();
}

// The new scene is built before any old one goes, so a document that fails to build leaves the
// loaded scenes untouched. For a single load the order of events is unloaded for each old scene,
// active changed, then loaded.
void SceneManager::CompleteLoad(Request& request) {
    Scene* scene = NewScene(request.name, request.origin, request.buildIndex);
    if (Status s = SceneLoader::Build(request.document, request.origin, *scene); !s) {
        Log::Error("Scene '" + request.name + "' not loaded: " + s.Message());
        return;
    }
    request.document = nlohmann::json();
    // Remembered now, because Unload clears active_ when the active scene goes.
    Scene* previous = active_;
    if (request.mode == LoadSceneMode::Single) {
        // A copy, as Unload erases each scene from loaded_ while the loop runs.
        const std::vector<Scene*> old = loaded_;
        for (Scene* s : old) {
            Unload(*s);
        }
    }
    // The scene is listed, marked as loaded and possibly active before its objects wake, so their
    // callbacks already find it in that state. An additive load becomes active only when no scene
    // is.
    loaded_.push_back(scene);
    scene->loaded_ = true;
    if (request.mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = scene;
    }
    if (request.mode == LoadSceneMode::Single) {
        Runtime::Current().GetClock().MarkLevelLoaded();
    }
    Dispatcher& dispatcher = Runtime::Current().GetDispatcher();
    // Iterates over a copy of the roots, as the callbacks may add or move some.
    for (GameObject* root : scene->RootObjects()) {
        dispatcher.RefreshActive(*root);
    }
    Log::Info("Scene \"" + scene->Name() + "\" loaded" +
              (request.mode == LoadSceneMode::Additive ? std::string(" (additive)") : std::string()));
    if (active_ != previous) {
        activeChangedEvent_.Invoke(previous != nullptr ? *previous : *none_, *active_);
    }
    loadedEvent_.Invoke(*scene, request.mode);
}

void SceneManager::DestroyRoots(Scene& scene) {
    Dispatcher& dispatcher = Runtime::Current().GetDispatcher();
    const Dispatcher::Sweep sweep(dispatcher);
    // By place, the roots held in theirs: a root that an earlier root's callbacks take out of the roots (by
    // parenting it elsewhere or keeping it across loads) leaves its place empty and is not destroyed here.
    // One they make (a service that makes itself again when asked for) takes a place at the end and is
    // destroyed in its turn: freed without its callbacks, its components would stay in the dispatcher's
    // lists. A teardown that keeps making roots is cut off after as many again as the scene held.
    scene.roots_.Hold();
    // With 10 roots the limit is 84 places, the 10 and up to 74 new ones; the constant leaves even
    // a scene of one root room for 65 more.
    const std::size_t limit = 2 * scene.roots_.Places() + 64;
    std::size_t place = 0;
    for (; place < scene.roots_.Places() && place < limit; ++place) {
        // A large scene is larger than the cache: the roots to come are asked for early.
        __builtin_prefetch(scene.roots_.AtPlace(place + 8));
        if (const GameObject* next = scene.roots_.AtPlace(place + 4)) {
            __builtin_prefetch(next->components_.data());
        }
        if (GameObject* root = scene.roots_.AtPlace(place)) {
            dispatcher.DestroyNow(*root);
        }
    }
    if (place < scene.roots_.Places()) {
        Log::Error("Scene \"" + scene.Name() + "\": its objects kept making new objects while it unloaded; " +
                   FormatInt(static_cast<std::int64_t>(scene.roots_.Places() - place)) +
                   " of them are freed without their callbacks");
    }
    // The hold ends before the list is cleared. The loaded mark falls last, so callbacks of the
    // dying objects still see their scene as loaded.
    scene.roots_.Release();
    scene.roots_.Clear();
    scene.loaded_ = false;
}

// When the event runs the scene is empty and off the list, and active_ may be null: a successor is
// chosen only afterwards, by the caller.
void SceneManager::Unload(Scene& scene) {
    DestroyRoots(scene);
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &scene), loaded_.end());
    if (active_ == &scene) {
        active_ = nullptr;
    }
    unloadedEvent_.Invoke(scene);
}

void SceneManager::CompleteUnload(Scene& scene) {
    // Asked before Unload, which clears active_. With A active and B and C loaded after it,
    // unloading A makes B active.
    const bool wasActive = active_ == &scene;
    Unload(scene);
    if (wasActive && !loaded_.empty()) {
        active_ = loaded_.front();
        activeChangedEvent_.Invoke(scene, *active_);
    }
}

// Queued requests are dropped first, so none completes during the teardown. The kept scene goes
// last and without an unloaded event.
void SceneManager::UnloadAll() {
    pending_.clear();
    const std::vector<Scene*> old = loaded_;
    for (Scene* s : old) {
        Unload(*s);
    }
    if (kept_ != nullptr && kept_->IsLoaded()) {
        DestroyRoots(*kept_);
    }
}

// Takes effect at once, without the queue and without events, even when the new scene becomes the
// active one.
Scene* SceneManager::CreateScene(std::string name) {
    SceneManager& self = Instance();
    Scene* scene = self.NewScene(std::move(name), "", -1);
    scene->loaded_ = true;
    self.loaded_.push_back(scene);
    if (self.active_ == nullptr) {
        self.active_ = scene;
    }
    return scene;
}

Scene* SceneManager::GetActiveScene() {
    return Instance().active_;
}

// Never gives nullptr: with no active scene, CreateScene makes its new one active.
Scene* SceneManager::ActiveOrDefault() {
    SceneManager& self = Instance();
    if (self.active_ == nullptr) {
        CreateScene("Untitled");
    }
    return self.active_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    SceneManager& self = Instance();
    if (scene == nullptr || !scene->IsLoaded() || scene == self.kept_) {
        Log::Error("SetActiveScene: the scene is not loaded");
        return false;
    }
    if (scene != self.active_) {
        Scene* previous = self.active_;
        // Set before the event, so handlers that ask for the active scene get the new one.
        // Choosing the scene that is already active succeeds without an event.
        self.active_ = scene;
        self.activeChangedEvent_.Invoke(previous != nullptr ? *previous : *self.none_, *scene);
    }
    return true;
}

// When a scene is loaded more than once, the one earliest in the loaded list is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : Instance().loaded_) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (Scene* scene : Instance().loaded_) {
        if (scene->BuildIndex() == buildIndex) {
            return scene;
        }
    }
    return nullptr;
}

std::size_t SceneManager::SceneCount() {
    return Instance().loaded_.size();
}

Scene* SceneManager::GetSceneAt(std::size_t index) {
    const auto& loaded = Instance().loaded_;
    return index < loaded.size() ? loaded[index] : nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenesWithKept() {
    SceneManager& self = Instance();
    std::vector<Scene*> scenes = self.loaded_;
    if (self.kept_ != nullptr && self.kept_->IsLoaded()) {
        scenes.push_back(self.kept_);
    }
    return scenes;
}

// Made on first use and marked as loaded, but not added to loaded_; that is what lets its objects
// outlast a single load.
Scene* SceneManager::KeptScene() {
    SceneManager& self = Instance();
    if (self.kept_ == nullptr) {
        self.kept_ = self.NewScene(std::string(kKeptSceneName), "", -1);
        self.kept_->loaded_ = true;
    }
    return self.kept_;
}

void SceneManager::MoveToScene(GameObject* root, Scene* scene) {
    if (root == nullptr || scene == nullptr || !scene->IsLoaded()) {
        return;
    }
    if (root->Parent() != nullptr) {
        Log::Error("Only root objects can move to another scene", root);
        return;
    }
    if (root->GetScene() == scene) {
        return;
    }
    // The local pointer owns the object between the two containers. The scene is set on the whole
    // subtree before the append, and activity is refreshed only once the object is in its new
    // place.
    std::unique_ptr<GameObject> owned = root->DetachFromContainer();
    root->SetSceneRecursive(scene);
    scene->roots_.Append(std::move(owned));
    Runtime::Current().GetDispatcher().RefreshActive(*root);
}

EventList<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Instance().loadedEvent_;
}
EventList<Scene&>& SceneManager::SceneUnloaded() {
    return Instance().unloadedEvent_;
}
EventList<Scene&, Scene&>& SceneManager::ActiveSceneChanged() {
    return Instance().activeChangedEvent_;
}

// The source is not owned: it must stay alive until RemoveSource, as CanLoad and ReadSceneText
// call into it.
void SceneManager::AddSource(SceneSource* source) {
    Instance().sources_.push_back(source);
}

void SceneManager::RemoveSource(SceneSource* source) {
    auto& sources = Instance().sources_;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

}  // namespace engine
