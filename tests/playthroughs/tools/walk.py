"""Walks the cat through waypoints as playthrough steps: one `walk X Z` step per waypoint, which
steers the stick towards the point as the camera shows it (as a player aims at what they see),
so the walk holds whichever way the camera turns. Extra steps given with a waypoint follow it.
Walls and furniture are not known here: pick waypoints that go around them.
"""
def walk(start, legs, speed=4.5, turn=720):
    """`start` (x, z, heading) and the speeds are kept for the callers; the walk steps need
    only the waypoints."""
    lines = []
    for l in legs:
        lines.append(f"# walk to ({l[0]:g}, {l[1]:g})")
        lines.append(f"walk {l[0]:g} {l[1]:g}")
        lines += list(l[2:])
    lines.append("stick off")  # the extra steps may have held the stick
    return "\n".join(lines)
