/*
 * Serves input along two paths that share the drag flag, the hotspot ids and the virtual cursor.
 * The framework's player input asks for pointer position and buttons through handlers added by
 * SubscribeInputDelegates, while LateUpdate does the gamepad hover check, hotspot clicks and
 * queued cursor moves. Awake claims the instance and then handles the active scene as if it had
 * just been entered. A scene change runs Deactivate before Activate, so the handlers come out and
 * go in again. Changes of input mode, drag or mouse mode are followed by RefreshCursorActive,
 * which passes the new state on.
 */
#include "input/CrossPlatformInputManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework_integration/CrossEpisodeFrameworkUtility.h"
#include "inputmap/InputManager.h"
#include "inputmap/Player.h"
#include "inputmap/UIInputModule.h"
#include "inputmap/VirtualCursor.h"

namespace {

// Formats for the log with two decimals: {12.5, 3} gives "(12.50, 3.00)".
std::string FormatPosition(engine::Vector2 p) {
    return "(" + engine::FormatFixed(p.x, 2) + ", " + engine::FormatFixed(p.y, 2) + ")";
}

// Having no active scene counts as no match.
bool IsActiveSceneNamed(std::string_view name) {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr && scene->Name() == name;
}

}  // namespace

bool CrossPlatformInputManager::HasInstance() {
    return _instance.Get() != nullptr;
}

CrossPlatformInputManager* CrossPlatformInputManager::Instance() {
    return EnsureInstance();
}

// Tries the stored reference, then the loaded scenes, then the template. A hit in either later
// step is stored, so the search is not repeated while that layer lives. Callers must be ready for
// null.
CrossPlatformInputManager* CrossPlatformInputManager::EnsureInstance() {
    if (CrossPlatformInputManager* known = _instance.Get()) {
        return known;
    }
    if (CrossPlatformInputManager* found = engine::Object::FindObjectOfType<CrossPlatformInputManager>()) {
        _instance = found;
        return found;
    }
    if (auto layerTemplate = engine::Resources::Load<engine::Template>(TemplatePath)) {
        if (engine::GameObject* made = layerTemplate->Instantiate()) {
            if (CrossPlatformInputManager* layer =
                    made->GetComponentInChildren<CrossPlatformInputManager>(true)) {
                // Stored here as well as in Awake, so the reference does not depend on Awake
                // having run already.
                _instance = layer;
                return layer;
            }
        }
    }
    engine::Log::Error("An instance of CrossPlatformInputManager is needed in the scene, but there is none!");
    return nullptr;
}

void CrossPlatformInputManager::Awake() {
    // The first layer that wakes is the instance; a later one takes itself away at once.
    if (CrossPlatformInputManager* known = _instance.Get(); known != nullptr && known != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::KeepAcrossLoads(GetGameObject());
    _playerCursor = GetGameObject()->GetComponentInChildren<inputmap::VirtualCursor>(true);
    m_uiInputModule = GetComponent<inputmap::UIInputModule>();
    if (inputmap::UIInputModule* module = m_uiInputModule.Get()) {
        module->AddMouseInputSource(_playerCursor.Get());
    }
    if (auto* own = GetComponent<engine::EventSystem>()) {
        engine::EventSystem* present = engine::EventSystem::Current();
        // Nothing happens when this object's own EventSystem is already current. Otherwise the
        // other one goes together with its whole object, and the own one becomes current before
        // its modules are updated.
        if (present != own) {
            engine::Log::Info("Overrideing the present EventSystem");
            if (present != nullptr) {
                engine::Object::Destroy(present->GetGameObject());
            }
            engine::EventSystem::SetCurrent(own);
            own->UpdateModules();
        }
    }
    engine::Screen::SetCursorVisible(false);
    m_inputModeManager = InputModeManager::Instance();
    if (InputModeManager* modes = m_inputModeManager.Get()) {
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&CrossPlatformInputManager::OnInputModeChanged>(this));
        // Remembered so that OnDestroy unsubscribes only after a subscription was really made.
        _subscribedToModes = true;
    }
    // The listener holds a Ref instead of a bare pointer, so a call that comes after the layer is
    // gone finds null and does nothing.
    _activeSceneListener = engine::SceneManager::ActiveSceneChanged().AddListener(
        [self = engine::Ref<CrossPlatformInputManager>(this)](engine::Scene&, engine::Scene& next) {
            if (CrossPlatformInputManager* layer = self.Get()) {
                layer->OnActiveSceneChangedListener(next);
            }
        });
    // The event reports later changes, so the scene that is already active is handled here by
    // hand.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        OnActiveSceneChangedListener(*active);
    }
}

