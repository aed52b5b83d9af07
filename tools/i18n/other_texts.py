"""The texts outside the C++ sources: the story lines and the web page's own words."""

import json
import os
import sys

from messages import Fit, Site, has_words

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


# The web page's own words: app/web/page/words.json names each by the key the page shows it under,
# with its Japanese. In the catalogue they have a context of their own, apart from the game's texts.
PAGE_WORDS = "app/web/page/words.json"
PAGE_CONTEXT = "page"


def page_words(root):
    """The page's words as {key: Japanese}, in the order the file lists them."""
    with open(os.path.join(root, PAGE_WORDS), encoding="utf-8") as f:
        return json.load(f)


def page_sites(root):
    return [(text, Site("%s:%s" % (PAGE_WORDS, key), "The web page's own words (%s)" % key, Fit.free(), None,
                         PAGE_CONTEXT))
            for key, text in page_words(root).items()]
