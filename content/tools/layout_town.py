#!/usr/bin/env python3
"""Lays out the town around the family's house: content/scenes/town.json (scene 3), and the
town's small textures (paw prints, pond ripples, the bakery's sign sheet).

The house plot (scene 2) fills x -22..22, z -24..16. Main Street runs east-west in front of
it (centre z -31) and closes a loop of roads with the West Road (x -40), the South Road
(z -71) and the East Road (x 40); the Park Road (x 0) splits the loop's inside into the shops
and school (west) and the park (east). The neighbour's fenced garden lies east of the plot.
Cars ride two looped lanes; townspeople stand on the spots of a crowd spawner and walk loops.
Layers: 8 the cat, 9 townspeople, 10 traffic, 11 tree crowns; the navigation mesh leaves them
out; the camera's pull-in rays leave out only the cat.

The files are committed; run this again after changing the layout:
    python3 content/tools/layout_town.py
"""
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(HERE)
TOWN = "models/town.glb"
CARS = "models/cars.glb"

# Layers of the town's moving things (the cat is on 8).
PEOPLE, TRAFFIC = 9, 10
# Layer 11 holds what only the camera meets: tree crowns, so that it never ends inside the leaves.
# They float above the cat and the townspeople and are left out of the navigation mesh.
CAMERA_STOPS = 11
NAV_MASK = -1 & ~((1 << 8) | (1 << PEOPLE) | (1 << TRAFFIC) | (1 << CAMERA_STOPS))


def r3(v):
    return [round(float(c), 3) for c in v]


def obj(name, pos=(0, 0, 0), rot=None, components=None, children=None, **extra):
    o = {"name": name, "position": r3(pos)}
    if rot is not None:
        o["rotation"] = r3(rot if isinstance(rot, (list, tuple)) else (0, rot, 0))
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def model(file, node):
    return {"type": "ModelRenderer", "fields": {"model": file, "node": node}}


def box(center, size, trigger=False):
    f = {"center": r3(center), "size": r3(size)}
    if trigger:
        f["isTrigger"] = True
    return {"type": "BoxCollider", "fields": f}


def block(name, pos, scale, material):
    """A solid box of the pack's block prefab (a 1 m cube scaled, with its collider)."""
    return {"prefab": "prefabs/props/block.json", "name": name, "position": r3(pos), "scale": r3(scale),
            "overrides": [{"path": "", "set": {"MeshRenderer": {"materials": [material]}}}]}


def piece(name, node, pos, rot=0, collider=None):
    comps = [model(TOWN, node)]
    if collider:
        comps.append(box(*collider))
    return obj(name, pos, rot, comps)


# The leafy part of each tree model (trunk 2 m, crown 2.4 m across; the pine's tiers from 1.1 m).
CROWN_BOX = {"tree_round": ((0, 3.1, 0), (2.4, 2.2, 2.4)), "tree_pine": ((0, 2.6, 0), (2.4, 2.8, 2.4))}


def tree(name, node, pos):
    t = piece(name, node, pos, 0, ((0, 1, 0), (0.5, 2, 0.5)))
    t["children"] = [obj("Crown", components=[box(*CROWN_BOX[node])], layer=CAMERA_STOPS)]
    return t


# ---- Streets ------------------------------------------------------------------------------
def streets():
    roads, walks = [], []
    crossings = [(-40, -31), (0, -31), (40, -31), (-40, -71), (0, -71), (40, -71)]
    for x, z in crossings:
        roads.append(piece(f"Crossing {x} {z}", "road_crossing", (x, -0.005, z)))
    for x in (-30, -20, -10, 10, 20, 30):
        roads.append(piece(f"Main Street {x}", "road_straight", (x, -0.005, -31), 90))
        roads.append(piece(f"South Road {x}", "road_straight", (x, -0.005, -71), 90))
    for z in (-41, -51, -61):
        roads.append(piece(f"West Road {z}", "road_straight", (-40, -0.005, z)))
        roads.append(piece(f"East Road {z}", "road_straight", (40, -0.005, z)))
        roads.append(piece(f"Park Road {z}", "road_straight", (0, -0.005, z)))
    # Sidewalks, the kerb towards the road; their tops lie flush with the ground.
    for x in range(-35, 36, 10):
        walks.append(piece(f"North walk {x}", "sidewalk", (x, -0.1, -25), 180))
    for x in (-30, -20, -10, 10, 20, 30):
        walks.append(piece(f"South walk {x}", "sidewalk", (x, -0.1, -37)))
    for z in (-41, -51, -61):
        walks.append(piece(f"Park Road west walk {z}", "sidewalk", (-6, -0.1, z), 90))
        walks.append(piece(f"Park Road east walk {z}", "sidewalk", (6, -0.1, z), -90))
    return obj("Roads", children=roads), obj("Sidewalks", children=walks)


