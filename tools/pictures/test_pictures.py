#!/usr/bin/python3
"""Checks the committed pictures: what the C++ side loads by name must exist at
the size its screen lays out, with its 2x rendering for HiDPI screens beside
it, and must be what the generator draws today; likewise the desktop icon in
each of its sizes and as an SVG.

run: ctest -R assets.pictures, which passes the icon's id and sizes from the build; by hand,
/usr/bin/python3 tools/pictures/test_pictures.py checks the pictures and skips the icon.
"""
import filecmp
import io
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops, ImageFilter, ImageStat

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "pictures")
# The pictures drawn again in another language, each under the name of the Japanese picture it replaces.
LANGUAGE_FOLDERS = {"en": os.path.join(PICTURES, "en")}
ICONS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "app", "desktop", "icons")
WEB_ICONS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "app", "web", "page", "icons")
# The build's application id and icon sizes (APP_ID and ICON_SIZES in CMakeLists.txt), which ctest's
# assets.pictures passes.
APP_ID = os.environ.get("RINNE_APP_ID")
ICON_SIZES = [int(n) for n in os.environ.get("RINNE_ICON_SIZES", "").split()]
sys.path.insert(0, HERE)
import icon  # noqa: E402  (after the path to the picture tool)

# (name prefix, indices or None for a single picture, width, height, stands over other controls)
EXPECTED = [
    ("sozai_puznum", range(9), 70, 70, False),
    ("sozai_hanmark", range(2), 500, 185, True),
    ("sozai_slotmark", range(7), 100, 100, False),
    ("sozai_uwa", None, 100, 100, False),
    ("sozai_Image1", None, 40, 40, True),
    ("sozai_keypanel", range(1, 3), 40, 40, True),
    ("sozai_parpane", range(11), 80, 80, True),
    ("sozai_dicemark", range(21), 160, 160, True),
    ("sozai_tekiimage", range(2), 40, 40, True),
    ("sozai_rinneimg", None, 36, 57, True),
    ("sozai_purapane", range(9), 50, 50, False),
    ("sozai_redimg", None, 50, 50, False),
    ("sozai_typera", range(12), 300, 400, False),
    ("sozai_minimark", range(3), 200, 100, True),
    ("ninepazzle_Image3", None, 640, 480, False),
    ("slotmashine_Image2", None, 640, 480, False),
    ("slotmashine_Image1", None, 120, 50, True),
    ("slotmashine_Image3", None, 80, 80, True),
    ("keysearch2_Image4", None, 640, 480, False),
    ("keysearch2_Image1", None, 300, 200, True),
    ("keysearch2_Image2", None, 80, 80, True),
    ("manasugo_Image3", None, 640, 480, False),
    ("manasugo_Image4", None, 80, 80, True),
    ("manasugo_Image5", None, 300, 452, True),
    ("manasugo_Image6", None, 500, 200, True),
    ("movemove_Image6", None, 640, 480, False),
    ("movemove_Image5", None, 80, 80, True),
    ("movemove_idou", None, 80, 40, True),
    ("purasufight_Image3", None, 640, 480, False),
    ("purasufight_Image2", None, 50, 50, False),
    ("purasufight_Image4", None, 40, 40, True),
    ("bossbuttle_Image4", None, 640, 480, False),
    ("bossbuttle_Image1", None, 100, 100, False),
    ("bossbuttle_Image2", None, 100, 100, False),
    ("gameover_Image1", None, 640, 480, False),
    ("mesareaepi3_Image1", None, 640, 480, False),
]


def expected_pictures():
    for prefix, indices, w, h, clear in EXPECTED:
        for name in ([prefix] if indices is None else [f"{prefix}_{i}" for i in indices]):
            yield name, w, h, clear


def one_x_files(folder=PICTURES):
    return {f[:-4] for f in os.listdir(folder) if f.endswith(".gif") and not f.endswith("@2x.gif")}


def on_grey(im):
    """The picture as it shows over a mid-grey ground: transparent pixels keep no colour of their own."""
    ground = Image.new("RGBA", im.size, (128, 128, 128, 255))
    ground.alpha_composite(im.convert("RGBA"))
    return ground.convert("RGB")


def read_index():
    with open(os.path.join(PICTURES, "pictures.tsv"), encoding="utf-8") as tsv:
        rows = [line.rstrip("\n").split("\t") for line in tsv]
    return {name: (int(w), int(h), desc) for name, w, h, desc in rows}


