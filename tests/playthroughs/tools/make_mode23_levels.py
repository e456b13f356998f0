"""Writes mode23_levels.play: levels of modes 2 and 3 played to completion by walking.
usage: python3 tools/make_mode23_levels.py > mode23_levels.play
(speed: mode 2 walks at 2.5 m/s, mode 3 at 1.8 x 2.5 m/s)"""
import os, sys; sys.path.insert(0, os.path.dirname(__file__)); from walk import walk; from level_steps import head, rows
M2, M3 = 2.5, 4.5
# A won level records its progress on mode 1's keys whatever the mode played, so the mode's own
# unlock key stays as the level found it.
def done(mode, level): return f"""wait 2
expect "Complete Canvas/Level Complete" active
expect pref int unlockLevel_mode{mode} {level}"""
L={}
L[(2,1)]=(head(2,1,"Break the plant pots in the garden"), rows("0/3"), walk((0,-18,0),[(-5,-10.9),(-7,-10.9),(6,-10.9)], speed=M2), rows("3/3"))
L[(2,2)]=(head(2,2,"Hit the balls and crush the laptop"), rows("0/3","0/1"), walk((5,3.5,0),[(4.1,4.8),(4.1,6.4),(3,6),(2,3),(7,4)], speed=M2), rows("3/3","1/1"))
L[(2,3)]=(head(2,3,"Mess up the food and hit the crates in 90 seconds"), rows("0/1","0/3"), walk((4,-6.8,0),[(2,-6),(6,-5),(7.8,-6.5),(6,-1)], speed=M2), rows("1/1","3/3"))
L[(3,1)]=(head(3,1,"Break the boxes in the kitchen"), rows("0/4"), walk((2,-1,180),[(2,-6.5),(7,-6.5)], speed=M3), rows("4/4"))
L[(3,2)]=(head(3,2,"Collect every coin in the house"), rows("0/6"), walk((-9,-2,90),[(7.5,-2)], speed=M3), rows("6/6"))
L[(3,5)]=(head(3,5,"Crush the laptop in the study"), rows("0/1"), walk((5,4,0),[(4.1,4.8),(4.1,6.4)], speed=M3), rows("1/1"))
print("""# Levels of modes 2 and 3 played to completion the way a player does: the stored keys open
# the level, OK on the objective, then the stick walks the cat into the level's task objects
# (house objects where the level has none of its own, such as the study's laptop), the task rows
# fill up and the complete dialog shows. Progress is recorded on mode 1's keys, so the mode's own
# unlock stays. Mode 2 level 3 is won inside its 90 s countdown. Made by
# tools/make_mode23_levels.py (walks from tools/walk.py).""")


for k in sorted(L):
    print(f"\n# ---- mode {k[0]} level {k[1]} ----"); print("\n".join(L[k])); print(done(*k))