# ---- Buildings ------------------------------------------------------------------------------
def house(name, node, pos, rot, w, d, floors):
    h = 3.0 * floors
    return piece(name, node, pos, rot, ((0, h / 2, 0), (w, h, d)))


def buildings():
    b = [
        house("Corner house", "town_house_1", (-33, 0, -16), 180, 7, 6, 2),
        house("Hill house", "town_house_3", (-33, 0, -4), 90, 8, 6, 1),
        piece("Bakery", "shop_bakery", (-26, 0, -42), 0, ((0, 2, 0), (8, 4, 6))),
        piece("Grocery", "shop_grocery", (-14, 0, -42), 0, ((0, 2, 0), (8, 4, 6))),
        piece("School", "school", (-20, 0, -58), 180, ((0, 3, 0), (16, 6, 8))),
        house("South house 1", "town_house_3", (-20, 0, -81), 0, 8, 6, 1),
        house("South house 2", "town_house_1", (0, 0, -81), 0, 7, 6, 2),
        house("South house 3", "town_house_2", (20, 0, -81), 0, 6, 7, 2),
    ]
    return obj("Buildings", children=b)


# ---- The neighbour's garden -------------------------------------------------------------------
def neighbour_garden():
    g = [house("Neighbour's house", "town_house_2", (36, 0, 4.5), 180, 6, 7, 2)]
    # A board fence round the garden, the gate in the middle of its street side.
    g.append(block("Fence west", (25, 0.45, -7), (0.1, 0.9, 30), "wood_light"))
    g.append(block("Fence east", (47, 0.45, -7), (0.1, 0.9, 30), "wood_light"))
    g.append(block("Fence north", (36, 0.45, 8), (22, 0.9, 0.1), "wood_light"))
    g.append(block("Fence south west", (29.5, 0.45, -22), (9, 0.9, 0.1), "wood_light"))
    g.append(block("Fence south east", (42.5, 0.45, -22), (9, 0.9, 0.1), "wood_light"))
    g.append(block("Gate post west", (34, 0.7, -22), (0.3, 1.4, 0.3), "wood_dark"))
    g.append(block("Gate post east", (38, 0.7, -22), (0.3, 1.4, 0.3), "wood_dark"))
    g.append(block("Shed", (43, 1.2, -3), (3, 2.4, 2.2), "wood_light"))
    g.append(block("Pond rim", (30.5, 0.1, -9), (4.4, 0.2, 3.4), "path_stone"))
    for i, (x, z) in enumerate(((29, -16), (32, -16), (41, -16))):
        g.append(obj(f"Flower patch {i + 1}", (x, 0, z), components=[
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [1.6, 0.25, 1.0]}},
            {"type": "MeshRenderer", "fields": {"materials": ["flowers_pink"]}},
            box((0, 0.3, 0), (1.6, 0.6, 1.0), trigger=True),
            {"type": "DestroyPlantTrigger"}]))
    # The trees stand clear of the way down the east fence, where the cat runs for the gate.
    for i, (x, z) in enumerate(((28, 4), (26.5, -13), (28, -19))):
        g.append(tree(f"Garden tree {i + 1}", "tree_round", (x, 0, z)))
    return obj("Neighbour's garden", children=g)


