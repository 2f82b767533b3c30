/*
 * Carries calls from code that knows no episode to the framework copy of one episode.
 * EpisodeCopyDispatch runs a templated lambda with that episode's type E: Visit serves plain
 * actions, while Ask returns a value and is given the answer to use when no copy is reached.
 * Inside the lambda, Locator<E> fetches the copy's components, any of which may be null, and if
 * constexpr separates the places where the copies differ. The class keeps no changing state of its
 * own: the last opened hotspot and the list of icon ids belong to the caller and are updated
 * through references.
 */
#include "framework_integration/CrossEpisodeFrameworkUtility.h"

#include <algorithm>

#include "adventure/Episodes.h"
#include "core/ApplicationManager.h"
#include "framework_integration/EpisodeCopyDispatch.h"

namespace {

template <class E>
using Locator = adventure::FrameworkServiceLocator<E>;

// Passing false takes the episode without a re-check; SetCursorEnabled is the one operation that
// passes true.
int ActiveEpisode() {
    return ApplicationManager::GetCurrentActiveEpisode(false);
}

// The interaction menu is on: episode 1 keeps it in its player input, the others ask their menus.
template <class E>
bool IsInteractionMenuOn() {
    // The branch not taken is never instantiated, so interactionMenuIsOn need not exist in the
    // later copies, nor IsInteractionMenuOn in the first.
    if constexpr (E::episode == 1) {
        const auto* input = Locator<E>::PlayerInput();
        return input != nullptr && input->interactionMenuIsOn;
    } else {
        auto* menus = Locator<E>::PlayerMenus();
        return menus != nullptr && menus->IsInteractionMenuOn();
    }
}

// Episodes 1 and 2 set their interaction menus off; episodes 3 and 4 close them.
template <class E>
void SwitchInteractionMenusOff() {
    auto* menus = Locator<E>::PlayerMenus();
    if (menus == nullptr) {
        return;
    }
    if constexpr (E::episode <= 2) {
        menus->SetInteractionMenus(false);
    } else {
        menus->CloseInteractionMenus();
    }
}

// The pointer is borrowed from the references object and is null when either that object or its
// manager is missing.
template <class E>
adventure::FrameworkCursorManager<E>* CursorManager() {
    auto* references = adventure::FrameworkHelpers<E>::GetReferences();
    return references != nullptr ? references->cursorManager.get() : nullptr;
}

// Knows only the two extremes, so any other display mode set before is overwritten.
template <class E>
void SetCursorDisplay(bool visible) {
    using Display = typename adventure::FrameworkCursorManager<E>::CursorDisplay;
    if (auto* cursor = CursorManager<E>()) {
        cursor->cursorDisplay = visible ? Display::Always : Display::Never;
    }
}

}  // namespace

// The id lists are set up during static initialisation, so static initialisers in other source
// files must not rely on them.
const std::array<int, 2> CrossEpisodeFrameworkUtility::_episode01LookIds{2, 5};
// Serves episode 4 as well, because GetLookIds returns it for every episode above 1.
const std::vector<int> CrossEpisodeFrameworkUtility::_episode0203LookIds{2, 3};
const std::vector<int> CrossEpisodeFrameworkUtility::_episode01UseIds{0, 6, 8, 9};
const std::vector<int> CrossEpisodeFrameworkUtility::_episode02UseIds{0, 4, 5, 6};
const std::vector<int> CrossEpisodeFrameworkUtility::_episode03UseIds{0, 4, 5, 6, 12};
// Also what GetUseIds returns for any number outside 1 to 3, including -1.
const std::vector<int> CrossEpisodeFrameworkUtility::_episode04UseIds{0, 4};

// Returns a copy the caller may change. No list at all, as for episode -1, differs from an empty
// one.
CrossEpisodeFrameworkUtility::IdList CrossEpisodeFrameworkUtility::GetLookIds(int episode) {
    if (episode < 1) {
        return std::nullopt;
    }
    if (episode == 1) {
        return std::vector<int>(_episode01LookIds.begin(), _episode01LookIds.end());
    }
    return _episode0203LookIds;
}

// The reference points to a static list and stays valid after the call, so callers can read it
// without copying.
const std::vector<int>& CrossEpisodeFrameworkUtility::GetUseIds(int episode) {
    switch (episode) {
        case 1:
            return _episode01UseIds;
        case 2:
            return _episode02UseIds;
        case 3:
            return _episode03UseIds;
        default:
            return _episode04UseIds;
    }
}

