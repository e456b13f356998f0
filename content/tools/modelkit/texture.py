"""Textures: PNG files written from arrays, palette strips, and looks baked from 3D paint.

A look is painted in 3D: for every texel of the UV layout we know the point of the model it
shows (in the rest pose, model space) and its normal, and a painter function turns those into a
colour. So one UV layout carries any number of looks (stripes, patches, points) that line up
across seams.
"""
import os
import struct
import zlib

import bpy
import numpy as np

from .space import FROM_BLENDER

CELLS = 16           # palette cells per row of the strip
STRIP_ROWS = 2       # rows of cells along the bottom edge
STRIP = STRIP_ROWS / CELLS  # height of the strip in UV


def write_png(path, rgb):
    """Write an H x W x 3 (or 4) array of 0..1 floats as an 8-bit PNG, byte for byte the same
    for the same array."""
    a = np.clip(np.round(np.asarray(rgb) * 255), 0, 255).astype(np.uint8)
    h, w, c = a.shape
    kind = 2 if c == 3 else 6
    raw = b"".join(b"\x00" + a[y].tobytes() for y in range(h))

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, kind, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def load_image(path, name):
    """Load a PNG for a material, packed into the .blend so the exporter embeds its bytes."""
    img = bpy.data.images.load(path)
    img.name = name
    img.pack()
    return img


def cell_uv(index):
    col, row = index % CELLS, index // CELLS
    return ((col + 0.5) / CELLS, (row + 0.5) / CELLS)


def paint_cells(img, colours):
    """Fill palette cells (index -> "#rrggbb" or (r, g, b)) of an H x W x 3 image (row 0 at top)."""
    h, w, _ = img.shape
    cw, ch = w // CELLS, h // CELLS
    for index, c in colours.items():
        rgb = np.array(hex01(c)) if isinstance(c, str) else np.array(c)
        col, row = index % CELLS, index // CELLS
        y1 = h - row * ch
        img[y1 - ch:y1, col * cw:(col + 1) * cw] = rgb
    return img


