#!/usr/bin/env python3
"""Summary of a .glb: nodes, meshes, materials, images, animations and their sizes.

    python3 content/tools/inspect_glb.py content/models/cat.glb
"""
import json
import struct
import sys


def read(path):
    data = open(path, "rb").read()
    magic, version, length = struct.unpack_from("<4sII", data, 0)
    if magic != b"glTF":
        raise SystemExit("%s: not a glTF binary" % path)
    n, kind = struct.unpack_from("<I4s", data, 12)
    return json.loads(data[20:20 + n]), len(data)


def main():
    for path in sys.argv[1:]:
        g, size = read(path)
        print("%s: %d bytes" % (path, size))
        names = [n.get("name", "?") for n in g.get("nodes", [])]
        print("  nodes (%d): %s" % (len(names), ", ".join(names)))
        for m in g.get("materials", []):
            print("  material:", m.get("name"))
        for im in g.get("images", []):
            print("  image:", im.get("name"), im.get("mimeType"))
        views = g.get("bufferViews", [])
        for a in g.get("animations", []):
            nbytes = sum(views[g["accessors"][s["output"]]["bufferView"]]["byteLength"] for s in a["samplers"])
            inp = g["accessors"][a["samplers"][0]["input"]]
            print("  clip %-8s %5.2f s, %d channels, %d bytes" % (a.get("name"), inp["max"][0], len(a["channels"]), nbytes))
        tris = 0
        for m in g.get("meshes", []):
            for p in m["primitives"]:
                tris += g["accessors"][p["indices"]]["count"] // 3
        print("  triangles (per mesh, once): %d" % tris)


main()
