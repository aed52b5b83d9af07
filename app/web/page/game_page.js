// The page side of the web host: draws what the game's C++ host tells it (windows, controls, message
// boxes) and queues what the player does for the game's loop to take, waking the loop if it sleeps.
// It decides nothing of the game: hit-testing, clicks and double clicks are the host's (pointer.cpp).
'use strict';

class GamePage {
    constructor(desk) {
        this.desk = desk;
        this.windows = new Map();  // id -> {frame, client, width, height, name}
        this.controls = new Map(); // id -> {element, kind, last}
        this.boxes = [];           // open message boxes, innermost last
        this.inputs = [];
        this.wakeLoop = null;      // resolves the loop's sleep
        this.sleepTimer = null;
        this.loopWakeups = 0;      // how often the game's loop woke (a benchmark reads it)
        this.onEnded = () => {};
        this.onFirstWindow = () => {};
        this.shownOnce = false;
        this.relayout = () => this.placeWindows();
        window.addEventListener('resize', this.relayout);
    }

    // --- Windows ---------------------------------------------------------------------------------
    createWindow(id, name, caption, width, height) {
        const frame = element('div', 'window');
        frame.dataset.screen = name;
        frame.hidden = true;
        const bar = titleBar(caption, () => this.queue({kind: 3, target: id}));
        const client = element('div', 'client');
        client.style.width = width + 'px';
        client.style.height = height + 'px';
        frame.append(bar, client);
        this.listenToMouse(id, client, width, height);
        this.desk.append(frame);
        this.windows.set(id, {frame, client, width, height, name});
    }

    setWindow(id, visible, back) {
        const w = this.windows.get(id);
        w.client.style.backgroundColor = back < 0 ? '' : colour(back);
        if (w.frame.hidden === !visible)
            return;
        w.frame.hidden = !visible;
        this.placeWindows();
        if (visible && !this.shownOnce) {
            this.shownOnce = true;
            requestAnimationFrame(() => this.onFirstWindow());
        }
    }

    destroyWindow(id) {
        const w = this.windows.get(id);
        for (const [controlId, control] of this.controls) {
            if (control.window === id)
                this.controls.delete(controlId);
        }
        w.frame.remove();
        this.windows.delete(id);
        this.placeWindows();
    }

    // Every window centred; one larger than the view is scaled down to fit, and clicks are mapped back
    // to the window's own pixels (listenToMouse), so they land where they show.
    placeWindows() {
        const margin = 8;
        for (const w of this.windows.values()) {
            if (w.frame.hidden)
                continue;
            const fullWidth = w.frame.offsetWidth, fullHeight = w.frame.offsetHeight;
            const scale = Math.min(1, (this.desk.clientWidth - margin) / fullWidth,
                                   (this.desk.clientHeight - margin) / fullHeight);
            // Whole pixels: a window at a half pixel would blur every picture and glyph in it.
            w.frame.style.left = Math.max(0, Math.round((this.desk.clientWidth - fullWidth * scale) / 2)) + 'px';
            w.frame.style.top = Math.max(0, Math.round((this.desk.clientHeight - fullHeight * scale) / 2)) + 'px';
            w.frame.style.transform = scale < 1 ? `scale(${scale})` : '';
        }
    }

