#!/usr/bin/env python3
"""Writes the sample's figures as glTF 2.0 binaries below OUT, where the packer finds them as models, and the
animator controllers that play their clips:

    make_figures.py OUT

A figure is a skeleton of 30 bones with a capsule on each limb, bound rigidly to its bone, and three clips (stand,
run, attack1, whose events call AnimationEventReceive). Weapons and parts are plain meshes. The controllers refer to
the clips that the packer makes of the models, so they are written here too, and the sample's own sources pack
without them. Everything follows from this file alone, so packing twice gives the same bytes.
"""

import json
import math
import os
import struct
import sys

# Bone name, parent, place in the parent (metres) and, for the nodes that hold a weapon, a turn about X in degrees.
BONES = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.95, 0)),
    ("Spine", "Hips", (0, 0.12, 0)),
    ("Spine1", "Spine", (0, 0.14, 0)),
    ("Chest", "Spine1", (0, 0.14, 0)),
    ("Neck", "Chest", (0, 0.2, 0)),
    ("Head", "Neck", (0, 0.08, 0)),
    ("HeadTop", "Head", (0, 0.27, 0)),
    ("MainAce_Wuqi_Def", "Chest", (0.05, 0.0, -0.16), 200),
    ("L_Clavicle", "Chest", (0.07, 0.16, 0)),
    ("L_UpperArm", "L_Clavicle", (0.13, 0, 0)),
    ("L_Forearm", "L_UpperArm", (0, -0.28, 0)),
    ("L_Hand", "L_Forearm", (0, -0.26, 0)),
    ("L_Finger", "L_Hand", (0, -0.08, 0)),
    ("Main_Ace_L_Wuqi", "L_Hand", (0, -0.06, 0), 90),
    ("R_Clavicle", "Chest", (-0.07, 0.16, 0)),
    ("R_UpperArm", "R_Clavicle", (-0.13, 0, 0)),
    ("R_Forearm", "R_UpperArm", (0, -0.28, 0)),
    ("R_Hand", "R_Forearm", (0, -0.26, 0)),
    ("R_Finger", "R_Hand", (0, -0.08, 0)),
    ("MainAce_R_Wuqi", "R_Hand", (0, -0.06, 0), 90),
    ("MainAce_R_Wuqi02", "R_Hand", (0, -0.06, 0), 90),
    ("L_Thigh", "Hips", (0.1, -0.04, 0)),
    ("L_Calf", "L_Thigh", (0, -0.43, 0)),
    ("L_Foot", "L_Calf", (0, -0.42, 0)),
    ("L_Toe", "L_Foot", (0, -0.04, 0.12)),
    ("R_Thigh", "Hips", (-0.1, -0.04, 0)),
    ("R_Calf", "R_Thigh", (0, -0.43, 0)),
    ("R_Foot", "R_Calf", (0, -0.42, 0)),
    ("R_Toe", "R_Foot", (0, -0.04, 0.12)),
]

# The capsules of a figure: from bone, to bone (or an offset from the first), radius and which colour.
LIMBS = [
    ("Hips", "Neck", 0.16, "cloth"),
    ("Head", (0, 0.15, 0), 0.13, "skin"),
    ("L_UpperArm", "L_Forearm", 0.055, "cloth"),
    ("L_Forearm", "L_Hand", 0.05, "skin"),
    ("L_Hand", "L_Finger", 0.045, "skin"),
    ("R_UpperArm", "R_Forearm", 0.055, "cloth"),
    ("R_Forearm", "R_Hand", 0.05, "skin"),
    ("R_Hand", "R_Finger", 0.045, "skin"),
    ("L_Thigh", "L_Calf", 0.075, "trim"),
    ("L_Calf", "L_Foot", 0.065, "trim"),
    ("L_Foot", "L_Toe", 0.05, "trim"),
    ("R_Thigh", "R_Calf", 0.075, "trim"),
    ("R_Calf", "R_Foot", 0.065, "trim"),
    ("R_Foot", "R_Toe", 0.05, "trim"),
]

# Each figure's name and its colours (gamma, as stored).
FIGURES = {
    "230pc04_zy01": {"cloth": (0.2, 0.45, 0.85), "skin": (0.95, 0.78, 0.62), "trim": (0.25, 0.22, 0.3)},
    "230pc02_zy01": {"cloth": (0.8, 0.25, 0.2), "skin": (0.9, 0.72, 0.55), "trim": (0.35, 0.25, 0.15)},
    "230pc05_zy01": {"cloth": (0.25, 0.65, 0.35), "skin": (0.85, 0.7, 0.58), "trim": (0.2, 0.3, 0.2)},
    "235pc06_zy01": {"cloth": (0.75, 0.45, 0.8), "skin": (0.98, 0.82, 0.7), "trim": (0.4, 0.3, 0.45)},
}

