/*
 * Builds polymorphic objects from JSON: the family's class table makes each instance and the
 * engine's registry supplies the readers for its fields. An entry is checked, created and filled
 * before it joins the list, and the first failure ends the read with its error.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adventure/FrameworkClassTable.h"
#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"
#include "engine/TypeRegistry.h"

// Reads a list of framework objects of one polymorphic family from data:
//   [{"type": "Qv_Episode02.ActionMCWrapper", "fields": {...}}, ...]
// Each type must be registered in the family's class table (Base::ClassTable); its fields are
// read through the engine's registry of that class.
template <class B>
requires requires {
    // Limits this codec to families that name a ClassTable, since the body needs its Create and
    // Resolve.
    typename B::ClassTable;
}
struct engine::FieldCodec<std::vector<std::unique_ptr<B>>> {
    static Status Read(const nlohmann::json& j, std::vector<std::unique_ptr<B>>& out, LoadContext& context) {
        if (!j.is_array()) {
            return context.Error("expected a list of typed entries");
        }
        // Old contents go only once the input is known to be an array; a later failure leaves the
        // entries read before it.
        out.clear();
        for (const auto& entry : j) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                return context.Error("a list entry has no type name");
            }
            const std::string name = entry["type"].get<std::string>();
            auto object = B::ClassTable::Create(name);
            // Classes are registered under their full names, so a name with an accepted prefix is
            // translated first; Create does that itself.
            const TypeInfo* type = TypeRegistry::Find(B::ClassTable::Resolve(name));
            if (object == nullptr || type == nullptr) {
                return context.Error("unknown type '" + name + "'");
            }
            // Without this key the object keeps its constructed defaults.
            if (entry.contains("fields")) {
                const auto& fields = entry["fields"];
                if (!fields.is_object()) {
                    return context.Error("the fields of '" + name + "' are not an object");
                }
                for (auto it = fields.begin(); it != fields.end(); ++it) {
                    const FieldInfo* field = type->FindField(it.key());
                    if (field == nullptr) {
                        return context.Error("unknown field '" + it.key() + "' of " + name);
                    }
                    if (Status s = field->read(object.get(), it.value(), context); !s) {
                        return s;
                    }
                }
            }
            out.push_back(std::move(object));
        }
        return Status::Ok();
    }
};
