/*
 * Tracks whether each texture holds its surface and counts the held ones in a shared number.
 */
#include "engine/RenderTexture.h"

#include "engine/ClassState.h"

namespace engine {

namespace {

int& Live() {
    static ClassState<int> live;
    return live;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(width), height_(height), depth_(depth), format_(format) {
    Create();
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Create() {
    if (!created_) {
        created_ = true;
        ++Live();
    }
}

void RenderTexture::Release() {
    // The flag makes a repeated release harmless to the count, as when the destructor follows an
    // explicit Release.
    if (created_) {
        created_ = false;
        --Live();
        picture_.clear();
    }
}

void RenderTexture::Draw(std::string_view picture) {
    Create();
    picture_.assign(picture);
}

int RenderTexture::LiveCount() {
    return Live();
}

}  // namespace engine
