#pragma once

#include <memory>
#include <string_view>

#include "engine/ClassState.h"
#include "engine/DataAsset.h"

// The movie data asset from which the movie manager is made on first use.
class MoviePlayerDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "MoviePlayerDataManager";

    // Loaded by its name on first use and held; nothing while it is missing.
    static MoviePlayerDataManager* Instance();
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<MoviePlayerDataManager>> _instance;
};
