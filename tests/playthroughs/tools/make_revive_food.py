"""Writes revive_food.play: level 6 of mode 1, health run out on a hurdle, the revive offer, the
food bowls of a hungry cat, and the level failing when health runs out a second time.
usage: python3 tools/make_revive_food.py > revive_food.play   (walks from tools/walk.py)"""
import os, sys; sys.path.insert(0, os.path.dirname(__file__)); from walk import walk; from level_steps import head
# The cat (radius 0.3 m) runs head-on into hurdle 1 (south face at z -15.35) and pushes on.
push = ("stick 0 1", "frames 20")
to_hurdle = walk((0, -18, 0), [(0, -15.66, *push)])
# From the hurdle to the left bowl (-3, -17.5), then back to the hurdle's south face.
to_bowl = walk((0, -15.66, 0), [(-3, -17.5)])
back = walk((-3, -17.5, 238), [(0, -16.2), (0, -15.66, *push)])
print("""# Level 6 of mode 1 when health runs out. The first time the revive panel opens over the frozen
# game; a watched video gives 50 health back. Hungry at 40 or less, the cat sees the hint and the
# food bowls; walking into a bowl eats it (10 health, 5 s later). The second time health runs
# out the level fails. Then the same again with "Not now". Made by tools/make_revive_food.py.
scene 0
wait 4.5
ads close""")
print(head(1, 6, "Collect the coins, but mind the hurdles!"))
print("""expect "Game Canvas/Food Thought" inactive
expect "Modes/Mode 1/Level 6/Foods" inactive
# ---- health runs out on the first hurdle: the revive offer ----
set Health_Handler.Health 5""")
print(to_hurdle)
print("""expect Health_Handler.Health -2
expect "Overlay/Revive Panel" inactive
wait 2.1
expect "Overlay/Revive Panel" active
expect "Overlay/Level Fail" inactive
expect timescale 0.00001
# Back does not pause over the offer.
key Back
frames 2
expect "Overlay/Pause Dialog" inactive
# The video: shown once loaded, paid when watched to the end.
press "Overlay/Revive Panel/Box/Revive"
frames 5
expect ad rewarded shown
ads reward
ads close
frames 3
expect "Overlay/Revive Panel" inactive
expect timescale 1
expect Health_Handler.Health 48
# ---- hungry: the hint and the bowls show; a bowl heals 10 ----
set Health_Handler.Health 30
frames 2
expect "Game Canvas/Food Thought" active
expect "Modes/Mode 1/Level 6/Foods" active""")
print(to_bowl)
print("""frames 2
expect "Modes/Mode 1/Level 6/Foods/Bowl 1" inactive
expect "Modes/Mode 1/Level 6/Foods/Bowl 2" active
wait 5.1
expect Health_Handler.Health 40
# ---- the second time health runs out, the level fails ----
set Health_Handler.Health 3""")
print(back)
print("""wait 2.1
expect "Overlay/Revive Panel" inactive
expect "Overlay/Level Fail" active
expect event "Level_Failed_6" 1

# ---- "Not now" on the offer fails the level and lets the game run again ----
scene 1
wait 2.2
press "Overlay/Objective Dialog/Box/OK"
wait 3
set Health_Handler.Health 5""")
print(to_hurdle)
print("""wait 2.1
expect "Overlay/Revive Panel" active
press "Overlay/Revive Panel/Box/Not Now"
frames 2
expect "Overlay/Revive Panel" inactive
expect "Overlay/Level Fail" active
expect timescale 1""")