# Weapons and parts: capsules in the model's own space, blade along +Y.
PROPS = {
    "character/weapon/1204xs_wp/prefab/1204xs_wp": [((0, -0.1, 0), (0, 1.1, 0), 0.025, (0.55, 0.35, 0.15)),
                                                    ((0, 1.1, 0), (0, 1.25, 0), 0.07, (0.4, 0.85, 1.0))],
    "character/weapon/sword016_js/sword016_js": [((0, -0.05, 0), (0, 0.12, 0), 0.03, (0.3, 0.2, 0.1)),
                                                 ((-0.09, 0.13, 0), (0.09, 0.13, 0), 0.025, (0.8, 0.7, 0.2)),
                                                 ((0, 0.14, 0), (0, 0.85, 0), 0.03, (0.85, 0.88, 0.92))],
    "character/part/hat01/hat01": [((0, -0.04, 0), (0, 0.0, 0), 0.2, (0.85, 0.7, 0.2)),
                                   ((0, 0.0, 0), (0, 0.16, 0), 0.09, (0.85, 0.7, 0.2))],
}

# Clip name, length, wrap of the keys, and for each bone its turns about X, Y, Z (degrees) at evenly spaced times.
CLIPS = [
    ("stand", 2.0, {"Chest": [(0, 0, 0), (4, 0, 0), (0, 0, 0)],
                    "L_UpperArm": [(0, 0, 8), (0, 0, 11), (0, 0, 8)],
                    "R_UpperArm": [(0, 0, -8), (0, 0, -11), (0, 0, -8)],
                    "Head": [(0, -6, 0), (0, 6, 0), (0, -6, 0)]}, []),
    ("run", 0.6, {"L_Thigh": [(-35, 0, 0), (35, 0, 0), (-35, 0, 0)],
                  "R_Thigh": [(35, 0, 0), (-35, 0, 0), (35, 0, 0)],
                  "L_Calf": [(10, 0, 0), (50, 0, 0), (10, 0, 0)],
                  "R_Calf": [(50, 0, 0), (10, 0, 0), (50, 0, 0)],
                  "L_UpperArm": [(35, 0, 8), (-35, 0, 8), (35, 0, 8)],
                  "R_UpperArm": [(-35, 0, -8), (35, 0, -8), (-35, 0, -8)],
                  "Spine": [(12, 0, 0), (12, 0, 0), (12, 0, 0)]}, []),
    ("attack1", 0.8, {"R_UpperArm": [(0, 0, -8), (-150, 0, -20), (-40, 0, -10), (0, 0, -8)],
                      "R_Forearm": [(0, 0, 0), (-30, 0, 0), (0, 0, 0), (0, 0, 0)],
                      "Chest": [(0, 0, 0), (0, 25, 0), (10, -20, 0), (0, 0, 0)]},
     [{"time": 0.4, "functionName": "AnimationEventReceive", "stringParameter": "hit"},
      {"time": 0.75, "functionName": "AnimationEventReceive", "stringParameter": "attack_end"}]),
]


def quaternion(degrees):
    """The turn of Euler angles applied Z, then X, then Y, as x, y, z, w."""
    hx, hy, hz = (math.radians(d) / 2 for d in degrees)
    cx, sx, cy, sy, cz, sz = math.cos(hx), math.sin(hx), math.cos(hy), math.sin(hy), math.cos(hz), math.sin(hz)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz)