class CommittedPictures(unittest.TestCase):
    def test_each_picture_has_its_size_and_transparency(self):
        index = read_index()
        for name, w, h, clear in expected_pictures():
            with self.subTest(name=name):
                self.assertIn(name, index)
                self.assertEqual(index[name][:2], (w, h))
                for file, size in ((name + ".gif", (w, h)), (name + "@2x.gif", (2 * w, 2 * h))):
                    with Image.open(os.path.join(PICTURES, file)) as im:
                        self.assertEqual(im.format, "GIF", file)
                        self.assertEqual(im.size, size, file)
                        self.assertEqual("transparency" in im.info, clear, file)

    def test_each_2x_picture_shows_what_its_1x_picture_shows(self):
        # Reduced to 1x and softened, the two differ only by their smoothing (at most 4 levels on
        # average here); a different picture, even one differing by a single numeral, by 8 or more.
        folders = [PICTURES] + list(LANGUAGE_FOLDERS.values())
        for folder, name in sorted((folder, name) for folder in folders for name in one_x_files(folder)):
            with self.subTest(name=os.path.relpath(os.path.join(folder, name), PICTURES)):
                with Image.open(os.path.join(folder, name + ".gif")) as one, \
                        Image.open(os.path.join(folder, name + "@2x.gif")) as two:
                    a = on_grey(one).filter(ImageFilter.GaussianBlur(1))
                    b = on_grey(two).resize(one.size, Image.BOX).filter(ImageFilter.GaussianBlur(1))
                    self.assertLess(max(ImageStat.Stat(ImageChops.difference(a, b)).mean), 6)

    def test_index_lists_exactly_the_files(self):
        index = read_index()
        files = one_x_files()
        self.assertEqual(set(index), files)
        self.assertEqual({f for f in os.listdir(PICTURES) if f.endswith("@2x.gif")}, {n + "@2x.gif" for n in files})
        self.assertEqual(set(index), {name for name, *_ in expected_pictures()})
        for name, (_, _, desc) in index.items():
            self.assertTrue(desc.strip(), name)

    def test_each_translated_picture_stands_in_for_a_japanese_one(self):
        # Same name, size and transparency as the picture it replaces, so a screen lays it out alike.
        japanese = {name: (w, h, clear) for name, w, h, clear in expected_pictures()}
        for language, folder in LANGUAGE_FOLDERS.items():
            files = one_x_files(folder)
            self.assertEqual({f for f in os.listdir(folder) if f.endswith("@2x.gif")}, {n + "@2x.gif" for n in files})
            for name in sorted(files):
                with self.subTest(language=language, name=name):
                    self.assertIn(name, japanese)
                    w, h, clear = japanese[name]
                    with Image.open(os.path.join(folder, name + ".gif")) as im:
                        self.assertEqual((im.size, "transparency" in im.info), ((w, h), clear))

    def test_generator_reproduces_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, os.path.join(HERE, "make_pictures.py"), "--out", out], check=True)
            made = files_under(out)
            self.assertEqual(made, files_under(PICTURES))
            _, mismatch, errors = filecmp.cmpfiles(out, PICTURES, made, shallow=False)
            self.assertEqual(mismatch + errors, [])


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, fs in os.walk(folder) for f in fs)


@unittest.skipUnless(APP_ID and ICON_SIZES, "the icon's id and sizes come from the build: run ctest -R assets.pictures")
class CommittedIcon(unittest.TestCase):
    def test_each_png_has_its_folders_size_on_a_rounded_tile(self):
        # A desktop picks the file by its folder; the corners stay clear so the tile shows rounded
        # on any panel colour.
        for n in ICON_SIZES:
            with self.subTest(size=n):
                with Image.open(icon.png_path(ICONS, APP_ID, n)) as im:
                    self.assertEqual((im.format, im.mode, im.size), ("PNG", "RGBA", (n, n)))
                    self.assertEqual(im.getpixel((0, 0))[3], 0)
                    self.assertEqual(im.getpixel((n - 1, n - 1))[3], 0)

    def test_svg_shows_what_the_largest_png_shows(self):
        # Rendered by librsvg (what GTK desktops use) and softened, the SVG differs from the 256 px
        # PNG by at most about 15 levels at any pixel (edge smoothing); leaving out a pupil, turning
        # an arc the other way or doubling the outlines differs by 80 or more.
        rendered = subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", icon.svg_path(ICONS, APP_ID)],
                                  capture_output=True, check=True).stdout
        with Image.open(io.BytesIO(rendered)) as svg, Image.open(icon.png_path(ICONS, APP_ID, 256)) as png:
            a = on_grey(svg).filter(ImageFilter.GaussianBlur(2))
            b = on_grey(png).filter(ImageFilter.GaussianBlur(2))
            worst = max(hi for _, hi in ImageChops.difference(a, b).getextrema())
        self.assertLess(worst, 40)

    def test_generator_reproduces_the_committed_icons(self):
        desktop = ["--id", APP_ID, "--sizes", *map(str, ICON_SIZES), "--out"]
        for option, folder in ((desktop, ICONS), (["--web"], WEB_ICONS)):
            with self.subTest(option=option[-1]), tempfile.TemporaryDirectory() as out:
                subprocess.run([sys.executable, os.path.join(HERE, "icon.py"), *option, out], check=True)
                made = files_under(out)
                self.assertEqual(made, files_under(folder))
                _, mismatch, errors = filecmp.cmpfiles(out, folder, made, shallow=False)
                self.assertEqual(mismatch + errors, [])

if __name__ == "__main__":
    unittest.main()
