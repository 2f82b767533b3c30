/*
 * Answers name and slot queries by forwarding them to the viewed object and pairing what it finds
 * with the view's graph. Without an object, the answers are an empty name, false, an empty value
 * view or zero.
 */
#include "serialization/NrbfObjectView.h"

#include "serialization/NrbfGraph.h"

namespace serialization {

const std::string& NrbfObjectView::ClassName() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return object_ ? object_->ClassName() : kNone;
}

bool NrbfObjectView::HasMember(std::string_view name) const {
    return object_ && object_->Member(name);
}

NrbfValueView NrbfObjectView::operator[](std::string_view name) const {
    return object_ ? NrbfValueView(graph_, object_->Member(name)) : NrbfValueView();
}

NrbfValueView NrbfObjectView::Element(std::int64_t index) const {
    return object_ ? NrbfValueView(graph_, object_->ElementAt(index)) : NrbfValueView();
}

std::int64_t NrbfObjectView::ElementCount() const {
    return IsArray() ? object_->SlotCount() : 0;
}

}  // namespace serialization
