#!/usr/bin/env python3
"""Writes the breakable prefabs of the pack (content/prefabs/props/breakables/<kind>.json) from
models/props.glb: for every prop with a broken version, the look (the whole prop, solid, with
the `destruction` component) and its four chunks, placed where the pieces sit in the whole
prop, each with a box collider around its mesh and a rigid body.

Run it again after props.glb changes:  python3 content/tools/make_prop_prefabs.py
It needs nothing but Python: it reads the node tree and the position bounds from the file's
JSON chunk. Positions are converted to the engine's space as the loader does (x mirrored).
"""
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(HERE)
MODEL = "models/props.glb"

# Kinds with a <kind>_broken node, in the order the pack lists them.
BREAKABLES = ["cardboard_box", "crate", "bottle", "watermelon", "statue", "barrel", "plant_pot", "vase", "ball",
              "balloon_red", "balloon_yellow", "cushion", "lamp", "laptop", "plates", "cup", "dustbin", "mailbox",
              "drum"]


def read_gltf(path):
    data = open(path, "rb").read()
    if data[:4] != b"glTF":
        sys.exit(path + ": not a binary glTF file")
    length = struct.unpack("<I", data[12:16])[0]
    return json.loads(data[20:20 + length])


def mesh_bounds(doc, node):
    """The bounds of a node's own mesh in the node's space (engine x), or None."""
    if "mesh" not in node:
        return None
    lo, hi = [1e9] * 3, [-1e9] * 3
    for prim in doc["meshes"][node["mesh"]]["primitives"]:
        acc = doc["accessors"][prim["attributes"]["POSITION"]]
        for i in range(3):
            lo[i] = min(lo[i], acc["min"][i])
            hi[i] = max(hi[i], acc["max"][i])
    # Mirror x into the engine's space.
    return [-hi[0], lo[1], lo[2]], [-lo[0], hi[1], hi[2]]


def r(v):
    return [round(x, 3) + 0 for x in v]


def collider(bounds, shrink=1.0, minimum=0.06, maximum=100.0):
    lo, hi = bounds
    size = [min(maximum, max(minimum, (hi[i] - lo[i]) * shrink)) for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    return {"size": r(size), "center": r(centre)}


def prefab(doc, kind):
    nodes = {n.get("name"): n for n in doc["nodes"]}
    look = nodes[kind]
    broken = nodes[kind + "_broken"]
    lb = mesh_bounds(doc, look)
    chunks = []
    for i, c in enumerate(broken.get("children", [])[:4]):
        node = doc["nodes"][c]
        t = node.get("translation", [0, 0, 0])
        chunks.append({
            "name": "Chunk %d" % (i + 1), "active": False, "position": r([-t[0], t[1], t[2]]),
            "components": [
                {"type": "ModelRenderer", "fields": {"model": MODEL, "node": node["name"]}},
                # Smaller than the piece (and at most 30 cm), so pieces that touch in the whole
                # prop do not start inside each other and the cat runs on through them.
                {"type": "BoxCollider", "fields": collider(mesh_bounds(doc, node), shrink=0.7, maximum=0.3)},
                {"type": "Rigidbody", "fields": {"mass": 0.3}}]})
    return {"objects": [{
        "name": "Breakable",
        "components": [
            {"type": "ObjectType", "fields": {"task_Type": 0, "Reward": 10}},
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 1.4, 1.4], "center": [0, 0.5, 0]}},
            {"type": "AudioSource", "fields": {"clip": "coin", "playOnAwake": False}}],
        "children": [{
            "name": "Look",
            "components": [
                {"type": "ModelRenderer", "fields": {"model": MODEL, "node": kind}},
                {"type": "BoxCollider", "fields": collider(lb)},
                {"type": "AudioSource", "fields": {"clip": "break", "playOnAwake": False}},
                {"type": "destruction", "fields": {
                    "Health": 30, "AutoDestroy": False, "DestroyAftertime": True, "time": 6,
                    "ExplosionForce": 60, "ChunksRotation": 5,
                    "Chunks": ["Breakable/" + c["name"] for c in chunks],
                    "Coin": {"prefab": "prefabs/props/coin.json"}}}]}] + chunks}]}


HEADER = """// A breakable %s (made by content/tools/make_prop_prefabs.py from models/props.glb; run it again
// after the model changes). The root is the pickup: walking into its trigger counts one hit for
// the task of `ObjectType.task_Type` and pays `Reward`; then its first child (the look) goes
// away. The look is solid and carries `destruction`: one contact with the cat (Damage 34
// against Health 30) breaks it into its four chunks, with the break sound and a coin.
"""


def one(v):
    return json.dumps(v, separators=(", ", ": "))


def write_object(o, indent):
    """One object: its own keys on one line, one line per component, children below."""
    pad = " " * indent
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    lines = [pad + "{ " + one(head)[1:-1] + ", \"components\": ["]
    lines.append(",\n".join(pad + "    " + one(c) for c in o["components"]) + " ]")
    if o.get("children"):
        lines[-1] += ","
        lines.append(pad + "  \"children\": [")
        lines.append(",\n".join(write_object(c, indent + 4) for c in o["children"]))
        lines.append(pad + "  ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def main():
    doc = read_gltf(os.path.join(PACK, MODEL))
    out_dir = os.path.join(PACK, "prefabs", "props", "breakables")
    os.makedirs(out_dir, exist_ok=True)
    for kind in BREAKABLES:
        text = "{ \"objects\": [\n" + write_object(prefab(doc, kind)["objects"][0], 2) + "\n] }"
        with open(os.path.join(out_dir, kind + ".json"), "w") as f:
            f.write(HEADER % kind.replace("_", " ") + text + "\n")
    print("wrote %d prefabs to %s" % (len(BREAKABLES), out_dir))


if __name__ == "__main__":
    main()
