#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/ContentBundle.h"
#include "engine/Ref.h"

namespace engine {

// An asynchronous bundle open: from a file, or fetched from a location and checked against its checksum.
// Done with a loaded bundle, or with no bundle and an error text.
class ContentBundleRequest : public AsyncOperation {
public:
    static std::shared_ptr<ContentBundleRequest> FromFile(const std::string& path);
    // `location` is a path or a "file://" URL (this build fetches nothing over a network). A bundle is
    // loaded only when its bytes match `expectedSha256` (see BundleChecksum); without a checksum the
    // request fails, because unchecked fetched content is never loaded.
    static std::shared_ptr<ContentBundleRequest> Download(const std::string& location,
                                                          const std::string& expectedSha256);

    ContentBundle* Bundle() const { return bundle_.Get(); }
    const std::string& Error() const { return error_; }

private:
    void Finish(ContentBundle* bundle, std::string error);

    Ref<ContentBundle> bundle_;
    std::string error_;
};

}  // namespace engine
