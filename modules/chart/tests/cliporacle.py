#!/usr/bin/env python3
# Reference answers for the chart's segment geometry, from shapely: reads the rectangle and
# the segments as JSON on stdin, writes for each segment its clip by the rectangle, whether
# its infinite line meets the rectangle and its length, and the crossing of each segment's
# line with the next one's.
import json
import sys

from shapely.geometry import LineString, Point, box
from shapely.ops import clip_by_rect

FAR = 1e4

def extended(x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    return LineString([(x1 - FAR * dx, y1 - FAR * dy), (x2 + FAR * dx, y2 + FAR * dy)])

def ends(geometry):
    if geometry.is_empty:
        return []
    coords = list(geometry.coords) if geometry.geom_type == "LineString" else []
    if not coords:
        return []
    return [list(coords[0]), list(coords[-1])]

query = json.load(sys.stdin)
left, top, right, bottom = query["rect"]
area = box(left, top, right, bottom)
answers = []
segments = query["segments"]
for i, (x1, y1, x2, y2) in enumerate(segments):
    segment = LineString([(x1, y1), (x2, y2)])
    line = extended(x1, y1, x2, y2)
    answer = {
        "clip": ends(clip_by_rect(segment, left, top, right, bottom)),
        "lineMeets": line.intersects(area),
        "distance": Point(x1, y1).distance(Point(x2, y2)),
        "cross": None,
    }
    if i + 1 < len(segments):
        cross = line.intersection(extended(*segments[i + 1]))
        if cross.geom_type == "Point":
            answer["cross"] = [cross.x, cross.y]
    answers.append(answer)
json.dump(answers, sys.stdout)
