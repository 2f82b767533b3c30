/*
 * Forwards typed reads to the viewed value, and asks the graph where a string or object may lie
 * behind a reference. The view holds plain pointers, so the graph and the value must outlive it.
 */
#include "serialization/NrbfValueView.h"

#include "serialization/NrbfGraph.h"
#include "serialization/NrbfObjectView.h"

namespace serialization {

std::optional<bool> NrbfValueView::AsBoolean() const {
    return value_ ? value_->AsBoolean() : std::nullopt;
}
std::optional<std::int32_t> NrbfValueView::AsInt32() const {
    return value_ ? value_->AsInt32() : std::nullopt;
}
std::optional<std::int64_t> NrbfValueView::AsInt64() const {
    return value_ ? value_->AsInt64() : std::nullopt;
}
std::optional<float> NrbfValueView::AsSingle() const {
    return value_ ? value_->AsSingle() : std::nullopt;
}
std::optional<double> NrbfValueView::AsDouble() const {
    return value_ ? value_->AsDouble() : std::nullopt;
}

std::optional<std::string> NrbfValueView::AsString() const {
    if (!value_ || !graph_) {
        return std::nullopt;
    }
    const std::string* text = graph_->Text(*value_);
    if (!text) {
        return std::nullopt;
    }
    // Returns a copy, so the text stays valid after the graph is gone.
    return *text;
}

// Needs the graph as well as the value, because a reference holds only an id.
NrbfObjectView NrbfValueView::Object() const {
    if (!value_ || !graph_) {
        return {};
    }
    return NrbfObjectView(graph_, graph_->Resolve(*value_));
}

}  // namespace serialization