def hex01(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def unwrap(obj, face_mask, top_region=True):
    """Smart-project the faces in `face_mask` (one bool per polygon) and fit them above the
    palette strip."""
    mesh = obj.data
    if not mesh.uv_layers:
        mesh.uv_layers.new(name="UVMap")
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    for poly, m in zip(mesh.polygons, face_mask):
        poly.select = bool(m)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.uv.smart_project(angle_limit=1.15, island_margin=0.03, area_weight=0.0,
                             correct_aspect=True, scale_to_bounds=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    uv = mesh.uv_layers.active.data
    if top_region:
        for poly, m in zip(mesh.polygons, face_mask):
            if m:
                for li in poly.loop_indices:
                    u, v = uv[li].uv
                    uv[li].uv = (u * (1 - STRIP), STRIP + v * (1 - STRIP))
    obj.select_set(False)


def set_cells(obj, face_cells):
    """Give faces with a palette cell index (None: leave) the UV of that cell's centre."""
    mesh = obj.data
    uv = mesh.uv_layers.active.data
    for poly, c in zip(mesh.polygons, face_cells):
        if c is not None:
            u, v = cell_uv(c)
            for li in poly.loop_indices:
                uv[li].uv = (u, v)


def sample_points(obj, face_tags, size):
    """Texels covered by the tagged faces: (rows, cols, points, normals, tags), in model space."""
    mesh = obj.data
    mesh.calc_loop_triangles()
    mesh.calc_normals_split()
    uv = mesh.uv_layers.active.data
    co = np.array([FROM_BLENDER @ v.co for v in mesh.vertices])
    nrm = np.array([FROM_BLENDER @ v.normal for v in mesh.vertices])
    out_r, out_c, out_p, out_n, out_t = [], [], [], [], []
    for tri in mesh.loop_triangles:
        tag = face_tags[tri.polygon_index]
        if tag is None:
            continue
        t_uv = np.array([uv[li].uv for li in tri.loops]) * size
        vi = list(tri.vertices)
        x0, y0 = np.floor(t_uv.min(axis=0)).astype(int) - 1
        x1, y1 = np.ceil(t_uv.max(axis=0)).astype(int) + 1
        xs, ys = np.meshgrid(np.arange(max(x0, 0), min(x1, size)), np.arange(max(y0, 0), min(y1, size)))
        px = np.stack([xs.ravel() + 0.5, ys.ravel() + 0.5], axis=1)
        a, b, c = t_uv
        m = np.array([[b[0] - a[0], c[0] - a[0]], [b[1] - a[1], c[1] - a[1]]])
        det = np.linalg.det(m)
        if abs(det) < 1e-12:
            continue
        l12 = np.linalg.solve(m, (px - a).T).T
        l0 = 1 - l12.sum(axis=1)
        bary = np.column_stack([l0, l12])
        inside = (bary >= -0.02).all(axis=1)
        if not inside.any():
            continue
        bary = bary[inside]
        pts = bary @ co[vi]
        ns = bary @ nrm[vi]
        ns /= np.linalg.norm(ns, axis=1, keepdims=True) + 1e-9
        cols = px[inside, 0].astype(int)
        rows = size - 1 - px[inside, 1].astype(int)
        out_r.append(rows)
        out_c.append(cols)
        out_p.append(pts)
        out_n.append(ns)
        out_t.extend([tag] * len(rows))
    return (np.concatenate(out_r), np.concatenate(out_c), np.concatenate(out_p),
            np.concatenate(out_n), np.array(out_t, dtype=object))


def bake(samples, painter, size, background=(0.5, 0.5, 0.5)):
    """Paint sampled texels with `painter(tag, points, normals) -> N x 3` and pad the islands."""
    rows, cols, pts, ns, tags = samples
    img = np.zeros((size, size, 3))
    filled = np.zeros((size, size), bool)
    for tag in sorted(set(tags.tolist())):
        sel = tags == tag
        img[rows[sel], cols[sel]] = painter(tag, pts[sel], ns[sel])
        filled[rows[sel], cols[sel]] = True
    # pad: grow the painted texels outwards so mipmaps and filtering do not bleed background
    for _ in range(6):
        if filled.all():
            break
        acc = np.zeros_like(img)
        cnt = np.zeros((size, size))
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            sh = np.roll(np.roll(filled, dy, 0), dx, 1)
            acc += np.roll(np.roll(img, dy, 0), dx, 1) * sh[..., None]
            cnt += sh
        grow = (~filled) & (cnt > 0)
        img[grow] = acc[grow] / cnt[grow][:, None]
        filled |= grow
    img[~filled] = background
    return img


def noise3(p, scale, seed=0):
    """Smooth value noise in 3D (0..1) at points p (N x 3): deterministic, no libraries."""
    q = p * scale + seed * 17.31
    i = np.floor(q)
    f = q - i
    f = f * f * (3 - 2 * f)

    def h(ix, iy, iz):
        n = (ix * 73856093) ^ (iy * 19349663) ^ (iz * 83492791) ^ (seed * 2654435761)
        n = (n ^ (n >> 13)) * 1274126177
        return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0
    ii = i.astype(np.int64)
    out = 0
    for dx in (0, 1):
        for dy in (0, 1):
            for dz in (0, 1):
                w = (f[:, 0] if dx else 1 - f[:, 0]) * (f[:, 1] if dy else 1 - f[:, 1]) * (f[:, 2] if dz else 1 - f[:, 2])
                out = out + w * h(ii[:, 0] + dx, ii[:, 1] + dy, ii[:, 2] + dz)
    return out


def bake_coat(obj, parts, painters, cells, size, embed):
    """Unwrap a mesh made of quadruped parts, bake each painter (name -> painter) into
    content/textures/<name>.png with the palette cells, and embed the file `embed` (a loaded
    bpy image) with its baked pixels."""
    from .export import TEXTURES
    vp = list(obj["vert_part"])
    face_parts = [vp[poly.vertices[0]] for poly in obj.data.polygons]
    unwrap(obj, [parts[i].paint is not None for i in face_parts])
    set_cells(obj, [parts[i].cell for i in face_parts])
    samples = sample_points(obj, [parts[i].paint for i in face_parts], size)
    for name, painter in painters.items():
        pic = bake(samples, painter, size)
        paint_cells(pic, cells(name))
        write_png(os.path.join(TEXTURES, name + ".png"), pic)
    path = embed.filepath
    embed.unpack(method="REMOVE")
    embed.filepath = path
    embed.reload()
    embed.pack()
