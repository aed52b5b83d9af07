#!/usr/bin/python3
"""The page's pictures: every GIF of the game made lossless WebP, each pixel the same (transparent ones
included, colour and all: -exact), about half the bytes. An animated GIF is kept as it is (WebP would
need its frames and timings carried over; none of the game's is animated today).

    web_pictures.py SOURCE_DIR OUT_DIR

SOURCE_DIR's GIFs and those of its language folders (en/ ...) go to OUT_DIR by the same names, .webp
in place of .gif; a picture is made again only when its GIF is newer. The desktop keeps the GIFs."""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image


def animated(path):
    with Image.open(path) as image:
        return getattr(image, "n_frames", 1) > 1


def make(source, target):
    if animated(source):
        target = target[:-len(".webp")] + ".gif"
        if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(source):
            with open(source, "rb") as read, open(target, "wb") as write:
                write.write(read.read())
        return
    if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
        return
    # cwebp reads no GIF: the decoded pixels go through a PNG, alpha kept where the GIF has transparency.
    with Image.open(source) as image, tempfile.NamedTemporaryFile(suffix=".png") as png:
        has_alpha = "transparency" in image.info
        image.convert("RGBA" if has_alpha else "RGB").save(png.name)
        subprocess.run(["cwebp", "-quiet", "-lossless", "-exact", png.name, "-o", target + ".part"], check=True)
    os.replace(target + ".part", target)


def main(source_dir, out_dir):
    jobs = []
    for folder, _, names in os.walk(source_dir):
        relative = os.path.relpath(folder, source_dir)
        os.makedirs(os.path.join(out_dir, relative), exist_ok=True)
        for name in sorted(names):
            if name.endswith(".gif"):
                jobs.append((os.path.join(folder, name), os.path.join(out_dir, relative, name[:-4] + ".webp")))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda job: make(*job), jobs))
    # A picture no longer drawn goes from the page too.
    made = {os.path.normpath(os.path.splitext(target)[0]) for _, target in jobs}
    for folder, _, names in os.walk(out_dir):
        for name in names:
            if os.path.normpath(os.path.splitext(os.path.join(folder, name))[0]) not in made:
                os.remove(os.path.join(folder, name))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: web_pictures.py SOURCE_DIR OUT_DIR")
    main(*sys.argv[1:])
