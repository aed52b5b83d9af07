"""The texts outside the C++ sources: the story lines and the web page's own words."""

import os
import re
import sys

from messages import Fit, Site, has_words, is_japanese

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "story"))
import check_story  # noqa: E402  (the story's own layout table and the label's measures)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
import translated  # noqa: E402  (the words drawn into the pictures)

STORY_FIT = Fit.line(check_story.LABEL_PX, check_story.WIDTH_LIMIT_PX, check_story.FONT_PX * 72 / 96)


def story_sites(root):
    """Every story line with words, as (msgid, Site), screen by screen (in file name order), with who
    speaks it, to whom and how, where it is speech."""
    story_dir = os.path.join(root, "assets", "story")
    speakers, _ = check_story.voices(story_dir)
    found = []
    for line in check_story.story_lines(story_dir):
        if not has_words(line.text):
            continue
        what = "Story %s, page %d, line %d" % (line.screen, line.page, line.slot)
        voice = speakers.get((line.screen, line.number))
        if voice:
            what += ". " + voice.describe()
        reference = "assets/story/%s.txt:%d" % (line.screen, line.number)
        found.append((line.text, Site(reference, what, STORY_FIT, line.screen)))
    return found


def picture_sites(root):
    """Every word drawn into a picture, as (msgid, Site), in a context of its own."""
    return [(japanese, Site("tools/pictures/translated.py", "Words drawn into a picture: " + room.where,
                            Fit.picture(room.width, room.size, room.lines), None, translated.CONTEXT))
            for japanese, room in translated.words()]


# The page's words are written "日本語 / English" today, both at once; the Japanese half is the message.
PAGE_FILES = ["app/web/page/index.html", "app/web/page/loader.js", "app/web/page/game_page.js"]
PAGE_TEXT = re.compile(r">([^<>]+)<|'([^'\n]+)'|\"([^\"\n]+)\"|`([^`\n]+)`")
PAGE_SPLIT = re.compile(r"\s+(?:/|—)\s+")
# A sample letter that makes the browser load the face: never shown.
PAGE_NOT_SHOWN = re.compile(r"fonts\.load\(")
PAGE_WHAT = {
    "index.html": "The web page's own words",
    "loader.js": "The web page's notice or status line",
    "game_page.js": "The web page's window frame",
}


def page_sites(root):
    found = []
    for path in PAGE_FILES:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            lines = f.read().split("\n")
        for number, line in enumerate(lines, 1):
            if PAGE_NOT_SHOWN.search(line):
                continue
            for m in PAGE_TEXT.finditer(line):
                # A text whose English half follows on the next line ends in its separator here.
                text = next(g for g in m.groups() if g is not None).strip().removesuffix(" /")
                if not is_japanese(text):
                    continue
                halves = PAGE_SPLIT.split(text, maxsplit=1)
                what = PAGE_WHAT[os.path.basename(path)]
                if len(halves) == 2:
                    what += " (shown today as %r; in a language of its own, only that language's words)" % text
                found.append((halves[0], Site("%s:%d" % (path, number), what, Fit.free(), None)))
    return found