void CrossPlatformInputManager::OnDestroy() {
    // Set before the instance check, so a duplicate gets it too. From here on RefreshCursorActive
    // and SubscribeInputDelegates return at once.
    _isDestroyInvoked = true;
    // A duplicate left Awake before it subscribed to anything, so it has nothing to take back.
    if (_instance.Get() != this) {
        return;
    }
    engine::SceneManager::ActiveSceneChanged().RemoveListener(_activeSceneListener);
    if (InputModeManager* modes = m_inputModeManager.Get(); modes != nullptr && _subscribedToModes) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&CrossPlatformInputManager::OnInputModeChanged>(this));
    }
    _subscribedToModes = false;
}

// Falls back to Cursor, so without a mode manager the pointer counts as active and real mouse
// presses pass straight through.
CrossPlatformInputManager::InputMode CrossPlatformInputManager::CurrentInputMode() const {
    const InputModeManager* modes = m_inputModeManager.Get();
    return modes != nullptr ? modes->CurrentInputMode() : InputMode::Cursor;
}

// Null without an input-mapping layer; the action helpers then report no press and no release.
inputmap::Player* CrossPlatformInputManager::InputPlayer() const {
    inputmap::InputManager* layer = inputmap::InputManager::Current();
    return layer != nullptr ? layer->GetPlayer(_playerId) : nullptr;
}

bool CrossPlatformInputManager::ActionWentDown(const std::string& action) const {
    const inputmap::Player* player = InputPlayer();
    return player != nullptr && player->GetButtonDown(action);
}

bool CrossPlatformInputManager::ActionWentUp(const std::string& action) const {
    const inputmap::Player* player = InputPlayer();
    return player != nullptr && player->GetButtonUp(action);
}

bool CrossPlatformInputManager::GetButtonDown(const std::string& action) const {
    return ActionWentDown(action);
}

bool CrossPlatformInputManager::IsCursorActive() {
    // The flag is cleared before the refresh because RefreshCursorActive calls back into this
    // method. With the flag still set, the two would keep calling each other.
    if (m_inDrag && !CrossEpisodeFrameworkUtility::IsInInventoryDrag()) {
        m_inDrag = false;
        RefreshCursorActive();
        engine::Log::Error("_isDrag = false");
    }
    // In Gamepad mode with no drag, the mouse mode decides: Gameplay gives true, Menu gives false.
    return CurrentInputMode() == InputMode::Cursor || m_inDrag || m_currentMouseMode == MouseMode::Gameplay;
}

bool CrossPlatformInputManager::IsInteractionEnabled() {
    return _overrideIsInteractionEnabled && CrossEpisodeFrameworkUtility::IsInteractionEnabled();
}

// Recomputes the pointer state and passes it on. It can also end a stale drag, since
// IsCursorActive does more than read.
void CrossPlatformInputManager::RefreshCursorActive() {
    if (_isDestroyInvoked) {
        return;
    }
    const bool active = IsCursorActive();
    if (inputmap::UIInputModule* module = m_uiInputModule.Get()) {
        module->SetAllowMouseInput(active);
        module->SetAllowTouchInput(active);
    }
    // In the launcher scene the framework's cursor setting is left alone; the UI module above is
    // still updated.
    if (!_isInLauncherScene) {
        CrossEpisodeFrameworkUtility::SetCursorEnabled(active);
    }
}

// The stack holds the modes to go back to, not the current one. From Gameplay, pushing Menu leaves
// Gameplay on the stack and Menu current; the matching pop restores Gameplay.
void CrossPlatformInputManager::PushMouseMode(MouseMode mode) {
    _modeStack.push_back(m_currentMouseMode);
    m_currentMouseMode = mode;
    RefreshCursorActive();
}

