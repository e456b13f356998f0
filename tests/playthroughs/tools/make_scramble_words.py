"""Writes scramble_words.play: the word scramble opened by the objective dialog's Bonus button and
its first word list solved by pressing tiles, as a player swaps them.
usage: python3 tools/make_scramble_words.py > scramble_words.play

A tile is pressed as the child of the row it is: the row draws the two tiles of each swap on top
(last among its children), so the child that shows a place's letter moves; this script keeps
the row's drawing order as the game does."""

# The pack's first list: (word, mixed-up form as authored).
WORDS = [("CAT", "TCA"), ("DOG", "GDO"), ("FISH", "SHIF"), ("HORSE", "SROHE"), ("RABBIT", "BIRTAB")]
ROW = '"Word Scramble/Canvas/Row/#%d"'


def swaps(row, word):
    """The swaps (place pairs) that turn `row` into `word`, leftmost place first."""
    row = list(row)
    out = []
    for i, letter in enumerate(word):
        if row[i] == letter:
            continue
        j = next(j for j in range(i + 1, len(row)) if row[j] == letter and row[j] != word[j])
        row[i], row[j] = row[j], row[i]
        out.append((i, j))
    return out


print("""# The word scramble from the objective dialog's Bonus button, played as a player does: the
# first word list (the launcher's "WordsScramble" 0) solved by pressing two tiles at a time.
# A tile pressed twice is unselected and nothing moves; each solved word but the last pays 100
# coins; the last shows the completed dialog a second later and nearly freezes the game a
# second after that, with the end-of-level banner. Continue restarts the level. Made by
# tools/make_scramble_words.py.
scene 0
wait 4.5
ads close
pref int mode 1
pref int miniGame 1
pref int total_coins 0
scene 1
wait 2.2
mark
press "Overlay/Objective Dialog/Box/Bonus"
frames 3
expect "Word Scramble" active
expect event "MiniGame_2_Clicked0"
expect pref int WordsScramble 0
expect pref int scramble_count 1
# What lies behind is hidden while the scramble is open.
expect "Overlay/Objective Dialog" inactive
expect "Camera Rig" inactive
expect "Game Canvas" inactive
wait 1
expect text "Word Scramble/Canvas/Row/#0/Letter" "T"
expect text "Word Scramble/Canvas/Row/#2/Letter" "A"
# A tile pressed twice: selected, then unselected, and the row stays as it was.
press %s
frames 1
expect CharObject.isSelected true
press %s
frames 1
expect CharObject.isSelected false
expect WordScramble.firstSelected none
wait 1
expect WordScramble.currentWord 0""" % (ROW % 0, ROW % 0))

for n, (word, form) in enumerate(WORDS):
    order = list(range(len(form)))  # the row's children, by the place each tile started on
    places = list(range(len(form)))  # places[k]: the tile now at place k
    print("# ---- word %d: %s from %s ----" % (n + 1, word, form))
    for a, b in swaps(form, word):
        for k in (a, b):
            print("press " + ROW % order.index(places[k]))
            print("frames 1")
        places[a], places[b] = places[b], places[a]
        for k in (a, b):
            order.remove(places[k])
            order.append(places[k])
        print("wait 1")
    if n + 1 < len(WORDS):
        print("expect WordScramble.currentWord %d" % (n + 1))
        print("expect pref int total_coins %d" % (100 * (n + 1)))
        print("wait 1")

print("""expect pref int total_coins 400
expect event "MiniGame_2_Complete"
expect "Word Scramble/Canvas/Completed" inactive
wait 1
expect "Word Scramble/Canvas/Completed" active
expect timescale 1
wait 1
expect timescale 0.001
expect ad largebanner shown
expect clear banner
expect pref int ChartBoastPart 1
press "Word Scramble/Canvas/Completed/Box/Continue"
frames 3
expect scene 1
expect timescale 1
wait 2.2
expect "Word Scramble" inactive
expect "Overlay/Objective Dialog" active""")