// The answer rests on different facts: in episode 4 the menu named "Inventory" must be enabled,
// while in episodes 1 to 3 a selected item is enough, whether or not a menu shows.
bool CrossEpisodeFrameworkUtility::IsInventoryMenuEnabled() {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), false, []<class E>() {
        if constexpr (E::episode == 4) {
            auto* menus = Locator<E>::PlayerMenus();
            const auto* inventory = menus != nullptr ? menus->GetMenuWithName("Inventory") : nullptr;
            return inventory != nullptr && inventory->IsEnabled();
        } else {
            const auto* inventory = Locator<E>::RuntimeInventory();
            return inventory != nullptr && inventory->selectedItem.has_value();
        }
    });
}

// Works in stages: an inventory in use closes everything, a hotspot without a choice of
// interactions switches the menus off, and otherwise the first suitable icon opens them. The
// caller must pass the same lastOpenHotspot each time, since it is the only memory of which
// hotspot was opened.
void CrossEpisodeFrameworkUtility::PerformHotspotHoverCheck(int& lastOpenHotspot, IdList& hotspotIds) {
    if (IsInventoryMenuEnabled()) {
        CloseInteractionMenus();
        return;
    }
    EpisodeCopyDispatch::Visit(ActiveEpisode(), [&]<class E>() {
        auto* interaction = Locator<E>::PlayerInteraction();
        if (interaction == nullptr) {
            return;
        }
        auto* hovered = interaction->GetMouseOverHotspot();
        // Asking first whether a menu is on avoids switching the menus off again on every check.
        // lastOpenHotspot keeps its value here.
        if (hovered == nullptr || hovered->IsSingleInteraction()) {
            if (IsInteractionMenuOn<E>()) {
                SwitchInteractionMenusOff<E>();
            }
            return;
        }
        // Discards the caller's list and reads the icons of the active hotspot. The list stays
        // absent when no hotspot is active, and the check then ends below without opening
        // anything.
        const int episode = RefreshHotspotIds(hotspotIds);
        std::vector<int> interactionIds = GetLookIds(episode).value_or(std::vector<int>());
        const std::vector<int>& useIds = GetUseIds(episode);
        interactionIds.insert(interactionIds.end(), useIds.begin(), useIds.end());
        if (!hotspotIds) {
            return;
        }
        // One match is enough, and the return after it prevents a second opening. In episode 2 the
        // accepted ids are 2, 3, 0, 4, 5 and 6, so for a hotspot with icons 7 and 4 the 7 is
        // passed over and the 4 opens the menus.
        for (int id : *hotspotIds) {
            if (std::find(interactionIds.begin(), interactionIds.end(), id) == interactionIds.end()) {
                continue;
            }
            const int hoveredId = static_cast<int>(hovered->InstanceId());
            // Moving straight from one hotspot to another switches the old menus off before the
            // new ones open. On the same hotspot this is left out, and only the enabling below is
            // repeated.
            if (hoveredId != lastOpenHotspot) {
                SwitchInteractionMenusOff<E>();
                lastOpenHotspot = hoveredId;
            }
            if (auto* menus = Locator<E>::PlayerMenus()) {
                menus->EnableInteractionMenus(hovered);
            }
            return;
        }
    });
}

// The hotspot is released first and the menus follow. Without a player interaction the menus are
// still switched off.
void CrossEpisodeFrameworkUtility::CloseInteractionMenus() {
    EpisodeCopyDispatch::Visit(ActiveEpisode(), []<class E>() {
        if (auto* interaction = Locator<E>::PlayerInteraction()) {
            if constexpr (E::episode == 1) {
                interaction->DisableHotspot(false);
            } else {
                interaction->DeselectHotspot(false);
            }
        }
        SwitchInteractionMenusOff<E>();
    });
}

// The reset matters because FillHotspotIds leaves the list alone when no hotspot is active;
// without it, the icons of an earlier hotspot would remain.
int CrossEpisodeFrameworkUtility::RefreshHotspotIds(IdList& hotspotIds) {
    hotspotIds.reset();
    return FillHotspotIds(hotspotIds);
}

