"""The texts outside the C++ sources: the story lines and the web page's own words."""

import json
import os
import sys

from messages import Fit, Site, has_words

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "story"))
import check_story  # noqa: E402  (the story's own layout table and the label's measures)

STORY_FIT = Fit.line(check_story.LABEL_PX, check_story.WIDTH_LIMIT_PX, check_story.FONT_PX * 72 / 96)


def story_sites(root):
    """Every story line with words, as (msgid, Site), screen by screen (in file name order)."""
    found = []
    story_dir = os.path.join(root, "assets", "story")
    for screen in sorted(name[:-len(".txt")] for name in os.listdir(story_dir) if name.endswith(".txt")):
        path = "assets/story/%s.txt" % screen
        with open(os.path.join(root, path), encoding="utf-8") as f:
            rows = f.read().rstrip("\n").split("\n")
        page, slot = 1, 0
        for number, row in enumerate(rows, 1):
            marks, text = row.split("\t", 1)
            slot += 1
            if has_words(text):
                what = "Story %s, page %d, line %d" % (screen, page, slot)
                found.append((text, Site("%s:%d" % (path, number), what, STORY_FIT, screen)))
            if "p" in marks or slot >= check_story.PAGE_SLOTS:
                page, slot = page + 1, 0
    return found


# The web page's own words: app/web/page/words.json names each by the key the page shows it under,
# with its Japanese. In the catalogue they have a context of their own, apart from the game's texts.
PAGE_WORDS = "app/web/page/words.json"
PAGE_CONTEXT = "page"


def page_words(root):
    """The page's words as {key: Japanese}, in the order the file lists them."""
    with open(os.path.join(root, PAGE_WORDS), encoding="utf-8") as f:
        return json.load(f)


def page_sites(root):
    return [(text, Site("%s:%s" % (PAGE_WORDS, key), "The web page's own words (%s)" % key, Fit.free(), None))
            for key, text in page_words(root).items()]
