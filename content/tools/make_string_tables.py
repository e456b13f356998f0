#!/usr/bin/env python3
"""Writes the string tables (content/strings/<code>.json, one per language) from the texts_*.py
modules beside this file, and turns the labels of the scenes and prefabs they name into text ids:
a Text whose "text" is an English text of a module's TEXTS gets that text's id instead.

    python3 content/tools/make_string_tables.py

Each module holds TEXTS = {id: (English, Japanese, Indonesian, Filipino)} and FILES, the scene
and prefab files (relative to content/) whose labels it covers."""
import glob
import importlib.util
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
LANGUAGES = [("en", "English"), ("ja", "日本語"), ("id", "Bahasa Indonesia"), ("fil", "Filipino")]


def modules():
    for path in sorted(glob.glob(os.path.join(HERE, "texts_*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        yield mod


def main():
    texts = {}
    for mod in modules():
        for tid, values in mod.TEXTS.items():
            if len(values) != len(LANGUAGES):
                raise SystemExit(f"{mod.__name__}: {tid} needs {len(LANGUAGES)} texts")
            if tid in texts and texts[tid] != values:
                raise SystemExit(f"{mod.__name__}: {tid} is defined twice with different texts")
            texts[tid] = values
        english = {}
        for tid, values in mod.TEXTS.items():
            english.setdefault(values[0], tid)
        for rel in getattr(mod, "FILES", []):
            path = os.path.join(CONTENT, rel)
            with open(path, encoding="utf-8") as f:
                src = f.read()

            def to_id(m):
                text = json.loads('"' + m.group(2) + '"')
                tid = english.get(text)
                return m.group(1) + ('"textId": ' + json.dumps(tid, ensure_ascii=False) if tid else m.group(0)[len(m.group(1)):])

            out = re.sub(r'("type": "Text", "fields": \{)"text": "((?:[^"\\]|\\.)*)"', to_id, src)
            if out != src:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(out)
    os.makedirs(os.path.join(CONTENT, "strings"), exist_ok=True)
    for i, (code, name) in enumerate(LANGUAGES):
        table = {"code": code, "name": name, "texts": {tid: texts[tid][i] for tid in sorted(texts)}}
        with open(os.path.join(CONTENT, "strings", code + ".json"), "w", encoding="utf-8") as f:
            f.write("// The game's texts in " + LANGUAGES[i][1] + ", made by content/tools/make_string_tables.py\n")
            f.write("// from content/tools/texts_*.py (edit those, then run it).\n")
            json.dump(table, f, ensure_ascii=False, indent=1, sort_keys=False)
            f.write("\n")


if __name__ == "__main__":
    main()