int CrossEpisodeFrameworkUtility::FillHotspotIds(IdList& hotspotIds) {
    const int episode = ActiveEpisode();
    return EpisodeCopyDispatch::Ask(episode, -1, [&]<class E>() {
        const auto* interaction = Locator<E>::PlayerInteraction();
        const auto* hotspot = interaction != nullptr ? interaction->GetActiveHotspot() : nullptr;
        if (hotspot != nullptr) {
            // Buttons 2, 4 (disabled) and 5 give {2, 5}. If all are disabled the caller gets an
            // empty list, which still tells an active hotspot from none.
            std::vector<int> ids;
            ids.reserve(hotspot->useButtons.size());
            for (const auto& button : hotspot->useButtons) {
                if (!button.isDisabled) {
                    ids.push_back(button.iconID);
                }
            }
            hotspotIds = std::move(ids);
        }
        return episode;
    });
}

// Hides the cursor only when a gamepad is in use and an interaction menu is on; in all other cases
// the caller's default decides, so the cursor returns once the menu is gone.
void CrossEpisodeFrameworkUtility::PostHotspotHover(InputMode mode, bool defaultCursorActive) {
    EpisodeCopyDispatch::Visit(ActiveEpisode(), [&]<class E>() {
        if (mode == InputMode::Gamepad && IsInteractionMenuOn<E>()) {
            SetCursorDisplay<E>(false);
        } else {
            SetCursorDisplay<E>(defaultCursorActive);
        }
    });
}

bool CrossEpisodeFrameworkUtility::CanDoubleClick() {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), false, []<class E>() {
        const auto* input = Locator<E>::PlayerInput();
        return input != nullptr && input->CanDoubleClick();
    });
}

bool CrossEpisodeFrameworkUtility::IsInInventoryDrag() {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), false, []<class E>() {
        const auto* inventory = Locator<E>::RuntimeInventory();
        return inventory != nullptr && inventory->selectedItem.has_value();
    });
}

bool CrossEpisodeFrameworkUtility::IsInventoryDragState() {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), false, []<class E>() {
        using DragState = typename adventure::FrameworkPlayerInput<E>::DragState;
        const auto* input = Locator<E>::PlayerInput();
        if (input == nullptr) {
            return false;
        }
        // Episode 1 offers the drag state as a field, the later copies through a getter.
        if constexpr (E::episode == 1) {
            return input->dragState == DragState::Inventory;
        } else {
            return input->GetDragState() == DragState::Inventory;
        }
    });
}

// Cutscene is the one state that counts as disabled. Without a state handler the answer is false
// too.
bool CrossEpisodeFrameworkUtility::IsInteractionEnabled() {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), false, []<class E>() {
        using State = typename adventure::FrameworkStateHandler<E>::GameState;
        const auto* handler = Locator<E>::StateHandler();
        if (handler == nullptr) {
            return false;
        }
        if constexpr (E::episode == 1) {
            return handler->gameState != State::Cutscene;
        } else {
            return handler->GetGameState() != State::Cutscene;
        }
    });
}

void CrossEpisodeFrameworkUtility::SetHoverInteractions(InputMode mode) {
    EpisodeCopyDispatch::Visit(ActiveEpisode(), [mode]<class E>() {
        using Settings = adventure::FrameworkSettingsManager<E>;
        auto* references = adventure::FrameworkHelpers<E>::GetReferences();
        Settings* settings = references != nullptr ? references->settingsManager.get() : nullptr;
        if (settings == nullptr) {
            return;
        }
        if (mode == InputMode::Gamepad) {
            // Unlike if constexpr, this conditional expression compiles both operands for every E,
            // so each copy's enum must have both values.
            settings->seeInteractions = E::episode == 1 ? Settings::SeeInteractions::CursorOverHotspot
                                                        : Settings::SeeInteractions::ViaScriptOnly;
            settings->cancelInteractions = Settings::CancelInteractions::CursorLeavesMenuOrHotspot;
        } else {
            settings->seeInteractions = Settings::SeeInteractions::ClickOnHotspot;
            settings->cancelInteractions = Settings::CancelInteractions::CursorLeavesMenu;
        }
    });
}

