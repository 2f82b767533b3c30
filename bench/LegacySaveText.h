#pragma once

// Save texts of the separately sold episodes for the benchmarks, in the shape of the recorded saves and
// written by the project's own MS-NRBF writer: "Binary", the main stream (`Qv.SaveData` with one
// player), "||", then the level stream (a generic List of `Qv.LevelData`, each remembering objects as a
// List of `Qv.ScriptData` {objectID, data}).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "serialization/Base64.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraphBuilder.h"

namespace legacy_save_text {

using serialization::NrbfBuildObject;
using serialization::NrbfBuildValue;
using serialization::NrbfPrimitive;
using serialization::NrbfTypeInfo;

inline constexpr const char* kLibrary = "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct LevelShape {
    std::size_t levels;
    std::size_t scriptsPerLevel;
    std::size_t dataTextSize;  // bytes of each remembered object's state text, or its identity when longer
};

inline std::vector<std::uint8_t> Stream(const std::shared_ptr<NrbfBuildObject>& root) {
    return *serialization::NrbfGraphBuilder::Write(root);
}

// The tagged main part and the separator; the variables text holds about variablesSize bytes.
inline std::string MainText(std::size_t variablesSize) {
    auto main = NrbfBuildObject::Class("Qv.MainData", kLibrary);
    std::string variables;
    for (int i = 0; variables.size() < variablesSize; ++i) {
        variables += std::to_string(i) + ":" + std::to_string(i % 7) + "|";
    }
    main->Add("currentPlayerID", NrbfPrimitive::Int32(0))
        .Add("timeScale", NrbfPrimitive::Single(1))
        .AddString("runtimeVariablesData", variables)
        .AddString("menuLockData", "")
        .Add("movementMethod", NrbfPrimitive::Int32(0));
    auto player = NrbfBuildObject::Class("Qv.PlayerData", kLibrary);
    player->Add("playerID", NrbfPrimitive::Int32(0))
        .Add("currentScene", NrbfPrimitive::Int32(12))
        .Add("previousScene", NrbfPrimitive::Int32(11))
        .AddString("currentSceneName", "Ep1_Scene12")
        .AddString("previousSceneName", "Ep1_Scene11")
        .Add("playerLocX", NrbfPrimitive::Single(1.5f))
        .Add("playerLocY", NrbfPrimitive::Single(-2.25f))
        .Add("playerLocZ", NrbfPrimitive::Single(0))
        .AddString("inventoryData", "3|7|12")
        .Add("playerUpLock", NrbfPrimitive::Boolean(false));
    auto save = NrbfBuildObject::Class("Qv.SaveData", kLibrary);
    save->AddObject("mainData", main)
        .AddObject("playerData",
                   NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.PlayerData", kLibrary), {player}));
    return "Binary" + serialization::Base64::Encode(Stream(save)) + "||";
}

// The level stream as its bytes.
inline std::vector<std::uint8_t> LevelStream(const LevelShape& shape) {
    std::vector<NrbfBuildValue> levels;
    levels.reserve(shape.levels);
    for (std::size_t scene = 0; scene < shape.levels; ++scene) {
        std::vector<NrbfBuildValue> scripts;
        for (std::size_t object = 0; object < shape.scriptsPerLevel; ++object) {
            auto script = NrbfBuildObject::Class("Qv.ScriptData", kLibrary);
            std::string data = "True|" + std::to_string(object) + "|" + std::to_string(scene) + "|";
            const std::size_t stateSize = std::max(data.size(), shape.dataTextSize);
            while (data.size() < stateSize) {
                data += std::to_string(data.size() * 7 % 1000) + ":0.5:-1.25|";
            }
            data.resize(stateSize);
            script->Add("objectID", NrbfPrimitive::Int32(static_cast<int>(scene * 1000 + object)))
                .AddString("data", data);
            scripts.emplace_back(script);
        }
        auto level = NrbfBuildObject::Class("Qv.LevelData", kLibrary);
        level->Add("sceneNumber", NrbfPrimitive::Int32(static_cast<int>(scene)))
            .AddObject("allScriptData",
                       NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.ScriptData", kLibrary), scripts))
            .AddString("localVariablesData", "0:1|1:0");
        levels.emplace_back(level);
    }
    return Stream(NrbfBuildObject::List(NrbfTypeInfo::Class("Qv.LevelData", kLibrary), levels));
}

inline std::string SaveText(std::size_t variablesSize, const LevelShape& shape) {
    return MainText(variablesSize) + serialization::Base64::Encode(LevelStream(shape));
}

}  // namespace legacy_save_text
