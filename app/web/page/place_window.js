// Where a window shows on the desk and at what scale.

// The parts of a window's element (game_page.js makes them: title bar, then the view holding the
// client area at the window's own size).
export function windowParts(frame) {
    const bar = frame.firstChild, view = bar.nextSibling, client = view.firstChild;
    return {frame, bar, view, client, width: parseInt(client.style.width), height: parseInt(client.style.height)};
}

// A window centred at its own size; one larger than the view is scaled down to fit, and on a touch
// screen every window fills the view's width or height, whichever comes first. Returns the scale.
// Clicks are mapped back to the window's own pixels (GamePage.pointer), so they land where they show.
export function placeWindow(desk, w) {
    const touch = matchMedia('(pointer: coarse)').matches;
    const margin = touch ? 0 : 8, border = 2;
    const deskWidth = desk.clientWidth, deskHeight = desk.clientHeight;
    const fit = Math.min((deskWidth - margin - border) / w.width,
                         (deskHeight - margin - border - w.bar.offsetHeight) / w.height);
    // Whole pixels: a window at a half pixel would blur every picture and glyph in it.
    const shown = scaleInto(w.view, w.client, w.width, w.height, touch ? fit : Math.min(1, fit));
    w.frame.style.width = shown.width + 'px';
    w.frame.style.left = Math.max(0, Math.round((deskWidth - shown.width - border) / 2)) + 'px';
    w.frame.style.top = Math.max(0, Math.round((deskHeight - w.frame.offsetHeight) / 2)) + 'px';
    return shown.scale;
}

// Shows `inner` (its own size width x height) in `view` at `scale`, rounded to whole pixels on screen.
export function scaleInto(view, inner, width, height, scale) {
    const shownWidth = Math.max(1, Math.round(width * scale)), shownHeight = Math.max(1, Math.round(height * scale));
    view.style.width = shownWidth + 'px';
    view.style.height = shownHeight + 'px';
    inner.style.transform = shownWidth === width && shownHeight === height ? ''
        : `scale(${shownWidth / width}, ${shownHeight / height})`;
    return {width: shownWidth, height: shownHeight, scale: shownWidth / width};
}
