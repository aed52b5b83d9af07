"""The player-visible texts of the C++ sources, found by where they stand in the code.

The screens write their texts in a few forms only, and each form says where the text is shown:

    label("Label1", pxRect(x, y, w, h), "text").points(18)      a label of a layout table
    button("Command1", pxRect(x, y, w, h), "text")             a command button of a layout table
    const WindowDesign windowDesign{"text", w, h, ...}          a window's caption
    BoxMessage name{.title = "text", .text = "text"}           a message box
    saidAloud("text")                                            a text a screen reader says and no
                                                                window shows ({} is filled in when said)
    shownIn("warps", "text")                                     a text written away from the row
                                                                that shows it: a table of captions
                                                                picked at run time, a line a label is
                                                                told later; the room is the one of the
                                                                layout row (in the same folder) named
                                                                so, or taking its caption from it
    const rt::CountPhrase name{"残り%1回", "Label2", "Label3", "Label4"}
                                                                a count said as one phrase, its words
                                                                in the labels named, its number in the
                                                                middle one

References name the source file without a line: the template then changes only when a text does,
not whenever code above it moves.

A literal is found by walking out from it through the brackets that hold it: the call or initialiser it
is an argument of, and at which place. Any other literal with Japanese in it is an error, so a text
written in a new form cannot slip past the translators unnoticed; an ASCII literal anywhere else is a
name (of a control, a screen, a picture, a timer) and never a text.
"""

import os
import re

from messages import Fit, Site, has_words, is_japanese

# Literals that are Japanese but never shown as text: diagnostics and the name of the design's face.
NOT_SHOWN_CALLS = {"RT_CHECK", "fprintf", "QStringLiteral"}


def tokenize(source):
    """Tokens of C++ source as (kind, text, line): kinds 'id', 'num', 'str', 'punct'. Comments and
    preprocessor lines are dropped; adjacent string literals are joined as the compiler joins them."""
    tokens = []
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.index("*/", i) + 2
            line += source.count("\n", i, end)
            i = end
        elif c == "#" and source[source.rfind("\n", 0, i) + 1:i].strip() == "":
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif c == '"':
            j = i + 1
            chars = []
            while source[j] != '"':
                if source[j] == "\\":
                    chars.append(unescape(source[j + 1]))
                    j += 2
                else:
                    chars.append(source[j])
                    j += 1
            text = "".join(chars)
            if tokens and tokens[-1][0] == "str":
                tokens[-1] = ("str", tokens[-1][1] + text, tokens[-1][2])
            else:
                tokens.append(("str", text, line))
            i = j + 1
        elif c == "'":
            j = i + 1
            while source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            tokens.append(("num", source[i:j + 1], line))
            i = j + 1
        elif c.isalpha() or c == "_":
            m = re.compile(r"[A-Za-z_][A-Za-z0-9_]*").match(source, i)
            tokens.append(("id", m.group(), line))
            i = m.end()
        elif c.isdigit():
            m = re.compile(r"[0-9][0-9A-Za-z_.']*").match(source, i)
            tokens.append(("num", m.group(), line))
            i = m.end()
        else:
            two = source[i:i + 2]
            if two in ("::", "->", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "<<", ">>"):
                tokens.append(("punct", two, line))
                i += 2
            else:
                tokens.append(("punct", c, line))
                i += 1
    return tokens


def unescape(c):
    return {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}.get(c, c)


OPEN, CLOSE = "({[", ")}]"


def enclosing(tokens, k):
    """The bracket that holds token k: (index of the open bracket, place of k among its arguments)."""
    depth, place = 0, 0
    for j in range(k - 1, -1, -1):
        kind, text, _ = tokens[j]
        if kind != "punct":
            continue
        if text in CLOSE:
            depth += 1
        elif text in OPEN:
            if depth == 0:
                return j, place
            depth -= 1
        elif text == "," and depth == 0:
            place += 1
        elif text == ";" and depth == 0:
            return None, place
    return None, place


def matching(tokens, j):
    """Index of the bracket that closes the one opened at j."""
    depth = 0
    for m in range(j, len(tokens)):
        text = tokens[m][1]
        if tokens[m][0] == "punct" and text in OPEN:
            depth += 1
        elif tokens[m][0] == "punct" and text in CLOSE:
            depth -= 1
            if depth == 0:
                return m
    raise ValueError("unbalanced brackets")


def arguments(tokens, j):
    """The argument token lists of the call or initialiser opened at j."""
    end = matching(tokens, j)
    args, current, depth = [], [], 0
    for m in range(j + 1, end):
        kind, text, _ = tokens[m]
        if kind == "punct" and text in OPEN:
            depth += 1
        elif kind == "punct" and text in CLOSE:
            depth -= 1
        if kind == "punct" and text == "," and depth == 0:
            args.append(current)
            current = []
        else:
            current.append(tokens[m])
    if current:
        args.append(current)
    return args