class Glb:
    """One binary glTF: its JSON and one buffer that accessors are appended to."""

    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "sample figures"}, "bufferViews": [], "accessors": []}
        self.bin = bytearray()

    def add(self, values, kind, width, code, fmt):
        while len(self.bin) % 4:
            self.bin.append(0)
        offset = len(self.bin)
        self.bin += struct.pack("<%d%s" % (len(values), fmt), *values)
        self.json["bufferViews"].append({"buffer": 0, "byteOffset": offset, "byteLength": len(self.bin) - offset})
        accessor = {"bufferView": len(self.json["bufferViews"]) - 1, "componentType": code,
                    "count": len(values) // width, "type": kind}
        if kind == "VEC3" and code == 5126 and values:
            accessor["min"] = [min(values[i::3]) for i in range(3)]
            accessor["max"] = [max(values[i::3]) for i in range(3)]
        self.json["accessors"].append(accessor)
        return len(self.json["accessors"]) - 1

    def floats(self, values, kind, width):
        return self.add(values, kind, width, 5126, "f")

    def write(self, path):
        while len(self.bin) % 4:
            self.bin.append(0)
        self.json["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(self.json, separators=(",", ":"), sort_keys=True).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(self.bin), 0x004E4942) + self.bin
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


def capsule(a, b, radius, rings=6, sides=12):
    """Positions, normals and triangles of a capsule from a to b, anticlockwise seen from outside."""
    axis = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in axis)) or 1e-6
    up = [c / length for c in axis]
    side = [0, 0, 1] if abs(up[2]) < 0.9 else [1, 0, 0]
    u = [up[1] * side[2] - up[2] * side[1], up[2] * side[0] - up[0] * side[2], up[0] * side[1] - up[1] * side[0]]
    norm = math.sqrt(sum(c * c for c in u))
    u = [c / norm for c in u]
    v = [up[1] * u[2] - up[2] * u[1], up[2] * u[0] - up[0] * u[2], up[0] * u[1] - up[1] * u[0]]
    positions, normals, triangles = [], [], []
    # Latitudes from the bottom pole to the top one; each half-sphere sits on its own end.
    lats = [(-math.pi / 2 + math.pi / 2 * r / rings, a) for r in range(rings + 1)]
    lats += [(math.pi / 2 * r / rings, b) for r in range(rings + 1)]
    for lat, centre in lats:
        for s in range(sides + 1):
            lon = 2 * math.pi * s / sides
            n = [math.cos(lat) * (math.cos(lon) * u[i] + math.sin(lon) * v[i]) + math.sin(lat) * up[i]
                 for i in range(3)]
            normals.append(n)
            positions.append([centre[i] + radius * n[i] for i in range(3)])
    row = sides + 1
    for r in range(len(lats) - 1):
        for s in range(sides):
            p, q = r * row + s, (r + 1) * row + s
            triangles += [p, p + 1, q + 1, p, q + 1, q]
    return positions, normals, triangles


def mesh(glb, parts, joints=None):
    """A mesh of one primitive per colour, skinned rigidly when each part names its joint."""
    by_colour = {}
    for part in parts:
        by_colour.setdefault(part["colour"], []).append(part)
    primitives = []
    for colour, group in by_colour.items():
        positions, normals, joint_list, triangles = [], [], [], []
        for part in group:
            p, n, t = capsule(part["a"], part["b"], part["radius"])
            triangles += [len(positions) + i for i in t]
            positions += p
            normals += n
            joint_list += [part.get("joint", 0)] * len(p)
        attributes = {"POSITION": glb.floats([c for p in positions for c in p], "VEC3", 3),
                      "NORMAL": glb.floats([c for n in normals for c in n], "VEC3", 3)}
        if joints is not None:
            attributes["JOINTS_0"] = glb.add([c for j in joint_list for c in (j, 0, 0, 0)], "VEC4", 4, 5121, "B")
            attributes["WEIGHTS_0"] = glb.floats([c for _ in joint_list for c in (1, 0, 0, 0)], "VEC4", 4)
        material = len(glb.json.setdefault("materials", []))
        glb.json["materials"].append({"pbrMetallicRoughness": {"baseColorFactor": list(colour) + [1]}})
        primitives.append({"attributes": attributes, "indices": glb.add(triangles, "SCALAR", 1, 5125, "I"),
                           "material": material})
    glb.json.setdefault("meshes", []).append({"primitives": primitives})
    return len(glb.json["meshes"]) - 1


