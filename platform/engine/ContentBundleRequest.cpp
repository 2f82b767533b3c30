/*
 * Opens bundles synchronously behind a request interface: both factories do all their work before
 * they return, so the caller receives a request that Finish has already completed. Download reads
 * the whole file into memory, checks it and loads the bundle from those same bytes.
 */
#include "engine/ContentBundleRequest.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/BundleChecksum.h"
#include "engine/ContentBundle.h"

namespace engine {

namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

// The results are stored before Complete(), so that code which sees the request done finds the
// bundle or the error in place.
void ContentBundleRequest::Finish(ContentBundle* bundle, std::string error) {
    bundle_ = bundle;
    error_ = std::move(error);
    SetProgress(1.0f);
    Complete();
}

std::shared_ptr<ContentBundleRequest> ContentBundleRequest::FromFile(const std::string& path) {
    auto request = std::make_shared<ContentBundleRequest>();
    const base::Result<ContentBundle*> bundle = ContentBundle::LoadFromFile(path);
    request->Finish(bundle.ValueOr(nullptr), bundle.Message());
    return request;
}

std::shared_ptr<ContentBundleRequest> ContentBundleRequest::Download(const std::string& location,
                                                                     const std::string& expectedSha256) {
    auto request = std::make_shared<ContentBundleRequest>();
    if (expectedSha256.empty()) {
        request->Finish(nullptr, "no checksum given for \"" + location + "\"; the bundle is not loaded");
        return request;
    }
    std::string path = location;
    if (std::string_view(path).substr(0, kFileScheme.size()) == kFileScheme) {
        path.erase(0, kFileScheme.size());
    } else if (path.find("://") != std::string::npos) {
        request->Finish(nullptr,
                        "cannot fetch \"" + location + "\": this build reads bundles only from files");
        return request;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened sets the fail bit without the end bit and is caught here. An
    // empty file goes on to the checksum.
    if (!in && !in.eof()) {
        request->Finish(nullptr, "cannot read \"" + location + "\"");
        return request;
    }
    // The bytes compared are the ones loaded below; the file is not read again, so a change on
    // disk after this point has no effect.
    if (!BundleChecksum::Matches(bytes, expectedSha256)) {
        request->Finish(nullptr, "checksum mismatch for \"" + location + "\"");
        return request;
    }
    const base::Result<ContentBundle*> bundle = ContentBundle::LoadFromMemory(std::move(bytes), location);
    request->Finish(bundle.ValueOr(nullptr), bundle.Message());
    return request;
}

}  // namespace engine
