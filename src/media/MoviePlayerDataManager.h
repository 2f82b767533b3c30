#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "engine/Template.h"

// The movie data asset: the template of the movie manager and, in priority order, which movie player each
// platform uses.
class MoviePlayerDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "MoviePlayerDataManager";

    struct MoviePlayerPerPlatform {
        bool AllowInEditor = true;
        std::vector<engine::RuntimePlatform> Platforms;
        // Its root object carries an AbstractMoviePlayer.
        std::shared_ptr<engine::Template> AbstractMoviePlayerTemplate;
    };

    std::shared_ptr<engine::Template> MoviePlayerManagerTemplate;
    std::vector<MoviePlayerPerPlatform> MoviePlayerPerPlatformList;
    std::shared_ptr<engine::Template> SwitchMoviePlayer;

    // Loaded by its name on first use and held; while it is missing every use logs an error and tries again.
    static MoviePlayerDataManager* Instance();
    // In the editor the first entry allowed there, else the first entry listing the running platform;
    // nothing (with an error) when none fits.
    std::shared_ptr<engine::Template> GetMoviePlayerTemplateForCurrentPlatform() const;

    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<MoviePlayerDataManager>> _instance;
};
