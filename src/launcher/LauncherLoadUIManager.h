#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "adventure/Ep.h"
#include "adventure/FrameworkSaveFile.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

// The launcher's continue screen: per episode the save files of slots 0 to 4 on five buttons, and the
// load of the chosen one through that episode's framework copy.
class LauncherLoadUIManager : public engine::Component {
public:
    static constexpr int SlotCount = 5;

    engine::Ref<engine::GameObject> Ep01GameEngine;
    engine::Ref<engine::GameObject> Ep02GameEngine;
    engine::Ref<engine::GameObject> Ep03GameEngine;
    engine::Ref<engine::GameObject> Ep04GameEngine;
    std::vector<engine::Ref<engine::Button>> Ep01LoadButtons;
    std::vector<engine::Ref<engine::Button>> Ep02LoadButtons;
    std::vector<engine::Ref<engine::Button>> Ep03LoadButtons;
    std::vector<engine::Ref<engine::Button>> Ep04LoadButtons;
    int CurrentEpisodeIndex = -1;
    engine::Ref<engine::GameObject> Ep01Root;
    engine::Ref<engine::GameObject> Ep02Root;
    engine::Ref<engine::GameObject> Ep03Root;
    engine::Ref<engine::GameObject> Ep04Root;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> HiddenBackButton;
    bool CanApplyClickOnBack = true;

    // The screen created last, while it exists.
    static LauncherLoadUIManager* Instance() { return _instance.Get(); }

    // Shows the continue list of one episode.
    void SetEpisodeLoad(int episodeIndex);
    // Closes the screen, unless a load has begun.
    void OnBackButtonClicked();
    // Gathers all four episodes' save files and relabels the buttons.
    void FetchLoadData();
    // The load of the save on button position of the episode's list; ignored while any start or
    // continue of the launcher is under way.
    void LoadSaveFile(int episodeIndex, int buttonIndex);

    // The gathered save files of an episode's copy, slots in ascending order.
    template <int N>
    const std::vector<adventure::FrameworkSaveFile<adventure::Ep<N>>>& SaveFiles() const {
        return std::get<N - 1>(_saveFiles);
    }
    bool IsLoading() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    template <class E>
    using Files = std::vector<adventure::FrameworkSaveFile<E>>;

    template <class E>
    static Files<E> GatherSaveFiles();
    std::vector<engine::Ref<engine::Button>>& ButtonsOf(int episode);
    engine::Ref<engine::GameObject>& RootOf(int episode);
    engine::Ref<engine::GameObject>& GameEngineOf(int episode);
    void Relabel(int episode, std::size_t count, const std::function<std::string(std::size_t)>& labelAt);
    engine::Routine LoadSaveFileCRT(int episodeIndex, int buttonIndex);
    void ComeBack();

    static inline engine::Ref<LauncherLoadUIManager> _instance;

    std::tuple<Files<adventure::Ep<1>>, Files<adventure::Ep<2>>, Files<adventure::Ep<3>>,
               Files<adventure::Ep<4>>>
        _saveFiles;
};
