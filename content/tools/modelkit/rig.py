"""Skeletons, skin weights and animation clips.

Bones are given in model space by head and tail. Skin weights come from distances to the bone
segments a part may follow (the two nearest, smoothly blended), so joints bend softly without
painting. Clips are functions of the phase (0..1) that return, per bone, rotations about the
model axes (X left, Y up, Z forward, degrees, applied in order) and offsets of the root in
metres; they are sampled at the scene's frame rate and stored as one NLA track per clip, which
the glTF exporter writes as one animation per track.
"""
import math

import bpy
from mathutils import Matrix, Quaternion, Vector

from .space import FROM_BLENDER, TO_BLENDER


class Bone:
    def __init__(self, name, parent, head, tail, deform=True):
        self.name, self.parent = name, parent
        self.head, self.tail = Vector(head), Vector(tail)
        self.deform = deform


def socket(name, parent, at, length=0.05):
    """A bone no vertex follows, pointing up: its rest axes are the model's axes."""
    at = Vector(at)
    return Bone(name, parent, at, at + Vector((0, length, 0)), deform=False)


class Rig:
    def __init__(self, name, bones):
        self.name = name
        self.bones = {b.name: b for b in bones}
        self.order = [b.name for b in bones]
        data = bpy.data.armatures.new(name)
        self.obj = bpy.data.objects.new(name, data)
        bpy.context.scene.collection.objects.link(self.obj)
        bpy.context.view_layer.objects.active = self.obj
        bpy.ops.object.mode_set(mode="EDIT")
        for b in bones:
            eb = data.edit_bones.new(b.name)
            eb.head = TO_BLENDER @ b.head
            eb.tail = TO_BLENDER @ b.tail
            eb.roll = 0.0
            eb.use_deform = b.deform
            if b.parent:
                eb.parent = data.edit_bones[b.parent]
        bpy.ops.object.mode_set(mode="OBJECT")
        self.rest = {b.name: data.bones[b.name].matrix_local.to_3x3() for b in bones}
        self.clips = []

    # ---- skinning -------------------------------------------------------------------------
    def _segment_distance(self, p, name):
        b = self.bones[name]
        ab = b.tail - b.head
        t = max(0.0, min(1.0, (p - b.head).dot(ab) / max(ab.length_squared, 1e-9)))
        return (b.head + ab * t - p).length

    def skin(self, obj, parts):
        """Bind a mesh object made by build.make_object to this rig."""
        vert_part = list(obj["vert_part"])
        groups = {}
        for name in self.order:
            if self.bones[name].deform:
                groups[name] = obj.vertex_groups.new(name=name)
        for vi, v in enumerate(obj.data.vertices):
            part = parts[vert_part[vi]]
            names = part.bones or []
            p = FROM_BLENDER @ v.co
            if len(names) == 1:
                groups[names[0]].add([vi], 1.0, "REPLACE")
                continue
            ranked = sorted((self._segment_distance(p, n), n) for n in names)[:2]
            w = [1.0 / (d * d + 1e-4) ** 2 for d, _ in ranked]
            s = sum(w)
            for (d, n), wi in zip(ranked, w):
                if wi / s > 0.02:
                    groups[n].add([vi], wi / s, "REPLACE")
        obj.parent = self.obj
        mod = obj.modifiers.new("Armature", "ARMATURE")
        mod.object = self.obj

    # ---- clips ----------------------------------------------------------------------------
    def _local(self, name, turns):
        """Bone-local rotation for rotations about model axes, relative to the rest pose."""
        q = Quaternion()
        axes = {"x": Vector((1, 0, 0)), "y": Vector((0, 1, 0)), "z": Vector((0, 0, 1))}
        for axis, deg in turns:
            q = Quaternion(TO_BLENDER @ axes[axis], math.radians(deg)) @ q
        rest = self.rest[name]
        m = rest.inverted() @ q.to_matrix() @ rest
        return m.to_quaternion()

    def clip(self, name, seconds, pose, loop=True):
        """Sample `pose(phase)` -> {bone: [(axis, deg), ...], "@root": (x, y, z)} into a clip."""
        fps = bpy.context.scene.render.fps
        frames = max(1, round(seconds * fps))
        action = bpy.data.actions.new(name)
        self.obj.animation_data_create()
        self.obj.animation_data.action = action
        pbones = self.obj.pose.bones
        prev = {}
        for f in range(frames + 1):
            phase = 0.0 if (loop and f == frames) else f / frames
            values = pose(phase)
            for bname in self.order:
                pb = pbones[bname]
                pb.rotation_mode = "QUATERNION"
                q = self._local(bname, values.get(bname, []))
                if bname in prev and prev[bname].dot(q) < 0:
                    q = -q
                prev[bname] = q
                pb.rotation_quaternion = q
                pb.keyframe_insert("rotation_quaternion", frame=f, group=bname)
                offset = values.get("@" + bname)
                if offset is not None or bname == self.order[0]:
                    off = TO_BLENDER @ Vector(offset or (0, 0, 0))
                    pb.location = self.rest[bname].inverted() @ off
                    pb.keyframe_insert("location", frame=f, group=bname)
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "LINEAR"
        track = self.obj.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        self.obj.animation_data.action = None
        for pb in pbones:
            pb.rotation_quaternion = Quaternion()
            pb.location = Vector()
        self.clips.append(name)
        return action


def wave(phase, shift=0.0):
    """sin of the phase in turns: one full cycle over the clip."""
    return math.sin(2 * math.pi * (phase + shift))


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def blend_keys(phase, keys):
    """Piecewise eased interpolation of numbers: keys is [(phase, value), ...] in order."""
    if phase <= keys[0][0]:
        return keys[0][1]
    for (p0, v0), (p1, v1) in zip(keys, keys[1:]):
        if phase <= p1:
            return v0 + (v1 - v0) * ease((phase - p0) / max(p1 - p0, 1e-9))
    return keys[-1][1]