def owner_name(tokens, j):
    """What the bracket opened at j belongs to: the called function, the initialised variable, the
    function whose body it is, or 'return'."""
    m = j - 1
    if m >= 0 and tokens[m][1] == "=":
        m -= 1
    if m < 0:
        return None
    kind, text, _ = tokens[m]
    if kind == "id":
        return text
    if text == ")" and tokens[j][1] == "{":
        depth = 0
        for p in range(m, -1, -1):
            if tokens[p][1] == ")":
                depth += 1
            elif tokens[p][1] == "(":
                depth -= 1
                if depth == 0:
                    return tokens[p - 1][1] if p and tokens[p - 1][0] == "id" else None
    return None


def design_rect(tokens, args):
    """Width and height in pixels of a control's pxRect(x, y, w, h) argument, when written as numbers,
    there or where the variable passed is set."""
    for arg in args:
        if len(arg) == 1 and arg[0][0] == "id":
            for m in range(len(tokens) - 2):
                if tokens[m][1] == arg[0][1] and tokens[m + 1][1] == "=" and tokens[m + 2][1] == "pxRect":
                    arg = tokens[m + 2:matching(tokens, m + 3) + 1]
                    break
        if arg and arg[0][1] == "pxRect":
            inner = arguments(arg, 1)
            if len(inner) == 4 and all(len(a) == 1 and a[0][0] == "num" for a in inner[2:]):
                return int(inner[2][0][1]), int(inner[3][0][1])
    return None


def chained(tokens, j, modifier, default):
    """The number a layout row's chain gives its control through .modifier(N): .points(18)."""
    m = matching(tokens, j) + 1
    while m + 1 < len(tokens) and tokens[m][1] == "." and tokens[m + 1][0] == "id":
        if tokens[m + 1][1] == modifier:
            return float(tokens[m + 3][1])
        m = matching(tokens, m + 2) + 1
    return default


def chained_points(tokens, j):
    """The .points(N) a layout row's chain gives its control, 0 for the default face."""
    return chained(tokens, j, "points", 0.0)


def label_rooms(tokens):
    """The room of every label a layout table in these tokens declares, by name, as a translation has
    it: the design's size, or the wider .widthTranslatedPx(N)."""
    rooms = {}
    for j in range(1, len(tokens)):
        if tokens[j][1] == "(" and tokens[j - 1][1] == "label" and tokens[j + 1][0] == "str":
            rect = design_rect(tokens, arguments(tokens, j))
            if rect:
                width = int(chained(tokens, j, "widthTranslatedPx", rect[0]))
                rooms[tokens[j + 1][1]] = Fit.label(width, rect[1], chained_points(tokens, j))
    return rooms


def count_phrases(tokens, path):
    """The counts said as one phrase (const rt::CountPhrase name{phrase, before, number, after}), as
    {index of the phrase's literal: (name, Fit)}, and the names of the labels that hold their words."""
    phrases, word_labels = {}, set()
    rooms = None
    for j in range(2, len(tokens)):
        if tokens[j][1] == "{" and tokens[j - 2][1] == "CountPhrase":
            if rooms is None:
                rooms = label_rooms(tokens)
            args = [arg[0][1] for arg in arguments(tokens, j)]
            sides = []
            for name in (args[1], args[3]):
                if name and name not in rooms:
                    raise ValueError("%s:%d: a count's label %s that no layout here declares" % (
                        path, tokens[j][2], name))
                sides.append(rooms[name] if name else None)
                word_labels.add(name)
            phrases[j + 1] = (tokens[j - 1][1], Fit.count(*sides))
    return phrases, word_labels - {""}


# Sources of flow/ that are not one screen of their own.
FLOW_SHARED = {"game_clock": "the game clock of every timed game and story screen"}
# Screens whose texts no player ever sees: the picture library is a store of pictures, never shown.
NEVER_SHOWN = {"picture_library"}


def screen_of(path):
    """The screen a source file belongs to: games/<screen>/..., flow/<screen>.cpp, else None."""
    parts = path.split("/")
    if parts[0] == "games":
        return parts[1]
    if parts[0] == "flow":
        return os.path.splitext(parts[1])[0]
    return None


def where(screen):
    return " on %s" % FLOW_SHARED.get(screen, screen) if screen else ""


