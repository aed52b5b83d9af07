// The page side of the web host: draws what the game's C++ host tells it (windows, controls, message
// boxes) and queues what the player does for the game's loop to take, waking the loop if it sleeps.
// It decides nothing of the game: hit-testing, clicks and double clicks are the host's (pointer.cpp).
// Windows are placed by placeWindow (place_window.js, written into index.html).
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
        this.ended = false;
        this.windowScale = 1;      // of the window last placed; message boxes take it too
        this.sleepId = 0;          // the loop's current sleep, as the hidden page's ticker knows it
        this.ticker = null;
        this.resizes = new ResizeObserver(() => this.placeWindows());
        this.resizes.observe(desk);
        this.listeners = [
            [document, 'keydown', (event) => this.keyDown(event)],
            // A sleep begun while the page showed is handed to the ticker: the loop wakes, finds nothing
            // due, and sleeps again, now through it.
            [document, 'visibilitychange', () => this.wake()],
            [window, 'beforeunload', (event) => this.beforeUnload(event)],
        ];
        for (const [target, type, listener] of this.listeners)
            target.addEventListener(type, listener);
    }

    // Whatever this run listened to outside its own elements, let go once it is over.
    stopListening() {
        this.resizes.disconnect();
        for (const [target, type, listener] of this.listeners)
            target.removeEventListener(type, listener);
        this.ticker?.terminate();
        this.ticker = null;
    }

    // --- Windows ---------------------------------------------------------------------------------
    createWindow(id, name, caption, width, height) {
        const frame = element('div', 'window');
        frame.dataset.screen = name;
        frame.hidden = true;
        const bar = titleBar(caption, () => this.closeWindow(id));
        // The view is the client area as it shows, scaled; the title bar stays at its own size, so its
        // caption and close box stay readable and large enough to tap on a phone.
        const view = element('div', 'view');
        const client = element('div', 'client');
        client.style.width = width + 'px';
        client.style.height = height + 'px';
        view.append(client);
        frame.append(bar, view);
        this.listenToMouse(id, client);
        this.desk.append(frame);
        this.windows.set(id, {...windowParts(frame), name});
    }

    closeWindow(id) {
        this.queue({kind: 3, target: id});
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

    placeWindows() {
        for (const w of this.windows.values()) {
            if (!w.frame.hidden)
                this.windowScale = placeWindow(this.desk, w);
        }
        this.placeBoxes();
    }

    // A box at the scale of the windows, and smaller still if that is what it takes to fit the view.
    placeBoxes() {
        const margin = 8;
        for (const shade of this.boxes) {
            const {box, bar, view, body} = shade.parts;
            const width = body.offsetWidth, height = body.offsetHeight;
            const room = {width: this.desk.clientWidth - margin, height: this.desk.clientHeight - margin};
            const fit = Math.min(room.width / width, (room.height - bar.offsetHeight) / height);
            const shown = scaleInto(view, body, width, height, Math.min(this.windowScale, fit));
            // The caption whole where the view has room for it.
            const caption = bar.firstChild.scrollWidth + bar.lastChild.offsetWidth + 8;
            const boxWidth = Math.max(shown.width, Math.min(caption, room.width));
            box.style.width = view.style.width = boxWidth + 'px';
            body.style.left = Math.round((boxWidth - shown.width) / 2) + 'px';
            box.style.left = Math.max(0, Math.round((this.desk.clientWidth - boxWidth - 2) / 2)) + 'px';
            box.style.top = Math.max(0, Math.round((this.desk.clientHeight - box.offsetHeight) / 2)) + 'px';
        }
    }

    listenToMouse(id, client) {
        client.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            client.setPointerCapture(event.pointerId);
            this.pointer(id, 1, event);
        });
        client.addEventListener('pointerup', (event) => {
            if (event.button !== 0)
                return;
            this.pointer(id, 2, event);
        });
        client.addEventListener('dblclick', (event) => event.preventDefault());
    }

    // A press (kind 1) or a release (2) where the event was, in the window's own pixels however it is
    // scaled on the screen.
    pointer(id, kind, event) {
        const w = this.windows.get(id);
        const r = w.client.getBoundingClientRect();
        this.queue({kind, target: id, x: (event.clientX - r.left) * w.width / r.width,
                    y: (event.clientY - r.top) * w.height / r.height, time: event.timeStamp});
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

    // `toCome`: the rest of a line being typed, laid out unseen after the letters that show (page.css), so
    // that each letter shows where the whole line puts it and no word jumps to the next line as it grows.
    setLabel(id, x, y, w, h, visible, text, toCome, fontPx, centre, opaque, back, fore) {
        const c = this.controls.get(id);
        this.place(c, x, y, w, h, visible);
        const e = c.element, s = e.style, last = c.last;
        if (last.text !== text)
            e.textContent = last.text = text;
        if (last.toCome !== toCome) {
            if (toCome)
                e.dataset.toCome = toCome;
            else
                delete e.dataset.toCome;
            last.toCome = toCome;
        }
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

    // The ends are pixels from the box's corner; the stroke runs through the pixels' centres.
    setLine(id, x, y, w, h, visible, x1, y1, x2, y2) {
        const c = this.controls.get(id);
        this.place(c, x, y, w, h, visible);
        const svg = c.element.firstChild, line = svg.firstChild;
        svg.setAttribute('width', w);
        svg.setAttribute('height', h);
        line.setAttribute('x1', x1 + 0.5);
        line.setAttribute('y1', y1 + 0.5);
        line.setAttribute('x2', x2 + 0.5);
        line.setAttribute('y2', y2 + 0.5);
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
        const view = element('div', 'view');
        const body = element('div', 'body');
        body.append(message, buttons);
        view.append(body);
        box.append(bar, view);
        shade.append(box);
        shade.parts = {box, bar, view, body, ok};
        // A click beside the box, or on its text, leaves the keyboard with OK, as on the desktop: Enter
        // still closes it.
        shade.addEventListener('mousedown', (event) => {
            if (event.target !== ok)
                event.preventDefault();
        });
        this.desk.append(shade);
        this.boxes.push(shade);
        this.placeBoxes();
        ok.focus();
    }

    closeBox(depth) {
        const shade = this.boxes.splice(depth - 1, 1)[0];
        if (shade)
            shade.remove();
        this.boxes.at(-1)?.parts.ok.focus();
    }

    // Escape closes the innermost box, as the desktop's does.
    keyDown(event) {
        if (event.key !== 'Escape' || !this.boxes.length)
            return;
        event.preventDefault();
        this.queue({kind: 4, target: this.boxes.length});
    }

    // Leaving the page in the middle of a run loses it: the browser asks first. Not on the title, where
    // nothing is lost yet, nor once the program has ended.
    beforeUnload(event) {
        if (this.ended)
            return;
        const shown = [...this.windows.values()].filter((w) => !w.frame.hidden);
        if (shown.length && shown.every((w) => w.name === 'maintitle'))
            return;
        if (!shown.length && !this.boxes.length)
            return;
        event.preventDefault();
        event.returnValue = '';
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
            const id = ++this.sleepId;
            if (ms < 0)
                return;
            this.sleepTimer = setTimeout(() => this.wake(), ms);
            if (document.hidden)
                this.hiddenTicker().postMessage({id, ms});
        });
    }

    // A hidden page's timers are woken once a second, and after a while once a minute; a worker's are
    // not held back. Through it every sleep of a hidden page ends on time, so each timer ticks when it
    // is due and the game's clock keeps real time, as a minimised window's does on the desktop.
    hiddenTicker() {
        if (!this.ticker) {
            const source = 'let timer; onmessage = (e) => { clearTimeout(timer); ' +
                           'timer = setTimeout(() => postMessage(e.data.id), e.data.ms); };';
            this.ticker = new Worker(URL.createObjectURL(new Blob([source], {type: 'text/javascript'})));
            this.ticker.onmessage = (event) => {
                if (event.data === this.sleepId)
                    this.wake();
            };
        }
        return this.ticker;
    }

    wake() {
        const resolve = this.wakeLoop;
        if (!resolve)
            return;
        this.wakeLoop = null;
        clearTimeout(this.sleepTimer);
        this.sleepTimer = null;
        ++this.sleepId;
        ++this.loopWakeups;
        resolve();
    }

    programEnded(status) {
        this.ended = true;
        this.stopListening();
        this.onEnded(status);
    }

    // Everything this run drew goes (a new run gets a new page object).
    clear() {
        this.wakeLoop = null;
        this.ended = true;
        clearTimeout(this.sleepTimer);
        this.stopListening();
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