# ---- The park -------------------------------------------------------------------------------
def park():
    p = [piece("Lawn and paths", "park", (18, 0, -51))]
    # Trunks, benches and the playground of the park model are solid.
    for i, (x, z) in enumerate(((7, 7), (-8, 1.5), (8, -1.5), (3, 8.5))):
        p.append(obj(f"Tree trunk {i + 1}", (18 + x, 0, -51 + z), components=[box((0, 1, 0), (0.5, 2, 0.5))]))
    p.append(obj("Swing frame", (12.5, 0, -56.5), components=[box((0, 1.3, 0), (2.6, 2.6, 1.4))]))
    p.append(obj("Slide", (12.5, 0, -45), 45, [box((0, 0.8, -1.2), (0.9, 1.6, 2.6))]))
    # The park's cat, going through its idle poses on the lawn.
    p.append(obj("Park cat", (22, 0, -47), 200, [
        model("models/cat.glb", "cat"),
        {"type": "Animator", "fields": {
            "parameters": [{"name": "IdleAnim", "type": 0}, {"name": "OnGround", "type": 2, "defaultBool": True},
                           {"name": "pick", "type": 3}],
            # Poses by idle variant: 0-1 idle, 2-3 happy, 4-6 the sitting pose.
            "states": ["Idle", "Happy", "Pose"],
            "transitions": [{"from": "", "to": "Pose", "parameter": "IdleAnim", "condition": 2, "threshold": 3.5},
                            {"from": "", "to": "Idle", "parameter": "IdleAnim", "condition": 3, "threshold": 1.5},
                            {"from": "Idle", "to": "Happy", "parameter": "IdleAnim", "condition": 2, "threshold": 1.5},
                            {"from": "Pose", "to": "Happy", "parameter": "IdleAnim", "condition": 3, "threshold": 3.5}],
            "motions": [{"state": "Idle", "clip": "idle"}, {"state": "Happy", "clip": "happy"},
                        {"state": "Pose", "clip": "pose", "loop": False}]}},
        {"type": "cat_animations", "fields": {"ran": 2}}]))
    return obj("Park", children=p)


# ---- Street furniture -----------------------------------------------------------------------
def furniture():
    f = []
    for x in (-30, -15, 15, 30):
        f.append(piece(f"Lamp north {x}", "street_lamp", (x, 0, -24.3), 180, ((0, 2, 0), (0.25, 4, 0.25))))
        f.append(piece(f"Lamp south {x}", "street_lamp", (x, 0, -37.7), 0, ((0, 2, 0), (0.25, 4, 0.25))))
    for x, z, rot in ((5.6, -25.6, 180), (-5.6, -36.4, 0)):
        f.append(piece(f"Traffic light {x}", "traffic_light", (x, 0, z), rot, ((0, 1.5, 0), (0.3, 3, 0.3))))
    for i, (x, z) in enumerate(((-36, -27), (-9, -40), (36, -35), (-28, -66), (33, -76))):
        f.append(tree(f"Tree {i + 1}", "tree_round" if i % 2 == 0 else "tree_pine", (x, 0, z)))
    f.append(piece("Bench by the bakery", "bench", (-30.5, 0, -38.2), 0, ((0, 0.35, 0), (1.6, 0.7, 0.6))))
    return obj("Street furniture", children=f)


# ---- Little things that move and react ------------------------------------------------------
def mesh(kind, size, material):
    kinds = {"box": 1, "sphere": 2, "capsule": 3, "cylinder": 4, "quad": 6}
    return [{"type": "MeshFilter", "fields": {"mesh": kinds[kind], "size": r3(size)}},
            {"type": "MeshRenderer", "fields": {"materials": [material]}}]


def sparkle(name, pos, active=True, extra=None):
    ps = {"type": "ParticleSystem", "fields": {"duration": 1, "looping": True, "emissionRate": 12, "startLifetime": 0.8,
                                               "startSpeed": 1.2, "startSize": 0.12, "startColor": [1, 0.9, 0.4, 1],
                                               "coneAngle": 60}}
    return obj(name, pos, components=[ps] + (extra or []), active=active)


