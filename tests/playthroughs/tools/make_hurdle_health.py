"""Writes hurdle_health.play: level 6 of mode 1 won by walking, running into two hurdles on the way.
usage: python3 tools/make_hurdle_health.py > hurdle_health.play   (speed: mode 1 runs at 1.8 x 2.5 m/s)"""
import os, sys; sys.path.insert(0, os.path.dirname(__file__)); from walk import walk; from level_steps import head, rows, done
# The health bar's fill is the 15th image of the gameplay scene in scene order.
FILL = "Image#14.fillAmount"
def health(h): return f"frames 10\nexpect Health_Handler.Health {h}\nexpect {FILL} {h/100:g}"
# The cat (radius 0.3 m) runs head-on into hurdle 1 (south face at z -15.35) and later into
# hurdle 2 (south face -13.85), pushing on for a moment against each; the rest is the coin walk
# of the hurdle-free plan.
push = ("stick 0 1", "frames 20")
legs = [(0,-15.66,*push,"expect Health_Handler.Health 93",f"expect {FILL} 0.93"),
        (1.5,-16),(1.5,-14.45),(-1.5,-14.45),
        (-0.3,-14.45),(-0.3,-14.16,*push,"expect Health_Handler.Health 86",f"expect {FILL} 0.86"),(-1.5,-14.3),
        (-1.5,-12.95),(1.5,-12.95),(1.5,-11.45),(-1.5,-11.45),(-1.5,-9.95),(1.5,-9.95)]
print("""# Level 6 of mode 1: coins between hurdles. The health bar shows full at the start; each run
# into a hurdle costs 7 health ("Health" on Health_Handler) and the bar's fill drops with it.
# The walk runs into hurdle 1 and hurdle 2 once each, then collects the rest of the coins and wins
# with 86 health left. Made by tools/make_hurdle_health.py (walks from tools/walk.py).
scene 0
wait 4.5
ads close""")
print(head(1,6,"Collect the coins, but mind the hurdles!"))
print('expect "Game Canvas/Health Bar" active'); print(rows("0/5")); print(health(100))
s=(0,-18,0)
w=walk(s,legs)
print(w)
print(rows("5/5")); print(health(86)); print(done(1,6))
