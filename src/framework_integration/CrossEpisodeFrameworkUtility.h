#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "adventure/FrameworkScreenRect.h"
#include "engine/Vector2.h"
#include "input/InputModeManager.h"

class FrameworkPlayerInputBase;

// The one way global code reaches the adventure framework copy of the running episode without knowing
// which one it is: each operation asks for the active episode (without a re-check) and performs itself
// on that copy; without an active episode it does nothing and answers its default. Two operations probe
// the copies 1 to 4 instead and use the first one present.
class CrossEpisodeFrameworkUtility {
public:
    // A list the caller holds and the bridge may replace; empty (no list) until first filled.
    using IdList = std::optional<std::vector<int>>;
    using InputMode = InputModeManager::InputMode;
    enum class InventorySlotClick { NoEpisode, NotAnInventory, EmptySlot, PickedUp };

    // A new list of the episode's look icon ids; no list for an episode below 1.
    static IdList GetLookIds(int episode);
    static bool IsInventoryMenuEnabled();
    // Opens the interaction menus of a hovered hotspot whose enabled icons are interaction icons of the
    // episode, switching them off first when the hotspot differs from the one opened last.
    static void PerformHotspotHoverCheck(int& lastOpenHotspot, IdList& hotspotIds);
    static void CloseInteractionMenus();
    // Drops the list and fills it anew; the active episode, -1 without one.
    static int RefreshHotspotIds(IdList& hotspotIds);
    // The enabled use icons of the active hotspot, in button order; the list stays as it was when no
    // hotspot is active. The active episode, -1 without one.
    static int FillHotspotIds(IdList& hotspotIds);
    static void PostHotspotHover(InputMode mode, bool defaultCursorActive);
    static bool CanDoubleClick();
    static bool IsInInventoryDrag();
    static bool IsInventoryDragState();
    static bool IsInteractionEnabled();
    static void SetHoverInteractions(InputMode mode);
    // Re-checks the active episode first.
    static void SetCursorEnabled(bool enabled);
    // The first copy's (1 to 4) player input; nothing when no copy has one.
    static FrameworkPlayerInputBase* GetPlayerInputBase();
    // Clicks the icon on the active hotspot of the given episode's copy, whatever episode is active.
    static void ClickButton(int episode, int iconId);
    // The first copy (1 to 4) with player menus answers; false when no copy has them.
    static bool ArePauseMenusOn();
    // A plain click on a slot of the active episode's inventory box (menu and element by name), as
    // the framework handles it: the item shown there becomes its selected item.
    static InventorySlotClick ClickInventorySlot(std::string_view menuName, std::string_view elementName,
                                                 int slot);
    static adventure::FrameworkScreenRect GUIBox(engine::Vector2 pos, float cursorSize);

private:
    static const std::vector<int>& GetUseIds(int episode);

    static const std::array<int, 2> _episode01LookIds;
    static const std::vector<int> _episode0203LookIds;
    static const std::vector<int> _episode01UseIds;
    static const std::vector<int> _episode02UseIds;
    static const std::vector<int> _episode03UseIds;
    static const std::vector<int> _episode04UseIds;
};