void CrossPlatformInputManager::PopMouseMode() {
    if (_modeStack.empty()) {
        return;
    }
    m_currentMouseMode = _modeStack.back();
    _modeStack.pop_back();
    RefreshCursorActive();
}

// The per-frame pass: hover check first, then a gamepad click, then the queued cursor move. A
// click therefore acts on the hotspot under the cursor before the cursor is moved.
void CrossPlatformInputManager::LateUpdate() {
    TimeSinceLastAction.Held() += static_cast<float>(engine::Time::DeltaTime());
    if (IsActiveSceneNamed(SplashSceneName) || IsActiveSceneNamed(LauncherSceneName)) {
        return;
    }
    // Read once, so the whole pass works with the same mode.
    const InputMode mode = CurrentInputMode();
    if (mode == InputMode::Gamepad && !m_inDrag && IsInteractionEnabled()) {
        CrossEpisodeFrameworkUtility::PerformHotspotHoverCheck(_lastOpenHotspot, _hotspotIds);
    }
    CrossEpisodeFrameworkUtility::PostHotspotHover(mode, IsCursorActive());
    // Copied and cleared before the return below, so a recorded press holds back one pass and does
    // not linger into the next.
    const bool mouseButtonThisFrame = _thisFrameMouseButtonInput;
    _thisFrameMouseButtonInput = false;
    if (mouseButtonThisFrame || mode != InputMode::Gamepad) {
        return;
    }
    if (!m_inDrag) {
        // Inspect is asked first and wins when both actions go down in the same frame.
        const bool secondary = ActionWentDown(_cursorInspectAction);
        if (secondary || ActionWentDown(_cursorInteractAction)) {
            const int episode = RefreshHotspotIds();
            // The counterpart of GetMouseButtonDownDelegate, which lets a press over a hotspot
            // through only while CanDoubleClick holds. Here the click is made only while it does
            // not, so the two paths divide the presses between them.
            if (episode >= 0 && _hotspotIds && !CrossEpisodeFrameworkUtility::CanDoubleClick()) {
                ClickButton(episode, secondary);
            }
        }
    }
    // The early returns above leave the position queued. One set in Cursor mode waits for the
    // first Gamepad pass without a mouse press, and a newer call replaces it.
    if (_overrideSetMousePosition) {
        SetMousePositionInternal(*_overrideSetMousePosition);
        _overrideSetMousePosition.reset();
    }
}

// Clears the ids first, so the launcher scene ends with none instead of those from the scene
// before. The result is the episode, and LateUpdate treats a negative one as nothing to click.
int CrossPlatformInputManager::RefreshHotspotIds() {
    _hotspotIds.reset();
    if (_isInLauncherScene) {
        return -1;
    }
    return CrossEpisodeFrameworkUtility::RefreshHotspotIds(_hotspotIds);
}

// Works on the ids stored by the last RefreshHotspotIds. With ids 3, 7, 9 and look id 7, secondary
// picks 7 and primary picks 3. With 7 alone, primary finds no other icon and takes the last, again
// 7. With 3 alone, secondary picks nothing and returns -1.
int CrossPlatformInputManager::ClickButton(int episode, bool isSecondaryButton) {
    const std::vector<int> look =
        CrossEpisodeFrameworkUtility::GetLookIds(episode).value_or(std::vector<int>());
    const std::vector<int> ids = _hotspotIds.value_or(std::vector<int>());
    std::string listed = "ClickButton Hotspot IDs = ";
    for (int id : ids) {
        listed += engine::FormatInt(id) + ",";
    }
    engine::Log::Warning(listed);
    const auto isLook = [&look](int id) { return std::find(look.begin(), look.end(), id) != look.end(); };
    int chosen = -1;
    if (isSecondaryButton) {
        if (auto it = std::find_if(ids.begin(), ids.end(), isLook); it != ids.end()) {
            chosen = *it;
        }
    } else if (auto it = std::find_if_not(ids.begin(), ids.end(), isLook); it != ids.end()) {
        chosen = *it;
    } else if (!ids.empty()) {
        chosen = ids.back();
    }
    // Without a chosen icon the idle time runs on and no event is raised. Id 0 is a valid choice.
    if (chosen >= 0) {
        TimeSinceLastAction = 0.0f;
        CrossEpisodeFrameworkUtility::ClickButton(episode, chosen);
        OnClickButton.Invoke(episode, chosen);
    }
    return chosen;
}