def town_life():
    life = []
    # The cash machine beside the bakery: stepping up to it opens its screen (which pays out a
    # burst of coins and glows), puts away the spinning arrow over it, and later its sparkles.
    burst = obj("Coin burst", components=[
        {"type": "ParticleSystem", "fields": {"duration": 0.6, "looping": False, "emissionRate": 0, "burstCount": 30,
                                              "startLifetime": 1.2, "startSpeed": 3, "startSize": 0.12,
                                              "startColor": [1, 0.85, 0.2, 1], "gravity": 6}},
        {"type": "DisableParticle"}])
    atm = obj("Cash machine", (-20, 0, -40.6), components=mesh("box", (0.9, 1.6, 0.6), "atm_blue") + [
        box((0, 0.8, 0), (0.9, 1.6, 0.6))], children=[
        obj("Screen", (0, 1.25, 0.31), active=False, components=mesh("box", (0.6, 0.4, 0.02), "paw_lit") + [
            {"type": "ObjectSpawner1", "fields": {"objectToSpawn": "Town life/Cash machine/Templates/Coin burst"}}], children=[
            obj("Glow", (0, 0, 0.02), components=mesh("box", (0.5, 0.5, 0.01), "balloon_yellow") + [{"type": "rotate_glow"}])]),
        obj("Arrow", (0, 2.4, 0), components=mesh("box", (0.15, 0.5, 0.15), "balloon_red") + [{"type": "continous_rotation"}]),
        sparkle("Stars", (0, 1.8, 0.4)),
        obj("Templates", active=False, children=[burst]),
        obj("Step up", (0, 0.5, 0.9), components=[box((0, 0, 0), (1.6, 1, 1.2), trigger=True), {"type": "Atmtrigger", "fields": {
            "atmpanel": "Town life/Cash machine/Screen", "arrow": "Town life/Cash machine/Arrow",
            "stars": "Town life/Cash machine/Stars"}}])])
    life.append(atm)
    # The grocery's security camera keeps turned to the cash machine.
    life.append(obj("Security camera", (-17.5, 3.2, -38.9), components=mesh("box", (0.2, 0.2, 0.45), "black") + [
        {"type": "lookAt", "fields": {"target": "Town life/Cash machine"}}]))
    # The bakery's sign plays its sheet, and its lights come on when the cat comes to the door.
    life.append(obj("Bakery sign", (-26, 3.37, -38.82), components=mesh("box", (3.8, 0.33, 0.02), "bakery_sign") + [
        {"type": "AnimatedTextureUVs", "fields": {"_uvTieX": 4, "_uvTieY": 2, "_fps": 4}}]))
    life.append(obj("Bakery lights", (-26, 2.2, -38.9), active=False, components=mesh("box", (5, 1.6, 0.03), "paw_lit")))
    life.append(obj("Bakery closed sign", (-24.2, 1.4, -38.9), components=mesh("box", (0.6, 0.3, 0.03), "carpet_red")))
    life.append(obj("Bakery door mat", (-24.8, 0.5, -38.2), components=[box((0, 0, 0), (1.6, 1, 1), trigger=True), {
        "type": "objects_on_off", "fields": {"object_on": ["Town life/Bakery lights"], "object_off": ["Town life/Bakery closed sign"]}}]))
    # The neighbour's pond ripples, his pinwheel turns in the wind.
    life.append(obj("Pond water", (30.5, 0.23, -9), components=mesh("box", (3.6, 0.01, 2.6), "pond_ripples") + [
        {"type": "water_offset", "fields": {"speed": 1.5, "isNotPool": True}}]))
    life.append(obj("Pinwheel stick", (33.5, 0.6, -8), components=mesh("box", (0.05, 1.2, 0.05), "wood_light"), children=[
        obj("Pinwheel", (0.05, 0.55, 0), (0, 90, 0), components=[{"type": "fan_rotation"}], children=[
            obj("Blade 1", components=mesh("box", (0.02, 0.5, 0.1), "balloon_red")),
            obj("Blade 2", rot=(90, 0, 0), components=mesh("box", (0.02, 0.5, 0.1), "balloon_yellow"))])]))
    # The park: a roundabout turning, a toy boat going to and fro on the pond, a balloon that
    # floats away, and a cyclist along Main Street.
    life.append(obj("Roundabout", (23, 0.1, -45), (-90, 0, 0), components=[{"type": "octopus_swing_rotation"}], children=[
        obj("Platform", rot=(90, 0, 0), components=mesh("cylinder", (2.2, 0.15, 2.2), "balloon_red") + [
            box((0, 0, 0), (2.2, 0.3, 2.2))], children=[
            obj("Bar", (0, 0.5, 0), components=mesh("box", (2, 0.06, 0.06), "metal_grey"))])]))
    life.append(obj("Toy boat", (23.5, 0.05, -57), components=mesh("box", (0.4, 0.2, 0.7), "cushion_yellow") + [
        {"type": "Move", "fields": {"speed": 10, "min": -58.3, "max": -56.8}}]))
    life.append(obj("Balloon", (16, 1.5, -53), (-90, 0, 0), components=mesh("sphere", (0.5, 0.6, 0.5), "balloon_red") + [
        {"type": "move_forward"}, {"type": "DestroyMe", "fields": {"duration": 40}}]))
    life.append(obj("Cyclist", (-62, 0, -36.2), 90, components=[{"type": "cycle_move"}, {"type": "Disable_Obj", "fields": {"wait": 24}}],
                    children=[obj("Rider", (0, 0.5, 0), components=[model("models/townsman.glb", "townsman")]),
                              obj("Frame", (0, 0.55, 0), components=mesh("box", (0.08, 0.08, 1.1), "balloon_red")),
                              obj("Front wheel", (0, 0.33, 0.5), (0, 0, 90), components=mesh("cylinder", (0.6, 0.05, 0.6), "black") + [{"type": "cycle_wheels"}]),
                              obj("Back wheel", (0, 0.33, -0.5), (0, 0, 90), components=mesh("cylinder", (0.6, 0.05, 0.6), "black") + [{"type": "cycle_wheels"}])]))
    return obj("Town life", children=life)


