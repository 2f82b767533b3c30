#include "serialization/NrbfObject.h"

namespace serialization {

std::unique_ptr<NrbfObject> NrbfObject::MakeClass(NrbfRecordType record, std::int32_t objectId,
                                                  std::shared_ptr<const NrbfClassLayout> layout,
                                                  std::int32_t metadataId) {
    std::unique_ptr<NrbfObject> object(new NrbfObject());
    object->kind_ = Kind::Class;
    object->recordType_ = record;
    object->objectId_ = objectId;
    object->layout_ = std::move(layout);
    object->metadataId_ = metadataId;
    return object;
}

std::unique_ptr<NrbfObject> NrbfObject::MakeString(std::int32_t objectId, std::string text) {
    std::unique_ptr<NrbfObject> object(new NrbfObject());
    object->kind_ = Kind::String;
    object->recordType_ = NrbfRecordType::BinaryObjectString;
    object->objectId_ = objectId;
    object->text_ = std::move(text);
    return object;
}

std::unique_ptr<NrbfObject> NrbfObject::MakeArray(NrbfRecordType record, std::int32_t objectId,
                                                  NrbfArrayType arrayType, std::vector<std::int32_t> lengths,
                                                  std::vector<std::int32_t> lowerBounds,
                                                  NrbfTypeInfo elementType) {
    std::unique_ptr<NrbfObject> object(new NrbfObject());
    object->kind_ = Kind::Array;
    object->recordType_ = record;
    object->objectId_ = objectId;
    object->arrayType_ = arrayType;
    object->lengths_ = std::move(lengths);
    object->lowerBounds_ = std::move(lowerBounds);
    object->elementType_ = std::move(elementType);
    return object;
}

const std::string& NrbfObject::ClassName() const {
    static const std::string kNone;
    return layout_ ? layout_->className : kNone;
}

const NrbfValue* NrbfObject::Member(std::string_view name) const {
    if (kind_ != Kind::Class || !layout_) {
        return nullptr;
    }
    auto index = layout_->IndexOf(name);
    if (!index || *index >= values_.size()) {
        return nullptr;
    }
    return &values_[*index];
}

NrbfValue* NrbfObject::Member(std::string_view name) {
    return const_cast<NrbfValue*>(static_cast<const NrbfObject*>(this)->Member(name));
}

std::int64_t NrbfObject::SlotCount() const {
    std::int64_t slots = 1;
    for (auto length : lengths_) {
        slots *= length;
    }
    return slots;
}

const NrbfValue* NrbfObject::ElementAt(std::int64_t index) const {
    if (kind_ != Kind::Array || index < 0) {
        return nullptr;
    }
    std::int64_t slot = 0;
    for (const auto& value : values_) {
        slot += value.SlotCount();
        if (index < slot) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace serialization
