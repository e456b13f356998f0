/*
 * Holds the registered file fields in one list and picks out, for an asset type, those registered
 * for it or one of its bases.
 */
#include "engine/content/content_files.h"

#include <deque>

namespace tabby {

namespace {
std::deque<ContentFileField>& fields() {
    static std::deque<ContentFileField> f;  // a deque: pointers to entries stay valid
    return f;
}
}  // namespace

void RegisterContentFile(ContentFileField f) { fields().push_back(std::move(f)); }

std::vector<const ContentFileField*> ContentFileFieldsOf(const TypeInfo* t) {
    std::vector<const ContentFileField*> out;
    for (const ContentFileField& f : fields()) {
        // A field whose type is unknown is skipped, and a null t matches nothing.
        const TypeInfo* base = FindType(f.typeName);
        if (base && t && t->IsA(base)) out.push_back(&f);
    }
    return out;
}

}  // namespace tabby
