#!/usr/bin/env python3
"""Draws the library's image pieces (PNG) into gui/resources/images.

Each look is drawn whole at its natural size and then cut into its pieces, so
neighbouring pieces always line up. Run it again after changing a colour.
"""
import os
import struct
import sys
import zlib

SS = 4  # supersampling factor for anti-aliased edges


def hex_rgba(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        r, g, b, a = colour
        a *= coverage
        dr, dg, db, da = self.px[y][x]
        oa = a + da * (1 - a)
        if oa <= 0:
            self.px[y][x] = (0.0, 0.0, 0.0, 0.0)
            return
        self.px[y][x] = ((r * a + dr * da * (1 - a)) / oa, (g * a + dg * da * (1 - a)) / oa,
                         (b * a + db * da * (1 - a)) / oa, oa)

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        for j in range(h):
            c.px[j] = list(self.px[y + j][x:x + w])
        return c

    def save(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes(max(0, min(255, int(round(v * 255)))) for v in (r, g, b, a))

        def chunk(kind, data):
            out = struct.pack(">I", len(data)) + kind + data
            return out + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def inside_round_rect(px, py, x0, y0, x1, y1, radius, corners):
    """corners: set of 'tl', 'tr', 'bl', 'br' that are rounded."""
    if px < x0 or px >= x1 or py < y0 or py >= y1:
        return False
    for name, cx, cy in (("tl", x0 + radius, y0 + radius), ("tr", x1 - radius, y0 + radius),
                         ("bl", x0 + radius, y1 - radius), ("br", x1 - radius, y1 - radius)):
        if name not in corners:
            continue
        if ((name[1] == "l" and px < cx) or (name[1] == "r" and px > cx)) and \
           ((name[0] == "t" and py < cy) or (name[0] == "b" and py > cy)):
            if (px - cx) ** 2 + (py - cy) ** 2 > radius ** 2:
                return False
    return True


def coverage(x, y, x0, y0, x1, y1, radius, corners):
    hits = 0
    for sy in range(SS):
        for sx in range(SS):
            if inside_round_rect(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS, x0, y0, x1, y1, radius, corners):
                hits += 1
    return hits / (SS * SS)


def panel(c, x0, y0, x1, y1, radius, corners, top, bottom, border, grad_from=None, grad_to=None):
    """A filled rounded panel with a one-pixel border; the fill is a vertical gradient
    from `top` at row grad_from to `bottom` at row grad_to (the panel's own rows by default)."""
    g0 = y0 if grad_from is None else grad_from
    g1 = y1 - 1 if grad_to is None else grad_to
    for y in range(int(y0), int(y1 + 0.999)):
        t = 0.0 if g1 <= g0 else min(1.0, max(0.0, (y - g0) / float(g1 - g0)))
        fill = mix(top, bottom, t)
        for x in range(int(x0), int(x1 + 0.999)):
            outer = coverage(x, y, x0, y0, x1, y1, radius, corners)
            if outer <= 0:
                continue
            inner = coverage(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, max(0.0, radius - 1), corners)
            if border is not None:
                c.blend(x, y, border, outer - inner)
            else:
                inner = outer
            c.blend(x, y, fill, inner)


def arrow_down(c, x0, y0, w, h, colour):
    """A downward triangle w wide at its top edge y0 and h high, point at the bottom."""
    for y in range(int(y0), int(y0 + h + 0.999)):
        for x in range(int(x0), int(x0 + w + 0.999)):
            cov = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    px, py = x + (sx + 0.5) / SS - x0, y + (sy + 0.5) / SS - y0
                    if 0 <= py <= h and abs(px - w / 2.0) <= w / 2.0 * (1 - py / float(h)):
                        cov += 1
            c.blend(x, y, colour, cov / (SS * SS))


def cut_row(c, widths, names, out):
    x = 0
    for w, name in zip(widths, names):
        c.crop(x, 0, w, c.h).save(os.path.join(out, name))
        x += w


ALL = {"tl", "tr", "bl", "br"}


def main(out):
    os.makedirs(out, exist_ok=True)

    # Main text buttons, 10 by 20 pieces.
    looks = {
        "Normal": ("#5b9be0", "#2f6db3", "#255a96"),
        "Hover": ("#74aeec", "#3f80c8", "#2c64a3"),
        "Pressed": ("#2a5f9e", "#3a74b8", "#1e4b80"),
    }
    for state, (top, bottom, border) in looks.items():
        c = Canvas(30, 20)
        panel(c, 0, 0, 30, 20, 4, ALL, hex_rgba(top), hex_rgba(bottom), hex_rgba(border))
        cut_row(c, (10, 10, 10), ("MainLeftButton%sPart.png" % state, "MainMiddleButton%sPart.png" % state,
                                 "MainRightButton%sPart.png" % state), out)

    # Tab bar buttons, 10 by 24 pieces; the active tab opens into the page below it.
    for state, (top, bottom, border, bottom_open) in {
            "Normal": ("#eceef1", "#d6dae0", "#a9b0b8", False),
            "Active": ("#ffffff", "#f5f6f8", "#949ca6", True)}.items():
        c = Canvas(30, 24)
        panel(c, 0, 2, 30, 24 + (2 if bottom_open else 0), 5, {"tl", "tr"}, hex_rgba(top), hex_rgba(bottom),
              hex_rgba(border), 2, 23)
        if not bottom_open:
            for x in range(30):
                c.blend(x, 23, hex_rgba(border))
        cut_row(c, (10, 10, 10), ("left%sTabBarButton.png" % state, "middle%sTabBarButton.png" % state,
                                 "right%sTabBarButton.png" % state), out)

    # White group box: 15-pixel frame pieces, 448-pixel side edges and centre.
    c = Canvas(45, 478)
    panel(c, 0, 0, 45, 478, 7, ALL, hex_rgba("#fdfdfd"), hex_rgba("#e3e6ea"), hex_rgba("#c2c7ce"), 15, 462)
    nine(c, 15, 15, 15, 448, "WhiteGroupBox", out)

    # Transparent group box: only a soft outline, 12-pixel pieces and an empty 15-pixel centre.
    c = Canvas(36, 36)
    panel(c, 0, 0, 36, 36, 6, ALL, hex_rgba("#ffffff", 0.0), hex_rgba("#ffffff", 0.0),
          hex_rgba("#c9ced4", 0.8))
    nine(c, 12, 12, 12, 12, "TransparentGroupBox", out)
    Canvas(15, 15).save(os.path.join(out, "ImageMiddleTransparentGroupBox.png"))

    # Separators between tool bar buttons, 1 by 26.
    for state, colour in (("Normal", "#c3c8cf"), ("Pressed", "#7d8793")):
        c = Canvas(1, 26)
        for y in range(26):
            fade = min(1.0, min(y + 1, 26 - y) / 5.0)
            c.blend(0, y, hex_rgba(colour, fade))
        c.save(os.path.join(out, "SplitterToggleButton%s.png" % state))

    # Tables: selected row, header background and header divider.
    c = Canvas(1, 20)
    panel(c, 0, 0, 1, 20, 0, set(), hex_rgba("#dbe8f7"), hex_rgba("#c3d8f1"), None)
    c.save(os.path.join(out, "backgroundCurrentRowTable.png"))
    c = Canvas(1, 19)
    panel(c, 0, 0, 1, 18, 0, set(), hex_rgba("#f8f9fa"), hex_rgba("#e2e5e9"), None)
    c.blend(0, 18, hex_rgba("#bcc2ca"))
    c.save(os.path.join(out, "backgroundHeaderTable.png"))
    c = Canvas(1, 19)
    for y in range(3, 16):
        c.blend(0, y, hex_rgba("#bcc2ca"))
    c.save(os.path.join(out, "backgroundHeaderSeparator.png"))

    # Ribbon tool bar: background strip and drop-down arrow.
    c = Canvas(10, 61)
    panel(c, 0, 0, 10, 60, 0, set(), hex_rgba("#f6f7f9"), hex_rgba("#dde1e6"), None)
    for x in range(10):
        c.blend(x, 60, hex_rgba("#aab1ba"))
    c.save(os.path.join(out, "ToolBarBackgroud.png"))
    c = Canvas(7, 4)
    arrow_down(c, 0, 0, 7, 4, hex_rgba("#3c434b"))
    c.save(os.path.join(out, "ToolButtonMenuArrow.png"))

    # Combo box buttons, 22 high: a 6-pixel left end, a 10-pixel middle and a 22-pixel right
    # end that holds the drop-down arrow behind a divider.
    looks = {
        "Normal": ("#ffffff", "#e4e7eb", "#a7afb9", "#4a525c"),
        "Hover": ("#ffffff", "#eaf1fa", "#7f9cc0", "#2f3a46"),
        "Pressed": ("#d6dee8", "#eef1f4", "#71849c", "#222a33"),
    }
    for state, (top, bottom, border, arrow) in looks.items():
        c = Canvas(38, 22)
        panel(c, 0, 0, 38, 22, 3, ALL, hex_rgba(top), hex_rgba(bottom), hex_rgba(border))
        for y in range(4, 18):
            c.blend(16, y, hex_rgba(border, 0.7))
            c.blend(17, y, hex_rgba("#ffffff", 0.6))
        arrow_down(c, 23, 9, 8, 4, hex_rgba(arrow))
        cut_row(c, (6, 10, 22), ("LeftComboButton%s.png" % state, "MiddleComboButton%s.png" % state,
                                "RightComboButton%s.png" % state), out)

    # Ribbon buttons: strong look on the lit part, a faint one on its partner.
    looks = {
        "Hover": {"lit": ("#ffffff", 0.85, "#97abc4"), "dim": ("#ffffff", 0.35, "#bfc9d5")},
        "Pressed": {"lit": ("#c4d3e6", 1.0, "#7890b0"), "dim": ("#c4d3e6", 0.45, "#a3b2c6")},
    }
    for state, kinds in looks.items():
        for part, height, corners in (("", 54, ALL), ("Top", 34, {"tl", "tr"}), ("Bottom", 20, {"bl", "br"})):
            highlights = [("", "lit")] if part == "" else [("Top", "lit" if part == "Top" else "dim"),
                                                           ("Bottom", "lit" if part == "Bottom" else "dim")]
            for highlight, kind in highlights:
                colour, alpha, border = kinds[kind]
                c = Canvas(20, height)
                panel(c, 0, 0, 20, height, 3, corners, hex_rgba(colour, alpha), hex_rgba(colour, alpha * 0.8),
                      hex_rgba(border))
                cut_row(c, (5, 10, 5), ["ToolButton%s%s%s%s.png" % (part, piece, highlight, state)
                                        for piece in ("Left", "Middle", "Right")], out)


def nine(c, corner_w, corner_h, edge, side_h, name, out):
    w, h = c.w, c.h
    cw, ch = corner_w, corner_h
    mid_w = w - 2 * cw
    mid_h = h - 2 * ch
    pieces = {
        "TopLeft": (0, 0, cw, ch), "TopMiddle": (cw, 0, mid_w, ch), "TopRight": (w - cw, 0, cw, ch),
        "MiddleRight": (w - cw, ch, cw, mid_h), "BottomRight": (w - cw, h - ch, cw, ch),
        "BottomMiddle": (cw, h - ch, mid_w, ch), "BottomLeft": (0, h - ch, cw, ch),
        "MiddleLeft": (0, ch, cw, mid_h), "Middle": (cw, ch, mid_w, mid_h),
    }
    for piece, (x, y, pw, ph) in pieces.items():
        if piece == "Middle" and name == "TransparentGroupBox":
            continue
        c.crop(x, y, pw, ph).save(os.path.join(out, "Image%s%s.png" % (piece, name)))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "images"))
