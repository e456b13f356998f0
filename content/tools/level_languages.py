"""The `languages` record (`lan`) of a level definition, filled from the string tables' sources
(texts_*.py), so the record carries the same four texts the player is shown."""
from make_string_tables import modules


def _texts():
    texts = {}
    for mod in modules():
        for values in mod.TEXTS.values():
            texts.setdefault(values[0], values)
    return texts


def _four(english, texts):
    if english not in texts:
        raise SystemExit(f"no texts_*.py module carries the level text {english!r}: add it with its translations")
    return texts[english]


def languages(objective, secondary=()):
    """The record for a level whose main objective is `objective` (English) and whose secondary
    objectives are `secondary`."""
    texts = _texts()
    main = _four(objective, texts)
    sec = [_four(s, texts) for s in secondary]
    record = {}
    for i, lang in enumerate(["english", "jap", "ind", "fil"]):
        record[lang + "_obj"] = main[i]
        record[lang + "_sec"] = [s[i] for s in sec]
    return record