def classify(tokens, k, path, counts=({}, set()), root="."):
    """(Site kind, Fit, comment) for the literal at k, or None when it is not a shown text."""
    screen = screen_of(path)
    if screen in NEVER_SHOWN:
        return "skip"
    on = where(screen)
    phrases, word_labels = counts
    if k in phrases:
        name, fit = phrases[k]
        return ("A count said as one phrase (%s%s): %%1 is the number, shown large in a label of its own; the "
                "words before and after it go in the labels either side" % (name, on), fit)
    j, place = enclosing(tokens, k)
    if j is None:
        return None
    bracket = tokens[j][1]
    owner = owner_name(tokens, j)
    if bracket == "(" and owner == "saidAloud" and place == 0:
        variable = next((tokens[m - 1][1] for m in range(j, 0, -1) if tokens[m][1] == "="), "?")
        return ("Said by a screen reader, never shown (%s): a picture's or window's name, or the clock read "
                "aloud; {} is a number or word filled in when said, keep every {}" % variable, Fit.free())
    if bracket == "(" and owner == "shownIn" and place == 1:
        return marked_site(tokens, j, path, root)
    if bracket == "(" and owner in NOT_SHOWN_CALLS:
        return "skip"
    if bracket == "(" and owner in ("label", "button") and place == 2:
        args = arguments(tokens, j)
        rect = design_rect(tokens, args)
        points = chained_points(tokens, j)
        name = args[0][0][1] if args[0] and args[0][0][0] == "str" else "?"
        if owner == "label" and name in word_labels:
            return "skip"  # its words are a count's, given by the phrase
        if rect is None:
            raise ValueError("%s:%d: a %s whose size is not written as numbers" % (path, tokens[k][2], owner))
        if owner == "label":
            fit = Fit.label(rect[0], rect[1], points)
            return ("Label %s%s" % (name, on), fit)
        fit = Fit.button(rect[0], rect[1], points)
        return ("Button %s%s" % (name, on), fit)
    # Designated initialisers: {.title = "...", .text = "..."}
    if tokens[k - 1][1] == "=" and tokens[k - 3][1] == "." and bracket == "{":
        field = tokens[k - 2][1]
        var = owner or "?"
        if field == "title":
            return ("Title of the message box %s%s" % (var, on), Fit.free())
        if field == "text":
            return ("Text of the message box %s%s (one line; the box grows to hold it)" % (var, on), Fit.free())
    if bracket == "{" and place == 0 and j >= 2 and tokens[j - 2][1] == "WindowDesign":
        args = arguments(tokens, j)
        width = args[1][0][1] if len(args) > 1 else "?"
        return ("Window caption%s (%s, a window %s px wide)" % (on, tokens[j - 1][1], width), Fit.free())
    return None


def layout_rows(folder):
    """The label and button rows of the layouts in the sources of a folder, as (kind, name, the ids of
    the caption's expression, Fit, file)."""
    rows = []
    for filename in sorted(os.listdir(folder)):
        if not filename.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(folder, filename), encoding="utf-8") as f:
            tokens = tokenize(f.read())
        for j in range(2, len(tokens)):
            kind = tokens[j - 1][1]
            if tokens[j][1] != "(" or kind not in ("label", "button") or tokens[j - 2][1] in ("&", "."):
                continue
            args = arguments(tokens, j)
            rect = design_rect(tokens, args) if len(args) >= 2 else None
            if rect is None:
                continue
            name = args[0][0][1] if args[0] and args[0][0][0] == "str" else ""
            ids = {t[1] for t in args[2] if t[0] == "id"} if len(args) > 2 else set()
            points = chained_points(tokens, j)
            fit = Fit.label(rect[0], rect[1], points) if kind == "label" else Fit.button(rect[0], rect[1], points)
            rows.append((kind, name, ids, fit, filename))
    return rows


def marked_site(tokens, j, path, root):
    """The site of a text marked shownIn(shown_by, text): the room of the layout row of the same folder
    that shown_by names, or that takes its caption from it."""
    shown_by = arguments(tokens, j)[0][0][1]
    if not shown_by:
        variable = next((tokens[m - 1][1] for m in range(j, 0, -1) if tokens[m][1] == "="), "?")
        return ("Text %s (the window or box grows to hold it)" % variable, Fit.free())
    folder = os.path.dirname(path)
    rows = [row for row in layout_rows(os.path.join(root, folder)) if shown_by in (row[1], *row[2])]
    if not rows:
        raise ValueError("%s:%d: no layout row of %s/ shows %r" % (path, tokens[j][2], folder, shown_by))
    kind, name, _, fit, filename = rows[0]
    screen = screen_of(os.path.join(folder, filename))
    control = "%s %s" % (kind.capitalize(), name) if name else "A %s" % kind
    on = where(screen) or (" on a story screen" if folder == "story" else "")
    told = ", its caption picked from %s" % shown_by if shown_by != name else ", told its text as the game goes"
    return (control + on + told, fit)


def extract(root, folders):
    """Sites of every shown text in the C++ sources under the folders, as (msgid, Site) in source order."""
    found, errors = [], []
    for folder in folders:
        for dirpath, dirnames, filenames in sorted(os.walk(os.path.join(root, folder))):
            dirnames.sort()
            for filename in sorted(filenames):
                if not filename.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, filename), root)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    tokens = tokenize(f.read())
                try:
                    counts = count_phrases(tokens, path)
                except ValueError as e:
                    errors.append(str(e))
                    continue
                for k, (kind, text, line) in enumerate(tokens):
                    if kind != "str" or not has_words(text):
                        continue
                    try:
                        found_site = classify(tokens, k, path, counts, root)
                    except ValueError as e:
                        errors.append(str(e))
                        continue
                    if found_site == "skip":
                        continue
                    if found_site is None:
                        if is_japanese(text):
                            errors.append("%s:%d: Japanese text in a place no rule knows: %r" % (path, line, text))
                        continue
                    what, fit = found_site
                    found.append((text, Site(path, what, fit, screen_of(path))))
    return found, errors