bool CrossPlatformInputManager::IsInventoryDragState() const {
    return !_isInLauncherScene && CrossEpisodeFrameworkUtility::IsInventoryDragState();
}

// The lock argument is ignored. Without a virtual cursor the last stored position is returned,
// which is the screen centre after a Deactivate.
engine::Vector2 CrossPlatformInputManager::GetSimulatedMousePosition(bool) {
    if (const inputmap::VirtualCursor* cursor = _playerCursor.Get()) {
        _simulatedMousePosition = cursor->ScreenPosition();
    }
    return _simulatedMousePosition;
}

// Answers the framework's question whether a mouse button went down. Cursor mode reports the real
// mouse; Gamepad mode also turns the interact action into a press.
bool CrossPlatformInputManager::GetMouseButtonDownDelegate(int button) {
    const bool pressed = engine::Input::GetMouseButtonDown(button);
    // Recorded ahead of the returns below, so LateUpdate learns of the real press even when the
    // answer here is false, as it is during a gamepad drag.
    _thisFrameMouseButtonInput = pressed;
    if (CurrentInputMode() == InputMode::Cursor) {
        return pressed;
    }
    if (m_inDrag) {
        return false;
    }
    // A real mouse press still counts in Gamepad mode, unless a drag is under way.
    if (pressed) {
        return true;
    }
    if (!IsCursorActive()) {
        return false;
    }
    // Looked up afresh, since the cursor may have moved since the ids were last stored.
    RefreshHotspotIds();
    if (_hotspotIds) {
        // Only the second press of a double click reaches the framework as a click on a hotspot; single
        // presses are the per-frame pass's.
        return ActionWentDown(_cursorInteractAction) && CrossEpisodeFrameworkUtility::CanDoubleClick();
    }
    // Away from hotspots the interact action stands in for button 0; other buttons get no gamepad
    // press.
    return button == 0 && ActionWentDown(_cursorInteractAction);
}

// Answers whether a button is held. In Gamepad mode the drag flag plays the held button 0, so the
// framework sees a continuous hold although the player has let go of the action.
bool CrossPlatformInputManager::GetMouseButtonDelegate(int button) {
    if (button != 0 || CurrentInputMode() != InputMode::Gamepad) {
        return engine::Input::GetMouseButton(button);
    }
    if (engine::Input::GetMouseButton(0)) {
        return true;
    }
    // A drag takes two releases. After SetDrag(true) the first release only clears
    // _waitingForFirstUp and the answer stays true; the second clears m_inDrag and the answer
    // becomes false, which is the framework's button release.
    if (m_inDrag && IsInventoryDragState()) {
        const bool released = ActionWentUp(_cursorInteractAction);
        if (_waitingForFirstUp) {
            // The release of the press that picked the item up is swallowed.
            _waitingForFirstUp = !released;
        } else {
            m_inDrag = !released;
            RefreshCursorActive();
        }
    }
    return m_inDrag;
}

// The refresh goes through IsCursorActive, which drops the drag again when no inventory drag is
// reported, so the item must be selected before SetDrag(true) is called.
void CrossPlatformInputManager::SetDrag(bool value) {
    m_inDrag = value;
    RefreshCursorActive();
    _waitingForFirstUp = true;
}

bool CrossPlatformInputManager::GetMouseButtonDown(int button) {
    // Held back during a drag, so scene scripts do not take the drag's own presses for clicks.
    if (!IsCursorActive() || m_inDrag) {
        return false;
    }
    // Button 0 is read from the interact action and not from the mouse; the other buttons come
    // from engine input.
    if (button == 0) {
        return ActionWentDown(_cursorInteractAction);
    }
    return engine::Input::GetMouseButtonDown(button);
}

