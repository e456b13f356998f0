"""Plans the cat's walk through waypoints as playthrough stick steps.

The follow camera rides on the cat and the stick is read relative to it, so a sideways stick
turns the cat (at most turnSpeed/60 degrees a frame) and a forward stick walks straight on.
Each leg turns nearly in place with a short stick (turning speed does not depend on the stick's
length, walking speed does), then walks straight for the frames the distance takes at 60 fps.
Walls and furniture are not known here: pick waypoints that go around them.
"""
import math
def leg(state, tx, tz, speed=4.5, turn=720):
    x, z, h = state; step = turn/60; v = speed/60; out=[f"# walk to ({tx:g}, {tz:g})"]
    while True:
        want = math.degrees(math.atan2(tx-x, tz-z)); d = (want-h+180)%360-180
        if abs(d) < 1.0: break
        a = max(-90.0, min(90.0, d)); t = max(-step, min(step, a))
        md = math.radians(h+a); x += math.sin(md)*v*0.05; z += math.cos(md)*v*0.05; h += t
        out.append(f"stick {0.05*math.sin(math.radians(a)):.4f} {0.05*math.cos(math.radians(a)):.4f}"); out.append("frames 1")
    n = max(1, round(math.hypot(tx-x, tz-z)/v)); md = math.radians(h)
    x += math.sin(md)*v*n; z += math.cos(md)*v*n
    out += ["stick 0 1", f"frames {n}"]
    # merge repeats
    m=[out[0]]; i=1
    while i < len(out):
        if out[i].startswith("stick") and len(m)>=2 and m[-2]==out[i]:
            m[-1]=f"frames {int(m[-1].split()[1])+int(out[i+1].split()[1])}"; i+=2
        else: m.append(out[i]); i+=1
    return (x,z,h), m
def walk(start, legs, speed=4.5, turn=720):
    s=start; lines=[]
    for l in legs:
        tx,tz=l[0],l[1]
        s, m = leg(s, tx, tz, speed, turn); lines += m
        for c in l[2:]: lines.append(c)
    lines.append("stick off")
    return "\n".join(lines)
