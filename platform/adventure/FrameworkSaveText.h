/*
 * Turns save records into text and back through matching pairs of private steps. Write builds
 * object graphs with BuildSaveData and BuildLevels, and EncodeStream serializes each one to
 * Base64. Read cuts the text at the separator, and DecodeStream turns each piece back into a
 * graph, which a callback checks by class name and copies into plain structs. Member names link
 * the two directions, so a field added on one side must be added on the other. The class keeps no
 * state between calls, and a failed read gives an error string and no partial contents.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkLevelData.h"
#include "adventure/FrameworkSaveData.h"
#include "adventure/FrameworkTypeBinder.h"
#include "serialization/Base64.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraphBuilder.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"

namespace adventure {

// The text of a save file: an optional "Binary" tag, the Base64 of the main record's
// binary stream, "||", and the Base64 of the stream of every scene's level record. The
// streams use the runtime's binary object format with the copy's class names, so a file
// written here is what the framework itself writes for the same records. Reading binds
// stored class names to the copy's own records only (an allow-list); episodes 1 to 3 also
// take the names of the separately sold episodes ("Qv.") as their own.
template <class E>
class FrameworkSaveText {
public:
    // Goes into the record types and so into the element type of list names; reading compares
    // against names built from the same constant.
    static constexpr std::string_view kLibrary =
        "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kBinaryTag = "Binary";
    static constexpr std::string_view kSeparator = "||";
    // Looked for only when E::splitsRooms is set. Write never emits it, because it puts all levels
    // into one stream.
    static constexpr std::string_view kRoomDelimiter = "|ROOMDELIMITER|";

    // binaryTag records whether the text carried the tag, so contents that are read and written
    // again keep that form.
    struct Contents {
        bool binaryTag = true;
        FrameworkSaveData<E> saveData;
        std::vector<FrameworkLevelData<E>> levels;
    };

    // Holds either contents with an empty error, or an error and no contents.
    struct ReadResult {
        std::optional<Contents> contents;
        std::string error;
    };

    struct WriteResult {
        std::string text;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // Both streams are encoded before the error is looked at, which works because EncodeStream
    // leaves the error alone on success. If either fails, the text stays empty, so half a save is
    // never returned. An empty level list still produces a stream, that of an empty list.
    static WriteResult Write(const Contents& contents) {
        std::string error;
        const auto main = EncodeStream(BuildSaveData(contents.saveData), error);
        const auto levels = EncodeStream(BuildLevels(contents.levels), error);
        if (!error.empty()) {
            return {{}, error};
        }
        std::string text = contents.binaryTag ? std::string(kBinaryTag) : std::string();
        text += main;
        text += kSeparator;
        text += levels;
        return {std::move(text), {}};
    }

    static ReadResult Read(std::string_view text) {
        Contents contents;
        // The tag cannot be confused with data: a binary format stream starts with a zero byte, so
        // its Base64 starts with "A", not "B". A text shorter than the tag simply fails to match.
        if (text.substr(0, kBinaryTag.size()) == kBinaryTag) {
            contents.binaryTag = true;
            text.remove_prefix(kBinaryTag.size());
        } else {
            contents.binaryTag = false;
        }
        // The Base64 alphabet has no "|", so the first "||" ends the main record.
        // "BinaryAAEC||AAED" gives "AAEC" as the main part and "AAED" as the scene part.
        const auto separator = text.find(kSeparator);
        if (separator == std::string_view::npos) {
            return Fail("the save text has no scene data separator");
        }
        std::string error;
        auto saveData = DecodeSaveData(text.substr(0, separator), error);
        if (!saveData) {
            return Fail(error);
        }
        contents.saveData = std::move(*saveData);
        std::string_view rooms = text.substr(separator + kSeparator.size());
        // A text that ends at the separator skips the loop and yields no levels. With splitting,
        // "X|ROOMDELIMITER|Y" decodes X, then Y; a text without a delimiter is one room, and a
        // delimiter at the very end adds no further room.
        while (!rooms.empty()) {
            std::string_view room = rooms;
            if constexpr (E::splitsRooms) {
                const auto delimiter = rooms.find(kRoomDelimiter);
                room = rooms.substr(0, delimiter);
                rooms = delimiter == std::string_view::npos ? std::string_view()
                                                            : rooms.substr(delimiter + kRoomDelimiter.size());
            } else {
                // Empties the remainder so the loop runs once; room still views the whole scene
                // part.
                rooms = {};
            }
            // Levels from successive rooms gather in the same vector in text order. One bad room
            // fails the whole read, and the levels gathered before it are dropped with contents.
            if (!DecodeLevels(room, contents.levels, error)) {
                return Fail(error);
            }
        }
        return {std::move(contents), {}};
    }

    // A stored class name as this copy binds it.
    static std::string BindTypeName(std::string_view stored) {
        std::string name = FrameworkTypeBinder<E>::BindNamespace(stored);
        // Older lists of player records can spell the element type in another way. A name holding
        // both fragments is replaced by the exact list name that ListItems compares with, as a
        // plain namespace change would not make the two equal.
        if constexpr (E::rewritesLegacyTypeNames) {
            if (name.find("System.Collections.Generic.List`1") != std::string::npos &&
                name.find("PlayerData") != std::string::npos) {
                return ListName("PlayerData");
            }
        }
        return name;
    }

    static std::string ClassName(std::string_view shortName) {
        return std::string(E::namespacePrefix) + std::string(shortName);
    }

private:
    using BuildObject = serialization::NrbfBuildObject;
    using ObjectPtr = std::shared_ptr<BuildObject>;
    using Primitive = serialization::NrbfPrimitive;
    using View = serialization::NrbfObjectView;

    static ReadResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

    static serialization::NrbfTypeInfo RecordType(std::string_view shortName) {
        return serialization::NrbfTypeInfo::Class(ClassName(shortName), std::string(kLibrary));
    }

    // Uses the same element type as BuildObject::List gets when writing, so the name expected on
    // reading follows any change to RecordType.
    static std::string ListName(std::string_view shortName) {
        return BuildObject::ListClassName(RecordType(shortName));
    }

    static ObjectPtr Record(std::string_view shortName) {
        return BuildObject::Class(ClassName(shortName), std::string(kLibrary));
    }

    // The member names here are the keys DecodeSaveData looks up. An empty player vector still
    // becomes a list object, which reading requires.
    static ObjectPtr BuildSaveData(const FrameworkSaveData<E>& saveData) {
        const auto& m = saveData.mainData;
        auto main = Record("MainData");
        main->Add("currentPlayerID", Primitive::Int32(m.currentPlayerID))
            .Add("timeScale", Primitive::Single(m.timeScale))
            .AddString("runtimeVariablesData", m.runtimeVariablesData)
            .AddString("menuLockData", m.menuLockData)
            .Add("movementMethod", Primitive::Int32(m.movementMethod));
        std::vector<serialization::NrbfBuildValue> players;
        for (const auto& p : saveData.playerData) {
            auto player = Record("PlayerData");
            player->Add("playerID", Primitive::Int32(p.playerID))
                .Add("currentScene", Primitive::Int32(p.currentScene))
                .Add("previousScene", Primitive::Int32(p.previousScene))
                .AddString("currentSceneName", p.currentSceneName)
                .AddString("previousSceneName", p.previousSceneName)
                .Add("playerLocX", Primitive::Single(p.playerLocX))
                .Add("playerLocY", Primitive::Single(p.playerLocY))
                .Add("playerLocZ", Primitive::Single(p.playerLocZ))
                .AddString("inventoryData", p.inventoryData)
                .Add("playerUpLock", Primitive::Boolean(p.playerUpLock));
            players.emplace_back(player);
        }
        auto root = Record("SaveData");
        root->AddObject("mainData", main)
            .AddObject("playerData", BuildObject::List(RecordType("PlayerData"), players));
        return root;
    }

    // The root is the list itself, with no record around it, and DecodeLevels expects that shape.
    // Scripts are collected anew for each level, so every level gets its own list.
    static ObjectPtr BuildLevels(const std::vector<FrameworkLevelData<E>>& levels) {
        std::vector<serialization::NrbfBuildValue> items;
        for (const auto& level : levels) {
            std::vector<serialization::NrbfBuildValue> scripts;
            for (const auto& script : level.allScriptData) {
                auto record = Record("ScriptData");
                record->Add("objectID", Primitive::Int32(script.objectID)).AddString("data", script.data);
                scripts.emplace_back(record);
            }
            auto record = Record("LevelData");
            record->Add("sceneNumber", Primitive::Int32(level.sceneNumber))
                .AddObject("allScriptData", BuildObject::List(RecordType("ScriptData"), scripts))
                .AddString("localVariablesData", level.localVariablesData);
            items.emplace_back(record);
        }
        return BuildObject::List(RecordType("LevelData"), items);
    }

    // Sets the error only on failure and then returns an empty string; callers must test the
    // error, not the text.
    static std::string EncodeStream(const ObjectPtr& root, std::string& error) {
        auto written = serialization::NrbfGraphBuilder::Write(root);
        if (!written) {
            error = "the save record could not be written: " + written.Message();
            return {};
        }
        return serialization::Base64::Encode(*written);
    }

    // The array form of each name is needed because a runtime List stores its elements in an array
    // of the element type.
    static serialization::NrbfAllowList AllowList() {
        serialization::NrbfAllowList allow;
        for (std::string_view shortName : {"SaveData", "MainData", "PlayerData", "LevelData", "ScriptData"}) {
            for (const auto& stored : FrameworkTypeBinder<E>::StoredNamesOf(shortName)) {
                allow.Allow(stored).Allow(stored + "[]");
            }
        }
        // Admits lists whatever their element type; ListItems then compares the full bound name of
        // the lists that are read.
        allow.AllowPrefix("System.Collections.Generic.List`1[[");
        return allow;
    }

    // Decodes one Base64 stream and hands its root to `bind`, which checks every class name.
    template <class Bind>
    static bool DecodeStream(std::string_view base64, std::string& error, Bind&& bind) {
        const auto bytes = serialization::Base64::Decode(base64);
        if (!bytes) {
            error = "the save text is not valid Base64";
            return false;
        }
        serialization::NrbfReadOptions options;
        options.allowList = AllowList();
        const auto read = serialization::NrbfReader::Read(*bytes, options);
        if (!read) {
            error = "the save stream is malformed: " + read.Message();
            return false;
        }
        // The graph belongs to the local read result and ends with this call, so bind must copy
        // values out and not keep views.
        if (!bind(read->graph.RootView())) {
            error = "the save stream does not hold the framework's save records";
            return false;
        }
        return true;
    }

    // Only the stored name is bound, so the expected name must already be in the copy's own form,
    // as ClassName and ListName give it.
    static bool IsClass(const View& view, std::string_view expected) {
        return view.IsClass() && BindTypeName(view.ClassName()) == expected;
    }

    // The elements of a runtime List of `shortName` records, or nothing when it is not one.
    static std::optional<std::vector<View>> ListItems(const View& list, std::string_view shortName) {
        if (!IsClass(list, ListName(shortName))) {
            return std::nullopt;
        }
        // A runtime List keeps spare capacity in its array, so _size, not the array length, tells
        // how many elements count. Three records in an array of four slots give _size 3, and slot
        // 3 is never read. A _size of -1 or 5 there would be refused, while 0 gives an empty list.
        const auto items = list["_items"].Object();
        const auto size = list["_size"].AsInt32();
        if (!items.IsArray() || !size || *size < 0 || *size > items.ElementCount()) {
            return std::nullopt;
        }
        std::vector<View> result;
        for (std::int32_t i = 0; i < *size; ++i) {
            const auto item = items.Element(i).Object();
            // One element of another class refuses the whole list, so callers never get a
            // shortened one.
            if (!IsClass(item, ClassName(shortName))) {
                return std::nullopt;
            }
            result.push_back(item);
        }
        return result;
    }

    // A stored null reads as an empty string and counts as success, so the two cannot be told
    // apart afterwards. A value that is not a string returns false and leaves out unchanged.
    static bool Text(const View& view, std::string_view member, std::string& out) {
        const auto value = view[member];
        if (value.IsNull()) {
            out.clear();
            return true;
        }
        const auto text = value.AsString();
        if (text) {
            out = *text;
        }
        return text.has_value();
    }

    // The type of the target field picks how the member is read: float as single, bool as boolean,
    // anything else as a 32-bit integer. A field of a new type needs its own branch. On failure
    // out keeps its old value.
    template <class T>
    static bool Number(const View& view, std::string_view member, T& out) {
        std::optional<T> value;
        if constexpr (std::is_same_v<T, float>) {
            value = view[member].AsSingle();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = view[member].AsBoolean();
        } else {
            value = view[member].AsInt32();
        }
        if (value) {
            out = *value;
        }
        return value.has_value();
    }

    static std::optional<FrameworkSaveData<E>> DecodeSaveData(std::string_view base64, std::string& error) {
        FrameworkSaveData<E> saveData;
        // The callback fills saveData by reference and may stop halfway; that is harmless because
        // a false result returns nothing below.
        const bool ok = DecodeStream(base64, error, [&](const View& root) {
            if (!IsClass(root, ClassName("SaveData"))) {
                return false;
            }
            const auto main = root["mainData"].Object();
            auto& m = saveData.mainData;
            // The class test comes first and the chain stops at the first failure, so members are
            // looked up only on a record of the right class.
            if (!IsClass(main, ClassName("MainData")) ||
                !Number(main, "currentPlayerID", m.currentPlayerID) ||
                !Number(main, "timeScale", m.timeScale) ||
                !Text(main, "runtimeVariablesData", m.runtimeVariablesData) ||
                !Text(main, "menuLockData", m.menuLockData) ||
                !Number(main, "movementMethod", m.movementMethod)) {
                return false;
            }
            const auto players = ListItems(root["playerData"].Object(), "PlayerData");
            if (!players) {
                return false;
            }
            for (const auto& view : *players) {
                FrameworkPlayerData<E> p;
                if (!Number(view, "playerID", p.playerID) || !Number(view, "currentScene", p.currentScene) ||
                    !Number(view, "previousScene", p.previousScene) ||
                    !Text(view, "currentSceneName", p.currentSceneName) ||
                    !Text(view, "previousSceneName", p.previousSceneName) ||
                    !Number(view, "playerLocX", p.playerLocX) || !Number(view, "playerLocY", p.playerLocY) ||
                    !Number(view, "playerLocZ", p.playerLocZ) ||
                    !Text(view, "inventoryData", p.inventoryData) ||
                    !Number(view, "playerUpLock", p.playerUpLock)) {
                    return false;
                }
                saveData.playerData.push_back(std::move(p));
            }
            return true;
        });
        if (!ok) {
            return std::nullopt;
        }
        return saveData;
    }

    // Appends to levels instead of replacing them, which lets Read call it once per room. On
    // failure, levels already added stay in the vector, so the caller must discard it.
    static bool DecodeLevels(std::string_view base64, std::vector<FrameworkLevelData<E>>& levels,
                             std::string& error) {
        return DecodeStream(base64, error, [&](const View& root) {
            const auto items = ListItems(root, "LevelData");
            if (!items) {
                return false;
            }
            for (const auto& view : *items) {
                FrameworkLevelData<E> level;
                if (!Number(view, "sceneNumber", level.sceneNumber) ||
                    !Text(view, "localVariablesData", level.localVariablesData)) {
                    return false;
                }
                // The script list must be present even when a scene has no remembered objects; an
                // empty list passes, but a member that is not such a list fails the stream.
                const auto scripts = ListItems(view["allScriptData"].Object(), "ScriptData");
                if (!scripts) {
                    return false;
                }
                for (const auto& scriptView : *scripts) {
                    FrameworkScriptData<E> script;
                    if (!Number(scriptView, "objectID", script.objectID) ||
                        !Text(scriptView, "data", script.data)) {
                        return false;
                    }
                    level.allScriptData.push_back(std::move(script));
                }
                // Added only once its scripts are complete, so the vector never holds a half-read
                // level.
                levels.push_back(std::move(level));
            }
            return true;
        });
    }
};

}  // namespace adventure