    listenToMouse(id, client, width, height) {
        const point = (event) => {
            const r = client.getBoundingClientRect();
            return {x: (event.clientX - r.left) * width / r.width, y: (event.clientY - r.top) * height / r.height};
        };
        client.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            client.setPointerCapture(event.pointerId);
            const p = point(event);
            this.queue({kind: 1, target: id, x: p.x, y: p.y, time: event.timeStamp});
        });
        client.addEventListener('pointerup', (event) => {
            if (event.button !== 0)
                return;
            const p = point(event);
            this.queue({kind: 2, target: id, x: p.x, y: p.y, time: event.timeStamp});
        });
        client.addEventListener('dblclick', (event) => event.preventDefault());
    }

    // --- Controls ------------------------------------------------------------------------------
    createControl(windowId, id, kind, name) {
        const e = element('div', ['label', 'button', 'image', 'line'][kind]);
        e.dataset.control = name;
        if (kind === 2)
            e.append(document.createElement('img'));
        if (kind === 3)
            e.innerHTML = '<svg><line stroke="black" stroke-width="1" shape-rendering="crispEdges"/></svg>';
        this.windows.get(windowId).client.append(e);
        this.controls.set(id, {element: e, kind, window: windowId, last: {}});
    }

    setLabel(id, x, y, w, h, visible, text, fontPx, centre, opaque, back, fore) {
        const c = this.controls.get(id);
        this.place(c, x, y, w, h, visible);
        const s = c.element.style, last = c.last;
        if (last.text !== text)
            c.element.textContent = last.text = text;
        if (last.fontPx !== fontPx)
            s.fontSize = (last.fontPx = fontPx) + 'px';
        if (last.centre !== centre)
            s.textAlign = (last.centre = centre) ? 'center' : 'left';
        const background = opaque && back >= 0 ? colour(back) : (opaque ? 'var(--window)' : 'transparent');
        if (last.background !== background)
            s.backgroundColor = last.background = background;
        if (last.fore !== fore)
            s.color = colour(last.fore = fore);
    }

    setButton(id, x, y, w, h, visible, text, fontPx, enabled) {
        const c = this.controls.get(id);
        this.place(c, x, y, w, h, visible);
        if (c.last.text !== text)
            c.element.textContent = c.last.text = text;
        if (c.last.fontPx !== fontPx)
            c.element.style.fontSize = (c.last.fontPx = fontPx) + 'px';
        c.element.classList.toggle('disabled', !enabled);
    }

    setImage(id, x, y, w, h, visible, picture, pictureWidth, pictureHeight) {
        const c = this.controls.get(id);
        this.place(c, x, y, w, h, visible);
        if (c.last.picture === picture)
            return;
        c.last.picture = picture;
        const img = c.element.firstChild;
        if (!picture) {
            img.removeAttribute('src');
            img.removeAttribute('srcset');
            img.hidden = true;
            return;
        }
        img.hidden = false;
        img.width = pictureWidth;
        img.height = pictureHeight;
        img.src = `pictures/${picture}.gif`;
        img.srcset = `pictures/${picture}.gif 1x, pictures/${picture}@2x.gif 2x`;
    }

    setLine(id, x1, y1, x2, y2, visible) {
        const c = this.controls.get(id);
        const left = Math.min(x1, x2), top = Math.min(y1, y2);
        this.place(c, left, top, Math.abs(x2 - x1) + 1, Math.abs(y2 - y1) + 1, visible);
        const svg = c.element.firstChild, line = svg.firstChild;
        svg.setAttribute('width', Math.abs(x2 - x1) + 1);
        svg.setAttribute('height', Math.abs(y2 - y1) + 1);
        line.setAttribute('x1', x1 - left + 0.5);
        line.setAttribute('y1', y1 - top + 0.5);
        line.setAttribute('x2', x2 - left + 0.5);
        line.setAttribute('y2', y2 - top + 0.5);
    }

    place(c, x, y, w, h, visible) {
        const last = c.last, s = c.element.style;
        if (last.x !== x) s.left = (last.x = x) + 'px';
        if (last.y !== y) s.top = (last.y = y) + 'px';
        if (last.w !== w) s.width = (last.w = w) + 'px';
        if (last.h !== h) s.height = (last.h = h) + 'px';
        if (last.visible !== visible) c.element.hidden = !(last.visible = visible);
    }

    // --- Message boxes ---------------------------------------------------------------------------
    openBox(depth, windowId, title, text) {
        const shade = element('div', 'shade');
        const box = element('div', 'box');
        box.setAttribute('role', 'alertdialog');
        const closeBox = () => this.queue({kind: 4, target: depth});
        const bar = titleBar(title, closeBox);
        const message = element('div', 'message');
        message.textContent = text;
        const buttons = element('div', 'buttons');
        const ok = element('button', 'ok');
        ok.type = 'button';
        ok.textContent = 'OK';
        buttons.append(ok);
        ok.addEventListener('click', closeBox);
        box.append(bar, message, buttons);
        shade.append(box);
        this.desk.append(shade);
        this.boxes.push(shade);
        ok.focus();
    }

    closeBox(depth) {
        const shade = this.boxes.splice(depth - 1, 1)[0];
        if (shade)
            shade.remove();
    }

    // --- The loop's input and sleep --------------------------------------------------------------
    queue(input) {
        this.inputs.push(input);
        this.wake();
    }

    takeInput() {
        return this.inputs.shift();
    }

    waitForInput(ms) {
        if (this.inputs.length)
            return Promise.resolve();
        return new Promise((resolve) => {
            this.wakeLoop = resolve;
            if (ms >= 0)
                this.sleepTimer = setTimeout(() => this.wake(), ms);
        });
    }

    wake() {
        const resolve = this.wakeLoop;
        if (!resolve)
            return;
        this.wakeLoop = null;
        clearTimeout(this.sleepTimer);
        this.sleepTimer = null;
        ++this.loopWakeups;
        resolve();
    }

    programEnded(status) {
        window.removeEventListener('resize', this.relayout);
        this.onEnded(status);
    }

    // Everything this run drew goes (a new run gets a new page object).
    clear() {
        this.wakeLoop = null;
        clearTimeout(this.sleepTimer);
        window.removeEventListener('resize', this.relayout);
        for (const w of this.windows.values())
            w.frame.remove();
        for (const shade of this.boxes)
            shade.remove();
        this.windows.clear();
        this.controls.clear();
        this.boxes = [];
    }
}

// A window's or a box's title bar: its caption and a close box.
function titleBar(caption, onClose) {
    const bar = element('div', 'titlebar');
    const text = element('span', 'caption');
    text.textContent = caption;
    const close = element('button', 'close');
    close.type = 'button';
    close.title = '閉じる';
    close.textContent = '×';
    close.addEventListener('click', onClose);
    bar.append(text, close);
    return bar;
}

function element(tag, className) {
    const e = document.createElement(tag);
    e.className = className;
    return e;
}

function colour(rgb) {
    return '#' + rgb.toString(16).padStart(6, '0');
}
