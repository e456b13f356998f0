// AssetLoader: creates the assets described in a pack's asset files, through the factories of
// the registered asset types. Assets may refer to each other by name in any order. All or
// nothing: with any error no asset of the pack is added to the store.
#pragma once
#include "engine/content/content_report.h"

namespace tabby {

class ContentPack;

class AssetLoader {
public:
    explicit AssetLoader(ContentPack& pack) : pack_(pack) {}
    bool Load(ContentReport& report);

private:
    ContentPack& pack_;
};

}  // namespace tabby
