"""Building blocks of the story level prefabs (make_story_levels.py): objects, interface
panels, trigger volumes, cameras and the family's models, as the content format writes them."""
import json


def obj(name, components=None, children=None, active=True, position=None, rotation=None, scale=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_, enabled=None, **fields):
    c = {"type": type_}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def call(target, method, arg=None):
    a = {"target": target, "method": method}
    if arg is not None:
        a["arg"] = arg
    return a


def switch(target, on):
    return call(target, "SetActive", on)


# ---- the world ----

def box(name, position, size, material, active=True, collider=False, rotation=None):
    comps = [comp("MeshFilter", mesh=1, size=list(size)), comp("MeshRenderer", materials=[material])]
    if collider:
        comps.append(comp("BoxCollider", size=list(size)))
    return obj(name, comps, active=active, position=position, rotation=rotation)


def shape(name, mesh, position, size, material, active=True, rotation=None, children=None):
    meshes = {"box": 1, "sphere": 2, "capsule": 3, "cylinder": 4}
    return obj(name, [comp("MeshFilter", mesh=meshes[mesh], size=list(size)), comp("MeshRenderer", materials=[material])],
               active=active, position=position, rotation=rotation, children=children)


def volume(size, center=(0, 0.9, 0)):
    return comp("BoxCollider", isTrigger=True, center=list(center), size=list(size))


def marker(name="Marker"):
    """The glowing ring a story step shows where the cat must go (child 0 of the step)."""
    return obj(name, [comp("MeshFilter", mesh=4, size=[1.2, 0.04, 1.2]), comp("MeshRenderer", materials=["trigger_glow"])],
               position=(0, 0.03, 0))


def camera(name, position, rotation, active=True, depth=1, fov=50, components=None, children=None):
    comps = [comp("Camera", fieldOfView=fov, nearClipPlane=0.1, farClipPlane=120, depth=depth, backgroundColor="#87c8f0")]
    comps += components or []
    return obj(name, comps, active=active, position=position, rotation=rotation, children=children)


PEOPLE_CLIPS = ["idle", "walk", "sit", "sleep", "wake", "talk"]


def person(name, who, position, rotation=(0, 0, 0), state="Idle", states=None, params=None, transitions=None,
           active=True, components=None, children=None, tag=None):
    """A family member drawn by its model, its animator playing `state` first."""
    states = states or [("Idle", "idle")]
    names = [s for s, _ in states]
    names.remove(state)
    names.insert(0, state)
    animator = comp("Animator", parameters=params or [], states=names,
                    motions=[{"state": s, "clip": c} for s, c in states], transitions=transitions or [], crossFade=0.2)
    comps = [animator] + (components or [])
    kids = [obj("Look", [comp("ModelRenderer", model=f"models/{who}.glb", node=who)])] + (children or [])
    return obj(name, comps, kids, active=active, position=position, rotation=rotation, tag=tag)


def cat_model(name, position, rotation=(0, 0, 0), clip="idle", scale=None, active=True, extra_states=None,
              params=None, transitions=None):
    states = [("Idle", clip)] + (extra_states or [])
    animator = comp("Animator", parameters=params or [], states=[s for s, _ in states],
                    motions=[{"state": s, "clip": c} for s, c in states], transitions=transitions or [], crossFade=0.15)
    return obj(name, [animator], [obj("Look", [comp("ModelRenderer", model="models/cat.glb", node="cat")])],
               active=active, position=position, rotation=rotation, scale=scale)


# ---- the interface ----

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchoredPosition=list(pos), sizeDelta=list(size), anchorMin=list(anchor),
                anchorMax=list(anchor), pivot=list(pivot))


def canvas(name, children, order=1, active=True, components=None):
    return obj(name, [comp("Canvas", referenceResolution=[1920, 1080], sortingOrder=order), comp("RectTransform")]
               + (components or []), children, active=active)


def label(name, text, pos, size, font=40, color="#ffffff", bold=True, active=True, components=None, anchor=(0.5, 0.5)):
    return obj(name, [rect(pos, size, anchor), comp("Text", text=text, fontSize=font, color=color, alignment=4,
                                                    fontStyle=1 if bold else 0)] + (components or []), active=active)


def panel(name, pos, size, color, children=None, active=True, components=None, anchor=(0.5, 0.5)):
    return obj(name, [rect(pos, size, anchor), comp("Image", color=color)] + (components or []), children, active=active)


def button(name, text, pos, size, color, on_click, font=40, active=True, anchor=(0.5, 0.5), components=None):
    return obj(name, [rect(pos, size, anchor), comp("Image", color=color), comp("Button", onClick=on_click)]
               + (components or []),
               [label("Label", text, (0, 0), size, font)], active=active)


def hold_button(name, text, pos, size, color, on_press, on_release, active=True):
    return obj(name, [rect(pos, size), comp("Image", color=color),
                      comp("HoldButton", onPress=on_press, onRelease=on_release)],
               [label("Label", text, (0, 0), size, 40)], active=active)


def meter(path, name, pos, active=True):
    """A progress slider (0 to 1) with its fill; `path` is the meter's own path."""
    return obj(name, [rect(pos, (700, 46)), comp("Image", color="#00000088"),
                      comp("Slider", minValue=0, maxValue=1, value=0,
                           fillRect={"path": f"{path}/Fill", "component": "RectTransform"})],
               [obj("Fill", [comp("RectTransform", anchoredPosition=[0, 0], sizeDelta=[0, 0], anchorMin=[0, 0],
                                  anchorMax=[0, 1], pivot=[0, 0.5]), comp("Image", color="#7cf29c")])],
               active=active)


def caption_box(name, text, pos=(0, -380), size=(1200, 120), active=True, components=None, font=44):
    """A dark caption strip with one text (the typewriter types into the text); 1200 wide, so it
    stays clear of the corner buttons of the level's screen."""
    return panel(name, pos, size, "#000000aa", [label("Text", text, (0, 0), (size[0] - 40, size[1]), font,
                                                      components=components)], active=active)


def _dump(o, indent):
    """One object per line, its children below it, indented."""
    pad = "  " * indent
    head = {k: v for k, v in o.items() if k != "children"}
    text = json.dumps(head, ensure_ascii=False, separators=(", ", ": "))
    if "children" not in o:
        return pad + text
    kids = ",\n".join(_dump(c, indent + 1) for c in o["children"])
    return pad + text[:-1] + ', "children": [\n' + kids + "\n" + pad + "]}"


def write(path, comment, root):
    lines = "".join(f"// {l}\n" if l else "//\n" for l in comment.strip().splitlines())
    with open(path, "w", encoding="utf-8") as f:
        f.write(lines)
        f.write('{ "objects": [\n')
        f.write(_dump(root, 1))
        f.write("\n] }\n")
