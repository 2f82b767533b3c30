#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "serialization/NrbfValue.h"

namespace serialization {

class NrbfGraph;
class NrbfObjectView;

// Read-only handle on one member or element value of a graph. Conversions answer nothing
// when the value is absent, null or of another type; none of them converts between types.
class NrbfValueView {
public:
    NrbfValueView() = default;
    NrbfValueView(const NrbfGraph* graph, const NrbfValue* value) : graph_(graph), value_(value) {}

    explicit operator bool() const { return value_ != nullptr; }
    const NrbfValue* Get() const { return value_; }

    bool IsNull() const { return value_ && value_->IsNull(); }
    std::optional<bool> AsBoolean() const;
    std::optional<std::int32_t> AsInt32() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsSingle() const;
    std::optional<double> AsDouble() const;
    // The text of a string value (nested or referenced).
    std::optional<std::string> AsString() const;
    // The object a class or array value stands for (references followed).
    NrbfObjectView Object() const;

private:
    const NrbfGraph* graph_ = nullptr;
    const NrbfValue* value_ = nullptr;
};

}  // namespace serialization