// The cursor manager's display mode and the player cursor are set independently, so one still
// takes effect when the other is missing.
void CrossEpisodeFrameworkUtility::SetCursorEnabled(bool enabled) {
    EpisodeCopyDispatch::Visit(ApplicationManager::GetCurrentActiveEpisode(true), [enabled]<class E>() {
        SetCursorDisplay<E>(enabled);
        if (auto* cursor = Locator<E>::PlayerCursor()) {
            cursor->SetEnabled(enabled);
        }
    });
}

FrameworkPlayerInputBase* CrossEpisodeFrameworkUtility::GetPlayerInputBase() {
    for (int episode = 1; episode <= 4; ++episode) {
        // The lambda's explicit return type turns each copy's own input type into the shared base
        // pointer. A null result means the search goes on with the next copy.
        FrameworkPlayerInputBase* input = EpisodeCopyDispatch::Ask(
            episode, static_cast<FrameworkPlayerInputBase*>(nullptr),
            []<class E>() -> FrameworkPlayerInputBase* { return Locator<E>::PlayerInput(); });
        if (input != nullptr) {
            return input;
        }
    }
    return nullptr;
}

// The click is sent as a Use interaction whichever icon is given. Episode 1 has to be handed the
// active hotspot explicitly.
void CrossEpisodeFrameworkUtility::ClickButton(int episode, int iconId) {
    EpisodeCopyDispatch::Visit(episode, [iconId]<class E>() {
        using Interaction = adventure::FrameworkPlayerInteraction<E>;
        if (auto* interaction = Locator<E>::PlayerInteraction()) {
            if constexpr (E::episode == 1) {
                interaction->ClickButton(Interaction::InteractionType::Use, iconId, -1,
                                         interaction->GetActiveHotspot());
            } else {
                interaction->ClickButton(Interaction::InteractionType::Use, iconId, -1);
            }
        }
        // Comes after the click, and also runs when the copy has no player interaction.
        if (auto* input = Locator<E>::PlayerInput()) {
            input->ResetDoubleClick();
        }
    });
}

bool CrossEpisodeFrameworkUtility::ArePauseMenusOn() {
    for (int episode = 1; episode <= 4; ++episode) {
        // Three outcomes are kept apart: no value means the copy has no menus, while true and
        // false are real answers. If copy 1 has no menus and copy 2 answers false, the result is
        // false and copies 3 and 4 are not asked.
        const std::optional<bool> answer =
            EpisodeCopyDispatch::Ask(episode, std::optional<bool>(), []<class E>() -> std::optional<bool> {
                auto* menus = Locator<E>::PlayerMenus();
                if (menus == nullptr) {
                    return std::nullopt;
                }
                return menus->ArePauseMenusOn(nullptr);
            });
        if (answer) {
            return *answer;
        }
    }
    return false;
}

CrossEpisodeFrameworkUtility::InventorySlotClick CrossEpisodeFrameworkUtility::ClickInventorySlot(
    std::string_view menuName, std::string_view elementName, int slot) {
    return EpisodeCopyDispatch::Ask(ActiveEpisode(), InventorySlotClick::NoEpisode, [&]<class E>() {
        auto* menus = Locator<E>::PlayerMenus();
        auto* menu = menus != nullptr ? menus->GetMenuWithName(menuName) : nullptr;
        // The cast yields null for a missing element as well as for one that is not an inventory
        // box, so both end as NotAnInventory.
        auto* box = menu != nullptr ? dynamic_cast<adventure::FrameworkMenuInventoryBox<E>*>(
                                          menu->GetElementWithName(elementName))
                                    : nullptr;
        if (box == nullptr) {
            return InventorySlotClick::NotAnInventory;
        }
        // Read before the click is processed, because the click can change what the slot holds. An
        // empty slot is clicked as well.
        const bool hasItem = box->GetItem(slot) != nullptr;
        if (auto* inventory = Locator<E>::RuntimeInventory()) {
            inventory->ProcessInventoryBoxClick(*menu, *box, slot,
                                                adventure::FrameworkRuntimeInventory<E>::MouseState::Normal);
        }
        return hasItem ? InventorySlotClick::PickedUp : InventorySlotClick::EmptySlot;
    });
}

// Uses episode 4's helper whatever episode is active, so it needs no active episode.
adventure::FrameworkScreenRect CrossEpisodeFrameworkUtility::GUIBox(engine::Vector2 pos, float cursorSize) {
    return adventure::FrameworkHelpers<adventure::Ep<4>>::GUIBox(pos, cursorSize);
}
