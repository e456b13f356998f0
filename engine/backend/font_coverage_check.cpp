// The content check of the interface font: every text the pack's components hold (labels,
// objective texts, button arguments, ...) is well-formed UTF-8 and made of characters the font
// can draw. A text's field is named with the first character the font lacks, once per field.
// It reads the font file, so it is a check of files (tabby --check-content runs it).
#include <string>

#include "engine/backend/font_face.h"
#include "engine/content/content_checks.h"
#include "engine/core/localization.h"
#include "engine/core/utf8.h"

namespace tabby {

namespace {

// The first problem of one text, or empty.
std::string TextProblem(const std::string& text, const FontFace& face) {
    if (!IsValidUtf8(text)) return "is not UTF-8";
    const FontFace* fallback = FontFace::Fallback();
    for (unsigned cp : DecodeUtf8(text)) {
        if (cp == '\n' || cp == '\t') continue;
        if (!face.HasGlyph(cp) && !(fallback && fallback->HasGlyph(cp)))
            return "has '" + EncodeUtf8(cp) + "' (" + CodePointLabel(cp) + "), which the interface fonts cannot draw";
    }
    return {};
}

// Every text inside a field's value (lists and records included); the first problem wins.
std::string FirstProblem(const Json& value, const FontFace& face) {
    if (value.is_string()) return TextProblem(value.get_ref<const std::string&>(), face);
    if (value.is_array() || value.is_object())
        for (const auto& item : value) {
            std::string p = FirstProblem(item, face);
            if (!p.empty()) return p;
        }
    return {};
}

const ContentCheckRegistration fontCoverage(
    "Component",
    [](const Component& c, ContentCheckContext& ctx) {
        const FontFace* face = FontFace::Default();
        if (!face) {  // said on the labels, not on every component
            if (c.GetType()->name == "Text")
                ctx.Error(std::string("the interface font ") + kDefaultFontPath +
                          " cannot be read, so no text is drawn");
            return;
        }
        c.GetType()->ForEachField([&](const FieldInfo& f) {
            const std::string problem = FirstProblem(f.ops->toJson(f.at(const_cast<Component*>(&c))), *face);
            if (!problem.empty()) ctx.Error(f.name + " " + problem);
        });
    },
    ContentCheckKind::Files);

// Every text of every string table, in every language, once per pack check.
const PackCheckRegistration stringTableCoverage(
    "Text", [](const Component&) { return Json(); },
    [](const std::vector<PackNote>&, ContentReport& report) {
        const FontFace* face = FontFace::Default();
        if (!face) return;
        for (const StringTable& t : Localization::tables())
            for (const auto& [id, text] : t.texts) {
                const std::string problem = TextProblem(text, *face);
                if (!problem.empty()) report.Add("strings (" + t.code + ")", id, problem);
            }
    });

}  // namespace

}  // namespace tabby