# ---- Traffic ---------------------------------------------------------------------------------
def lane(name, points):
    return obj(name, components=[{"type": "DollyPath", "fields": {"points": [r3(p) for p in points], "looped": True}}])


def car(name, node, lane_name, at):
    return {"prefab": "prefabs/world/vehicle.json", "name": name, "overrides": [
        {"path": "", "set": {"DollyCart": {"path": f"Traffic/{lane_name}", "position": at}}},
        {"path": "Look", "set": {"ModelRenderer": {"node": node}}}]}


def traffic():
    # Right-hand traffic: clockwise on the loop's inner lanes, anticlockwise on the outer ones.
    cw = [(-37.5, 0, -33.5), (37.5, 0, -33.5), (37.5, 0, -68.5), (-37.5, 0, -68.5)]
    acw = [(-42.5, 0, -28.5), (-42.5, 0, -73.5), (42.5, 0, -73.5), (42.5, 0, -28.5)]
    t = [lane("Lane clockwise", cw), lane("Lane anticlockwise", acw),
         car("Red car", "car_red", "Lane clockwise", 20), car("Yellow van", "van_yellow", "Lane clockwise", 130),
         car("Blue car", "car_blue", "Lane anticlockwise", 60), car("Red car 2", "car_red", "Lane anticlockwise", 170)]
    return obj("Traffic", children=t)


# ---- Townspeople ----------------------------------------------------------------------------
TEMPLATES = "Townsfolk/Townsfolk templates/"