bool CrossPlatformInputManager::GetMouseButtonUp(int button) {
    if (!IsCursorActive() || m_inDrag) {
        return false;
    }
    if (button == 0) {
        return ActionWentUp(_cursorInteractAction);
    }
    return engine::Input::GetMouseButtonUp(button);
}

void CrossPlatformInputManager::SetCursorPosition(engine::Vector2 position) {
    _overrideSetMousePosition = position;
}

// Moves the virtual cursor and tells the framework the same position. The framework is told even
// when there is no virtual cursor.
void CrossPlatformInputManager::SetMousePositionInternal(engine::Vector2 position) {
    inputmap::VirtualCursor* cursor = _playerCursor.Get();
    if (cursor != nullptr) {
        cursor->SetScreenPosition(position);
        // Taken out of the module's sources and put back, so that the module picks the new position up.
        if (inputmap::UIInputModule* module = m_uiInputModule.Get()) {
            module->RemoveMouseInputSource(cursor);
            module->AddMouseInputSource(cursor);
        }
    }
    if (FrameworkPlayerInputBase* input = CrossEpisodeFrameworkUtility::GetPlayerInputBase()) {
        input->OverrideMousePositionGlobal(position);
    }
}

// Moves the virtual cursor at once, in whatever input mode. Unlike SetMousePositionInternal it
// tells neither the UI module nor the framework.
void CrossPlatformInputManager::TnwSetPlayerCursorPosition(engine::Vector2 position) {
    if (inputmap::VirtualCursor* cursor = _playerCursor.Get()) {
        cursor->SetScreenPosition(position);
    }
}

// A position already kept survives further calls unless forceRecache is set, so nested callers
// keep the first one. Without a cursor a default position is kept.
void CrossPlatformInputManager::TnwCacheMousePos(bool forceRecache) {
    if (isCached && !forceRecache) {
        return;
    }
    const inputmap::VirtualCursor* cursor = _playerCursor.Get();
    cached = cursor != nullptr ? cursor->ScreenPosition() : engine::Vector2{};
    isCached = true;
    engine::Log::Error("Cursor cache to " + FormatPosition(cached));
}

void CrossPlatformInputManager::TnwRestoreMousePos(bool shouldConsumeCached) {
    if (!isCached) {
        return;
    }
    inputmap::VirtualCursor* cursor = _playerCursor.Get();
    // Consuming drops only the flag; the value stays in cached and is still applied below. Without
    // consuming, the same position can be restored again later.
    if (shouldConsumeCached) {
        isCached = false;
        const engine::Vector2 now = cursor != nullptr ? cursor->ScreenPosition() : engine::Vector2{};
        engine::Log::Error("Cursor was on " + FormatPosition(now) + " restore consumed " +
                           FormatPosition(cached));
    }
    if (cursor != nullptr) {
        cursor->SetScreenPosition(cached);
    }
}

void CrossPlatformInputManager::RefreshActiveGamepadsForProfile(const UserProfileData&,
                                                                std::function<void()> onDoneCallback) {
    if (onDoneCallback) {
        onDoneCallback();
    }
}

void CrossPlatformInputManager::OnInputModeChanged(InputMode mode) {
    CrossEpisodeFrameworkUtility::SetHoverInteractions(mode);
    // The drag is taken over from the framework's inventory state, so an item held during the
    // switch stays held.
    m_inDrag = IsInventoryDragState();
    RefreshCursorActive();
    // No pick-up press is pending after a switch, so the first release of the action ends a drag
    // that was carried over.
    _waitingForFirstUp = false;
    if (mode == InputMode::Gamepad) {
        if (engine::Input::MousePresent()) {
            // The virtual cursor starts where the mouse pointer was.
            SetMousePositionInternal(engine::Input::MousePosition());
        }
        CrossEpisodeFrameworkUtility::CloseInteractionMenus();
    }
    // Repeated because the cursor may have been moved and menus closed since the first refresh.
    RefreshCursorActive();
}

