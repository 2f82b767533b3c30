#pragma once

#include <memory>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkClassListCodec.h"
#include "engine/DataAsset.h"

namespace adventure {

// Action steps kept as an asset, run by a runtime list object so that several scenes can use them.
template <class E>
class FrameworkActionListAsset : public engine::DataAsset,
                                 public std::enable_shared_from_this<FrameworkActionListAsset<E>> {
public:
    typename FrameworkAction<E>::Actions actions;
    bool useParameters = false;
    typename FrameworkAction<E>::Parameters parameters;

    void Interact();
};

}  // namespace adventure