def person(name, file, node, clip, walk_path=None):
    walker = walk_path is not None
    anim = {"type": "Animator", "fields": {"states": ["Walk" if walker else "Stand"],
                                           "motions": [{"state": "Walk" if walker else "Stand", "clip": clip}]}}
    comps = [model(file, node), anim]
    if walker:
        # Each walker rides its walk loop from the point nearest where it is made.
        comps.append({"type": "DollyCart", "fields": {"path": "Townsfolk/Walk paths/" + walk_path, "speed": 1.3,
                                                      "startAtNearest": True}})
        comps.append({"type": "RebindAnimator",
                      "fields": {"rebindanimator": {"path": TEMPLATES + name, "component": "Animator"}}})
    else:
        comps.append({"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.7, "center": [0, 0.85, 0]}})
    return obj(name, components=comps, layer=PEOPLE)


def townsfolk():
    templates = obj("Townsfolk templates", active=False, children=[
        person("Woman", "models/townswoman.glb", "townswoman", "idle"),
        person("Girl", "models/girl.glb", "girl", "talk"),
        person("Man", "models/townsman.glb", "townsman", "talk"),
        person("Boy", "models/boy.glb", "boy", "idle"),
        person("Park woman", "models/townswoman.glb", "townswoman", "walk", "Park walk"),
        person("Shops girl", "models/girl.glb", "girl", "walk", "Shops walk"),
        person("Shops woman", "models/townswoman.glb", "townswoman", "walk", "Shops walk"),
        person("Park man", "models/townsman.glb", "townsman", "walk", "Park walk"),
        person("Park boy", "models/boy.glb", "boy", "walk", "Park walk"),
        person("Shops man", "models/townsman.glb", "townsman", "walk", "Shops walk"),
    ])
    # 24 standing spots: shop fronts, the school gate, the park's paths and benches, sidewalks.
    spots = [((-28, -38.6), 180), ((-27, -38.8), 200), ((-16, -38.6), 170), ((-12.5, -38.7), 190),
             ((-21, -53.2), 0), ((-19, -53.4), 20), ((-24, -53.3), -10), ((-16, -53.3), 10),
             ((16, -47), 90), ((20, -55), -90), ((22, -49), 180), ((14, -60), 0),
             ((23.5, -52.5), 200), ((25, -58), 300), ((11, -42), 150), ((27, -44), 230),
             ((-33, -24.6), 180), ((-25, -24.8), 170), ((27, -24.6), 190), ((33, -24.7), 160),
             ((-6.5, -45), 90), ((-6.4, -57), 80), ((6.5, -50), -90), ((6.4, -64), -100)]
    spawner_spots = [obj(f"Spot {i + 1}", (x, 0, z), yaw) for i, ((x, z), yaw) in enumerate(spots)]
    walk_paths = [lane("Park walk", [(7, 0, -39.5), (29, 0, -39.5), (29, 0, -62.5), (7, 0, -62.5)]),
                  lane("Shops walk", [(-35, 0, -37.5), (-6.5, 0, -37.5), (-6.5, 0, -66), (-35, 0, -66)])]
    walker_spots = [obj("Walker spot 1", (10, 0, -39.5), 90), obj("Walker spot 2", (29, 0, -50), 180),
                    obj("Walker spot 3", (-30, 0, -37.5), 90), obj("Walker spot 4", (20, 0, -62.5), -90),
                    obj("Walker spot 5", (-6.5, 0, -55), 180), obj("Walker spot 6", (-20, 0, -66), -90)]
    T = TEMPLATES
    P = "Townsfolk/Walker spots/"
    spawner = obj("Crowd", components=[{"type": "npc_spawner", "fields": {
        "girls": [T + "Woman", T + "Girl"], "boys": [T + "Man", T + "Boy"],
        "walk_girls": [T + "Park woman", T + "Shops girl", T + "Shops woman"],
        "spawn_position_girls": [P + "Walker spot 1", P + "Walker spot 3", P + "Walker spot 5"],
        "walk_boys": [T + "Park man", T + "Park boy", T + "Shops man"],
        "spawn_position_boys": [P + "Walker spot 2", P + "Walker spot 4", P + "Walker spot 6"]}}],
        children=spawner_spots)
    return obj("Townsfolk", children=[templates, obj("Walk paths", children=walk_paths),
                                      obj("Walker spots", children=walker_spots), spawner])


def scene():
    roads, walks = streets()
    objects = [
        obj("Town ground", (0, -0.07, -30), components=[
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [240, 0.1, 200]}},
            {"type": "MeshRenderer", "fields": {"materials": ["grass"]}},
            box((0, 0, 0), (240, 0.1, 200))]),
        roads, walks, buildings(), neighbour_garden(), park(), furniture(), town_life(), traffic(), townsfolk(),
        obj("Navigation", components=[{"type": "NavMeshSurface", "fields": {
            "agentRadius": 0.4, "agentHeight": 1.8, "cellSize": 0.3, "layerMask": NAV_MASK}}]),
    ]
    return {"objects": objects}


