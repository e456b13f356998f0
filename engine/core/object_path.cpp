/*
 * Parses object paths and walks the object tree along them. ResolveObjectPath checks the whole
 * path's shape, picks a root by the first step, and hands the rest to FindBelow, which goes down
 * one FindChild at a time. A failed lookup returns null and leaves its reason in err. Steps are
 * views into the caller's path, so that text must outlive them.
 */
#include "engine/core/object_path.h"

#include <charconv>

#include "engine/core/game_object.h"

namespace tabby {

namespace {

// A whole number written with digits only (no sign, no spaces).
bool ParseIndex(std::string_view digits, int& out) {
    // from_chars would accept a leading minus, so the first character must be a digit. A number
    // too large for int, or one with text after it, also gives false.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

// Splits "first/rest" at the first '/'; `rest` is empty when there is none.
void SplitFirst(std::string_view path, std::string_view& first, std::string_view& rest) {
    size_t slash = path.find('/');
    first = path.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

PathStep ParsePathStep(std::string_view text) {
    PathStep step{text, -1};
    int n = 0;
    if (text.size() > 1 && text[0] == '#' && ParseIndex(text.substr(1), n)) step.index = n;
    return step;
}

bool SplitIndexSuffix(std::string_view text, std::string_view& name, int& index) {
    // "Text#1" gives "Text" and 1. The split is at the first '#', so "Text#" and "A#1#2" both
    // fail, with index left at -1.
    size_t hash = text.find('#');
    name = text.substr(0, hash);
    index = -1;
    if (hash == std::string_view::npos) return true;
    PathStep step = ParsePathStep(text.substr(hash));
    index = step.index;
    return step.isIndex();
}

bool CheckObjectPath(std::string_view path, std::string& err) {
    if (path.empty()) {
        err = "empty path";
        return false;
    }
    // For "a/" the second round starts at 2, the end of the text, finds no slash and so sees an
    // empty step.
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end == start) {
            err = "empty step in path " + Quoted(path);
            return false;
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

GameObject* FindChild(GameObject* go, const PathStep& step, std::string& err) {
    const auto& children = go->transform()->children();
    if (step.isIndex()) {
        if (size_t(step.index) < children.size()) return children[size_t(step.index)]->gameObject();
        err = Quoted(go->name()) + " has no child #" + std::to_string(step.index) + " (it has " +
              std::to_string(children.size()) + ")";
        return nullptr;
    }
    for (Transform* c : children)
        if (c->gameObject()->name() == step.text) return c->gameObject();
    err = Quoted(go->name()) + " has no child named " + Quoted(step.text);
    return nullptr;
}

GameObject* FindBelow(GameObject* go, std::string_view path, std::string& err) {
    if (!go || path.empty()) return go;
    if (!CheckObjectPath(path, err)) return nullptr;
    // The rest view is both input and output of SplitFirst, which is fine because its path
    // parameter is a copy. FindChild sets err when it returns null, and that ends the loop.
    std::string_view first, rest = path;
    while (go && !rest.empty()) {
        SplitFirst(rest, first, rest);
        go = FindChild(go, ParsePathStep(first), err);
    }
    return go;
}

GameObject* ResolveObjectPath(const PathRoots& from, std::string_view path, std::string& err) {
    if (!CheckObjectPath(path, err)) return nullptr;
    std::string_view firstText, rest;
    SplitFirst(path, firstText, rest);
    const PathStep first = ParsePathStep(firstText);
    // Null roots and those the filter rejects are skipped in both lookups and numbering.
    auto counts = [&](const GameObject* r) { return r && (!from.accept || from.accept(r)); };
    // The walk below one root, with the activity rule.
    auto below = [&](GameObject* root, std::string& e) -> GameObject* {
        // For a path of one step rest is empty, and FindBelow gives the root itself.
        GameObject* go = FindBelow(root, rest, e);
        if (go && from.activeOnly && !go->activeInHierarchy()) {
            e = Quoted(go->name()) + " is inactive";
            return nullptr;
        }
        return go;
    };

    if (first.isIndex()) {
        int k = 0;
        // The counter moves only for roots that count: with roots A, a rejected one and B, "#1" is
        // B.
        for (GameObject* r : from.roots)
            if (counts(r) && k++ == first.index) return below(r, err);
        err = "there is no root object #" + std::to_string(first.index);
        return nullptr;
    }
    // Index steps were handled above, so "#0" also reaches a prefab's root; from here the first
    // step is a name.
    if (!from.fixedRoot.empty()) {
        if (first.text != from.fixedRoot || from.roots.empty() || !counts(from.roots[0])) {
            err = "a path in a prefab starts with its root " + Quoted(from.fixedRoot) + ", not " + Quoted(first.text);
            return nullptr;
        }
        return below(from.roots[0], err);
    }
    // Several roots may share the name, so a failed walk goes on to the next one. Each walk writes
    // to its own e, which keeps the first failure for the message.
    bool named = false;
    std::string firstErr;  // what the first root of that name lacked
    for (GameObject* r : from.roots) {
        if (!counts(r) || r->name() != first.text) continue;
        std::string e;
        if (GameObject* go = below(r, e)) return go;
        if (!named) firstErr = std::move(e);
        named = true;
    }
    err = named ? std::move(firstErr) : "no root object named " + Quoted(first.text);
    return nullptr;
}

// Built from names alone, so where siblings share a name, resolving the result can lead to a
// different object.
std::string ObjectPathOf(const GameObject* go) {
    if (!go) return "";
    std::string path = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace tabby