void CrossPlatformInputManager::SubscribeInputDelegates() {
    if (_isDestroyInvoked || _delegatesInstalled) {
        return;
    }
    _delegatesInstalled = true;
    FrameworkPlayerInputBase* input = CrossEpisodeFrameworkUtility::GetPlayerInputBase();
    if (input == nullptr) {
        return;
    }
    // Kept so that UnsubscribeInputDelegates can tell whether the handles below belong to the
    // player input it finds.
    _delegateTarget = input;
    // The handlers may outlive this layer in a player input that is kept; they answer nothing then.
    const engine::Ref<CrossPlatformInputManager> self(this);
    _mousePositionHandle = input->InputMousePositionDelegate.Add([self](bool locked) {
        CrossPlatformInputManager* layer = self.Get();
        return layer != nullptr ? layer->GetSimulatedMousePosition(locked) : engine::Vector2{};
    });
    _buttonDownHandle = input->InputGetButtonDownDelegate.Add([self](const std::string& action) {
        const CrossPlatformInputManager* layer = self.Get();
        return layer != nullptr && layer->GetButtonDown(action);
    });
    _mouseButtonDownHandle = input->InputGetMouseButtonDownDelegate.Add([self](int button) {
        CrossPlatformInputManager* layer = self.Get();
        return layer != nullptr && layer->GetMouseButtonDownDelegate(button);
    });
    _mouseButtonHandle = input->InputGetMouseButtonDelegate.Add([self](int button) {
        CrossPlatformInputManager* layer = self.Get();
        return layer != nullptr && layer->GetMouseButtonDelegate(button);
    });
}

void CrossPlatformInputManager::UnsubscribeInputDelegates() {
    if (!_delegatesInstalled) {
        return;
    }
    _delegatesInstalled = false;
    // Taken out of the player input present now; handlers left in another one stay there.
    FrameworkPlayerInputBase* input = CrossEpisodeFrameworkUtility::GetPlayerInputBase();
    // A handle means something only to the list that issued it, so nothing is removed from a
    // different player input.
    if (input != nullptr && input == _delegateTarget.Get()) {
        input->InputMousePositionDelegate.Remove(_mousePositionHandle);
        input->InputGetButtonDownDelegate.Remove(_buttonDownHandle);
        input->InputGetMouseButtonDownDelegate.Remove(_mouseButtonDownHandle);
        input->InputGetMouseButtonDelegate.Remove(_mouseButtonHandle);
        _delegateTarget.Reset();
    }
}

// Drops what belongs to the scene being left: hotspot ids, drag, pending press and handlers. The
// mouse mode and its stack are kept.
void CrossPlatformInputManager::Deactivate() {
    _hotspotIds.reset();
    m_inDrag = false;
    RefreshCursorActive();
    _thisFrameMouseButtonInput = false;
    _waitingForFirstUp = false;
    // The screen centre: 1920 by 1080 gives (960, 540). It lasts only without a virtual cursor, as
    // Activate otherwise overwrites it.
    _simulatedMousePosition = {static_cast<float>(engine::Screen::Width()) * 0.5f,
                               static_cast<float>(engine::Screen::Height()) * 0.5f};
    UnsubscribeInputDelegates();
}

void CrossPlatformInputManager::Activate() {
    RefreshCursorActive();
    if (const inputmap::VirtualCursor* cursor = _playerCursor.Get()) {
        _simulatedMousePosition = cursor->ScreenPosition();
    }
    SubscribeInputDelegates();
}

// The launcher flag must be set first, because the refreshes inside Deactivate and Activate read
// it.
void CrossPlatformInputManager::OnActiveSceneChangedListener(engine::Scene& scene) {
    _isInLauncherScene = scene.Name() == LauncherSceneName;
    Deactivate();
    Activate();
    // With menus still on the stack the current mode is kept, so their later pops stay matched.
    // With an empty stack the scene decides.
    if (_modeStack.empty()) {
        m_currentMouseMode = _isInLauncherScene ? MouseMode::Menu : MouseMode::Gameplay;
    }
    RefreshCursorActive();
    const inputmap::VirtualCursor* cursor = _playerCursor.Get();
    // Only queued here; LateUpdate applies it once its conditions are met.
    SetCursorPosition(cursor != nullptr ? cursor->ScreenPosition() : _simulatedMousePosition);
}
