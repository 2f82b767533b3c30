#pragma once

#include "save/PrefsSaveLoader.h"

// A storage back-end for trying out save failures: it stores every text in the preferences store as
// the usual back-end does, yet reports every write as failed.
class TestAlwaysFailSaveLoader : public PrefsSaveLoader {
public:
    void Save(const std::string& key, const std::string& data,
              std::function<void(SaveLoadResultType)> onDoneCallback) override;
};
