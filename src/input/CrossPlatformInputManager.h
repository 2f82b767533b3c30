#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkPlayerInputBase.h"
#include "core/SafeEvent.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "input/InputModeManager.h"

class UserProfileData;

namespace engine {
class Scene;
}

namespace inputmap {
class Player;
class UIInputModule;
class VirtualCursor;
}  // namespace inputmap

// The global input layer on the persistent input object: it turns mouse, touch and gamepad into what
// the active episode's framework copy sees (through the four delegates of its player input), opens and
// clicks hotspots under the virtual cursor in Gamepad mode, keeps the mouse-mode stack that menus push,
// carries the gamepad drag of an inventory item and counts the idle time since the last gamepad click.
class CrossPlatformInputManager : public engine::Component {
public:
    enum class MouseMode { Gameplay = 0, Menu = 1 };
    using InputMode = InputModeManager::InputMode;

    static constexpr std::string_view TemplatePath = "CrossPlatformInputManager";

    // Scenes in which the per-frame pass does nothing but count time.
    std::string SplashSceneName = "[Ep04] TarnwickSplashScreenVideo";
    std::string LauncherSceneName = "Launcher";
    // The input-mapping layer's player this layer reads.
    int _playerId = 0;
    std::string _cursorInteractAction = "CursorInteract";
    std::string _cursorInspectAction = "CursorInspect";
    std::string _rebindingInputAction = "OpenControllerRebindApplet";

    // Seconds of scaled time since the last gamepad click on a hotspot icon; only that click resets it.
    static inline engine::ClassState<float> TimeSinceLastAction;
    // (episode, icon id) after every gamepad click on a hotspot icon.
    static inline engine::ClassState<Brindlemark::SafeEvent<int, int>> OnClickButton;

    // The instance exists; creates nothing.
    static bool HasInstance();
    // The instance: on first use the first layer found in the loaded scenes, else one made from the
    // template "CrossPlatformInputManager"; nothing (with an error) when neither gives one.
    static CrossPlatformInputManager* Instance();
    static CrossPlatformInputManager* EnsureInstance();

    // The pointer is active: Cursor mode, a gamepad drag, or the Gameplay mouse mode. A drag flag without
    // a selected inventory item ends the drag here.
    bool IsCursorActive();
    // Gamepad hotspot interaction is on: not switched off by a scene and the framework is not in a
    // cutscene.
    bool IsInteractionEnabled();
    bool OverrideIsInteractionEnabled() const { return _overrideIsInteractionEnabled; }
    void SetOverrideIsInteractionEnabled(bool value) { _overrideIsInteractionEnabled = value; }
    // The last pointer position handed to the framework; the screen centre after a deactivation.
    engine::Vector2 SimulatedMousePosition() const { return _simulatedMousePosition; }
    MouseMode CurrentMouseMode() const { return m_currentMouseMode; }

    void PushMouseMode(MouseMode mode);
    // Nothing on an empty stack.
    void PopMouseMode();
    // Queued for the per-frame pass, which applies it in Gamepad mode in a frame without a real
    // mouse-button press.
    void SetCursorPosition(engine::Vector2 position);
    void SetDrag(bool value);
    // Mouse-button press and release as scene scripts should see them.
    bool GetMouseButtonDown(int button);
    bool GetMouseButtonUp(int button);
    // The input-mapping player's press of that action in this frame.
    bool GetButtonDown(const std::string& action) const;

    // Keep, put back and set the virtual cursor position; for scenes.
    void TnwCacheMousePos(bool forceRecache);
    void TnwRestoreMousePos(bool shouldConsumeCached);
    void TnwSetPlayerCursorPosition(engine::Vector2 position);

    // The joysticks are handed to the input-mapping player as they connect, so there is nothing to
    // refresh; the completion is called at once, since callers wait for it.
    void RefreshActiveGamepadsForProfile(const UserProfileData& active, std::function<void()> onDoneCallback);

    // Clicks the hotspot icon a gamepad press means: secondary the first look icon, primary the first
    // other icon (the last one when all are look icons). Returns the icon id, -1 for none.
    int ClickButton(int episode, bool isSecondaryButton);

    // The framework's delegate handlers.
    engine::Vector2 GetSimulatedMousePosition(bool cursorIsLocked);
    bool GetMouseButtonDownDelegate(int button);
    bool GetMouseButtonDelegate(int button);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnInputModeChanged(InputMode mode);
    void RefreshCursorActive();
    int RefreshHotspotIds();
    bool IsInventoryDragState() const;
    void SetMousePositionInternal(engine::Vector2 position);
    void SubscribeInputDelegates();
    void UnsubscribeInputDelegates();
    void Deactivate();
    void Activate();
    void OnActiveSceneChangedListener(engine::Scene& scene);
    InputMode CurrentInputMode() const;
    inputmap::Player* InputPlayer() const;
    bool ActionWentDown(const std::string& action) const;
    bool ActionWentUp(const std::string& action) const;

    static inline engine::Ref<CrossPlatformInputManager> _instance;

    std::optional<engine::Vector2> _overrideSetMousePosition;
    engine::Vector2 _simulatedMousePosition;
    bool _delegatesInstalled = false;
    bool _isInLauncherScene = false;
    MouseMode m_currentMouseMode = MouseMode::Menu;
    std::vector<MouseMode> _modeStack;
    engine::Ref<InputModeManager> m_inputModeManager;
    engine::Ref<inputmap::VirtualCursor> _playerCursor;
    engine::Ref<inputmap::UIInputModule> m_uiInputModule;
    std::optional<std::vector<int>> _hotspotIds;
    bool m_inDrag = false;
    bool _overrideIsInteractionEnabled = true;
    bool _thisFrameMouseButtonInput = false;
    bool _isDestroyInvoked = false;
    int _lastOpenHotspot = 0;
    engine::Vector2 cached;
    bool isCached = false;
    bool _waitingForFirstUp = false;

    // Where the delegate handlers went, so that they come out of the same player input.
    engine::Ref<FrameworkPlayerInputBase> _delegateTarget;
    FrameworkPlayerInputBase::InputMouseDelegate::Handle _mousePositionHandle = 0;
    FrameworkPlayerInputBase::InputButtonDelegate::Handle _buttonDownHandle = 0;
    FrameworkPlayerInputBase::InputMouseButtonDelegate::Handle _mouseButtonDownHandle = 0;
    FrameworkPlayerInputBase::InputMouseButtonDelegate::Handle _mouseButtonHandle = 0;
    engine::ListenerId _activeSceneListener = 0;
    bool _subscribedToModes = false;
};