def figure(name, colours):
    glb = Glb()
    glb.json["asset"]["extras"] = {"animator": True}
    index = {bone[0]: i for i, bone in enumerate(BONES)}
    world = {}
    nodes = []
    for bone in BONES:
        name_, parent, place = bone[:3]
        base = world[parent] if parent else (0, 0, 0)
        world[name_] = tuple(base[i] + place[i] for i in range(3))
        node = {"name": name_, "translation": list(place)}
        if len(bone) > 3:
            node["rotation"] = list(quaternion((bone[3], 0, 0)))
        nodes.append(node)
    for i, bone in enumerate(BONES):
        if bone[1]:
            nodes[index[bone[1]]].setdefault("children", []).append(i)
    parts = []
    for start, end, radius, colour in LIMBS:
        a = world[start]
        b = world[end] if isinstance(end, str) else tuple(a[i] + end[i] for i in range(3))
        parts.append({"a": a, "b": b, "radius": radius, "colour": colours[colour], "joint": index[start]})
    binds = []
    for bone in BONES:
        x, y, z = world[bone[0]]
        binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1]
    glb.json["skins"] = [{"joints": list(range(len(BONES))), "skeleton": 0,
                          "inverseBindMatrices": glb.floats(binds, "MAT4", 16)}]
    nodes.append({"name": "Body", "mesh": mesh(glb, parts, joints=True), "skin": 0})
    glb.json["nodes"] = nodes
    glb.json["scene"] = 0
    glb.json["scenes"] = [{"nodes": [0, len(nodes) - 1]}]
    animations = []
    for clip, length, turns, events in CLIPS:
        samplers, channels = [], []
        for bone, keys in turns.items():
            times = [length * i / (len(keys) - 1) for i in range(len(keys))]
            rest = BONES[index[bone]][3] if len(BONES[index[bone]]) > 3 else 0
            values = [c for k in keys for c in quaternion((k[0] + rest, k[1], k[2]))]
            samplers.append({"input": glb.floats(times, "SCALAR", 1), "output": glb.floats(values, "VEC4", 4),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": index[bone], "path": "rotation"}})
        animation = {"name": clip, "samplers": samplers, "channels": channels}
        if events:
            animation["extras"] = {"events": events}
        animations.append(animation)
    glb.json["animations"] = animations
    return glb


def prop(parts):
    glb = Glb()
    shaped = [{"a": a, "b": b, "radius": r, "colour": c} for a, b, r, c in parts]
    glb.json["nodes"] = [{"name": "Mesh", "mesh": mesh(glb, shaped)}]
    glb.json["scene"] = 0
    glb.json["scenes"] = [{"nodes": [0]}]
    return glb


def clip(model, name):
    return {"$asset": "assets/res/character/player/%s/prefab/%s/%s.anim" % (model, model, name)}


def way(destination, mode=None, parameter=None, threshold=None, exit_time=None, duration=0.1):
    """A way to another state: on a condition, or once the state has played to its exit time."""
    result = {"destination": destination, "duration": duration}
    if mode:
        condition = {"mode": mode, "parameter": parameter}
        if threshold is not None:
            condition["threshold"] = threshold
        result["conditions"] = [condition]
    if exit_time is not None:
        result.update({"hasExitTime": True, "exitTime": exit_time})
    return result


# The players' figures stand, run while "Run" holds, and attack while "Attack" names an attack, coming back to
# standing after each swing. Jumping and carrying stand in place, since the figures have no such clips.
def leading_controller():
    model = "230pc04_zy01"
    return {
        "parameters": [{"name": "Attack", "type": "Int"}, {"name": "Run", "type": "Bool"},
                       {"name": "Jump", "type": "Trigger"}, {"name": "Carry", "type": "Trigger"},
                       {"name": "CarryWalk", "type": "Bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Stand", "states": [
            {"name": "Stand", "motion": clip(model, "stand"),
             "transitions": [way("Attack1", "Equals", "Attack", 1), way("Attack2", "Equals", "Attack", 2),
                             way("Run", "If", "Run", duration=0.15)]},
            {"name": "Run", "motion": clip(model, "run"), "transitions": [way("Stand", "IfNot", "Run", duration=0.15)]},
            {"name": "Attack1", "motion": clip(model, "attack1"), "transitions": [way("Stand", exit_time=1)]},
            {"name": "Attack2", "motion": clip(model, "attack1"), "speed": 1.4,
             "transitions": [way("Stand", exit_time=1)]},
            {"name": "Jump", "motion": clip(model, "stand"), "transitions": [way("Stand", exit_time=1, duration=0)]}],
            "anyStateTransitions": [{"destination": "Jump", "canTransitionToSelf": False,
                                     "conditions": [{"mode": "If", "parameter": "Jump"}]}]}]}


# Each class's controller plays the players' one; the women's figures swing with their own model's clip.
OVERRIDES = {
    "class1_m": [], "class4_m": [], "class5_m": [],
    "class6_f": [{"original": "attack1", "clip": clip("235pc06_zy01", "attack1")}],
}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=1, sort_keys=True)


def main():
    out = sys.argv[1]
    for name, colours in FIGURES.items():
        figure(name, colours).write(os.path.join(out, "assets/res/character/player", name, "prefab", name + ".glb"))
    for path, parts in PROPS.items():
        prop(parts).write(os.path.join(out, "assets/res", path + ".glb"))
    motion = os.path.join(out, "assets/res/character/motion")
    write_json(os.path.join(motion, "leading.controller"), leading_controller())
    for name, overrides in OVERRIDES.items():
        write_json(os.path.join(motion, name + ".overridecontroller"),
                   {"runtimeAnimatorController": {"$asset": "assets/res/character/motion/leading.controller"},
                    "overrides": overrides})


main()
