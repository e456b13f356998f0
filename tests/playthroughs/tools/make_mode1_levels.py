"""Writes mode1_levels.play: every level of mode 1 played to completion by walking.
usage: python3 tools/make_mode1_levels.py > mode1_levels.play   (speed: mode 1 runs at 1.8 x 2.5 m/s)"""
import os, sys; sys.path.insert(0, os.path.dirname(__file__)); from walk import walk; from level_steps import head, rows, done
L={}
L[1]=(head(1,1,"Break the boxes in the yard!"), rows("0/3"), walk((0,-18,0),[(0,-13.8),(0.6,-12.5),(0,-9)]), rows("3/3"))
L[2]=(head(1,2,"Knock over the bottles and smash the melons"), rows("0/3","0/2"), walk((0,-18,0),[(-4,-15),(-5,-14),(-3,-14),(3,-13),(4.5,-13.2),(4.5,-12)]), rows("3/3","2/2"))
L[3]=(head(1,3,"Scratch the sofa and the carpet, hit the cushions"), rows("0/1","0/2","0/1"), walk((-5,-1,180),[(-5,-4),(-6.2,-5.65),(-6.7,-5.65),(-7.5,-5.65),(-8.3,-5.65)]), rows("1/1","2/2","1/1"))
L[4]=(head(1,4,"Break the vases and the lamps of the house"), rows("0/2","0/2"), walk((-3,-6,0),[(-5.3,-6.6),(-6,-3.2),(-8.4,-2.2),(-5.5,-1.6),(-5.5,0.8),(-1.5,1),(-1.5,3),(-5.0,6.6),(-1.5,3),(1.5,3),(8.2,5.4),(8.2,6.7)]), rows("2/2","2/2"))
L[5]=(head(1,5,"Break the plates and cups before the time runs out!"), rows("0/2","0/2"), walk((4,-6,0),[(4,-4),(6.3,-4.2),(6.3,-2.0),(4,-2.0),(8.0,-1.5)]), rows("2/2","2/2"))
L[6]=(head(1,6,"Collect the coins, but mind the hurdles!"), rows("0/5"), walk((0,-18,0),[(1.5,-17),(1.5,-16),(1.5,-14.45),(-1.5,-14.45),(-1.5,-12.95),(1.5,-12.95),(1.5,-11.45),(-1.5,-11.45),(-1.5,-9.95),(1.5,-9.95)]), rows("5/5"))
L[7]=(head(1,7,"Roll the barrels and topple the statues"), rows("0/3","0/2"), walk((0,-18,0),[(-12,-18),(-13,-16),(-11,-14),(12,-12),(14,-10)]), rows("3/3","2/2"))
L[8]=(head(1,8,"Pop the balloons, catch the mouse and tip the dustbins"), rows("0/4","0/1","0/2"), walk((0,-18,0),[(-6,-17),(-6,-18.4),(-2,-17),(-2,-18.4),(2,-17),(2,-18.4),(6,-17),(6,-18.4),(4,-16),(-3,-11.8),(1,-9),(1,-6),(2,0.3),(7.7,-0.5)]), rows("4/4","1/1","2/2"))
print("""# Every level of mode 1 played to completion the way a player does: OK on the objective,
# then the stick walks the cat into the level's task objects (house objects for levels 3-5),
# the task rows fill up, the complete dialog shows and the next level opens. Level 5 is won
# inside its 60 s countdown. Made by tools/make_mode1_levels.py (walks from tools/walk.py).""")
for k in sorted(L):
    print(f"\n# ---- level {k} ----"); print("\n".join(L[k])); print(done(1,k))
