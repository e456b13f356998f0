// AssetLoader: creates the assets described in a pack's asset files, through the factories of
// the registered asset types. Assets may refer to each other by name in any order. The pack
// files that assets name (content_files.h) are checked and listed. All or nothing: with any
// error no asset of the pack is added to the store.
#pragma once
#include <vector>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"

namespace tabby {

class AssetLoader {
public:
    explicit AssetLoader(ContentPack& pack) : pack_(pack) {}
    // `files` receives every pack file the assets name, normalised; `made` (when given) where
    // each asset came from.
    bool Load(ContentReport& report, std::vector<ContentPack::FileUse>& files,
              std::vector<LoadedAsset>* made = nullptr);

private:
    ContentPack& pack_;
};

}  // namespace tabby
