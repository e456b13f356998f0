// The content check of labels that name a text id: the id is in the string tables.
#include "engine/content/content_checks.h"
#include "engine/core/localization.h"
#include "engine/ui/text.h"

namespace tabby {

namespace {
const ContentCheckRegistration textIdKnown("Text", [](const Component& c, ContentCheckContext& ctx) {
    const auto& t = static_cast<const Text&>(c);
    if (!t.textId.empty() && !Localization::tables().empty() && !Localization::Find(t.textId))
        ctx.Error("textId '" + t.textId + "' is in no string table");
});
}  // namespace

}  // namespace tabby