HEADER = """// Scene 3, the town around the family's house (made by content/tools/layout_town.py; edit the
// script and run it again rather than this file). Story and level content loads it on top of
// the house (scene 2): Main Street with its zebra crossing in front of the house, the shops, the
// school and the park inside a loop of roads with traffic, the neighbour's garden east of the
// house, townspeople standing and walking. Layers: 9 townspeople, 10 traffic, 11 tree crowns
// (left out of the navigation mesh, like the cat's layer 8; the camera's rays meet the crowns).
"""


def write_scene():
    data = scene()
    with open(os.path.join(PACK, "scenes", "town.json"), "w") as f:
        f.write(HEADER)
        f.write(pretty(data))
        f.write("\n")


def pretty(data):
    """One object per line, children indented: readable and diff-friendly."""
    lines = ['{ "objects": [']

    def emit(o, depth, last):
        kids = o.get("children")
        head = {k: v for k, v in o.items() if k != "children"}
        pad = "  " * depth
        body = json.dumps(head, separators=(", ", ": "))
        if kids:
            lines.append(pad + body[:-1] + ', "children": [')
            for i, k in enumerate(kids):
                emit(k, depth + 1, i == len(kids) - 1)
            lines.append(pad + "]}" + ("" if last else ","))
        else:
            lines.append(pad + body + ("" if last else ","))

    objs = data["objects"]
    for i, o in enumerate(objs):
        emit(o, 1, i == len(objs) - 1)
    lines.append("] }")
    return "\n".join(lines)


# ---- Textures -------------------------------------------------------------------------------
def write_png(name, w, h, pixel):
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(w)) for y in range(h))
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(PACK, "textures", name), "wb") as f:
        f.write(png)


def paw(x, y):
    """A paw print: a pad and four toes, white on clear (tinted by its material)."""
    u, v = (x + 0.5) / 32, (y + 0.5) / 32
    blobs = [(0.5, 0.62, 0.2), (0.26, 0.32, 0.09), (0.42, 0.22, 0.09), (0.58, 0.22, 0.09), (0.74, 0.32, 0.09)]
    inside = any((u - cx) ** 2 + (v - cy) ** 2 < r * r for cx, cy, r in blobs)
    return (255, 255, 255, 255) if inside else (255, 255, 255, 0)


def ripples(x, y):
    """Soft bands of light and dark blue that tile, for water that scrolls."""
    s = 0.5 + 0.25 * math.sin(2 * math.pi * y / 32 * 3) + 0.25 * math.sin(2 * math.pi * (x + 2 * y) / 32)
    return (int(40 + 60 * s), int(120 + 70 * s), int(190 + 50 * s), 255)


def sign_sheet(x, y):
    """The bakery's sign: 4 x 2 cells of a loaf that lights up stripe by stripe."""
    cw, ch = 32, 32
    cell = (y // ch) * 4 + (x // cw)
    u, v = (x % cw) / cw, (y % ch) / ch
    loaf = (u - 0.5) ** 2 / 0.16 + (v - 0.55) ** 2 / 0.06 < 1
    if not loaf:
        return (120, 70, 40, 255)
    lit = int(u * 8) <= cell
    return (255, 210, 90, 255) if lit else (200, 140, 70, 255)


def main():
    write_scene()
    write_png("paw_print.png", 32, 32, paw)
    write_png("pond_ripples.png", 32, 32, ripples)
    write_png("bakery_sign.png", 128, 64, sign_sheet)


if __name__ == "__main__":
    main()
