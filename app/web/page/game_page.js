// The page side of the web host: draws what the game's C++ host tells it (windows, controls, message
// boxes; app/web/page_bridge.cpp makes the calls) and queues what the player does for the game's loop
// (loop.js). It decides nothing of the game: hit-testing, clicks and double clicks are the host's
// (pointer.cpp), and so are the keyboard's focus, its order and every name a screen reader hears
// (runtime/keys.h, runtime/spoken.h): the page maps the browser's keys onto the game's, and shows and
// names what it is told.
//
// The page can open with a poster: the program's first window as it first draws it, saved into
// index.html when the page was built (tools/web/finish_page.mjs), showing before the program has
// arrived. The program's first window takes the poster's elements over where they stand, so that
// nothing on the screen changes hands; a press on the poster meanwhile waits in the queue for it.
import {Loop} from './loop.js';
import {placeWindow, scaleInto, windowParts} from './place_window.js';
import {showPicture} from './pictures.js';
import {words} from './words.js';

export class GamePage {
    constructor(desk, poster = null) {
        this.desk = desk;
        this.loop = new Loop();
        this.windows = new Map();  // id -> {frame, bar, view, client, width, height, name}
        this.controls = new Map(); // id -> {element, window, last}
        this.boxes = [];           // open message boxes, innermost last
        this.focused = null;       // the element with the game's keyboard focus
        // What the game says aloud, read by a screen reader when it changes and by nobody else.
        this.spoken = element('div', 'spoken');
        this.spoken.setAttribute('aria-live', 'polite');
        document.body.append(this.spoken);
        this.poster = poster && {...windowParts(poster), name: poster.dataset.screen};
        // Where the run begins, and nothing is lost yet: the poster's screen, else the first one created
        // (a run brought back creates the screen it had reached first).
        this.firstScreen = poster?.dataset.screen ?? null;
        this.onEnded = () => {};
        this.onFirstWindow = () => {};
        this.onWindowCreated = () => {};
        this.onSleep = () => {};   // the loop has done what was due and goes to sleep
        this.runKept = false;      // the run comes back if the page goes: leaving it loses nothing
        this.shownOnce = false;
        this.ended = false;
        this.windowScale = 1;      // of the window last placed; message boxes take it too
        // The poster placed at once, so that the first frame lays it out where it stays; a view that
        // changes size later is told before the next frame paints.
        if (poster) {
            this.listenToWindow(poster);
            this.placeWindows();
        }
        this.resizes = new ResizeObserver(() => this.placeWindows());
        this.resizes.observe(desk);
        this.listeners = [
            [document, 'keydown', (event) => this.keyDown(event)],
            [window, 'beforeunload', (event) => this.beforeUnload(event)],
        ];
        for (const [target, type, listener] of this.listeners)
            target.addEventListener(type, listener);
    }

    // What the tests and the benchmarks read of the loop.
    get inputs() { return this.loop.inputs; }
    get loopWakeups() { return this.loop.wakeups; }

    // --- Windows ---------------------------------------------------------------------------------
    createWindow(id, name, caption, width, height) {
        this.firstScreen ??= name;
        const {frame, adopting} = this.poster?.name === name ? this.adoptPoster()
                                                             : {frame: this.newWindow(caption, width, height)};
        frame.dataset.screen = name;
        frame.hidden = true;
        this.windows.set(id, {...windowParts(frame), name, adopting});
        this.onWindowCreated(name);
    }

    newWindow(caption, width, height) {
        const frame = element('div', 'window');
        // The view is the client area as it shows, scaled; the title bar stays at its own size, so its
        // caption and close box stay readable and large enough to tap on a phone.
        const view = element('div', 'view');
        const client = element('div', 'client');
        // The way into the game from the page's own controls (Shift+Tab from the bar): from there on the
        // game moves the focus.
        client.tabIndex = 0;
        client.style.width = width + 'px';
        client.style.height = height + 'px';
        view.append(client);
        frame.append(titleBar(caption), view);
        this.listenToWindow(frame);
        this.desk.append(frame);
        return frame;
    }

    // The poster becomes the program's window: its controls are taken over by name as the program
    // creates them, and whatever it showed that the program does not draw goes once the program waits.
    adoptPoster() {
        const {frame, client} = this.poster;
        this.poster = null;
        frame.classList.remove('poster');
        frame.removeAttribute('lang');
        return {frame, adopting: new Map([...client.children].map((e) => [e.dataset.control, e]))};
    }

    // Drawn: what the poster showed and the program did not take over goes.
    dropPoster() {
        this.poster?.frame.remove();
        this.poster = null;
        for (const w of this.windows.values()) {
            for (const e of w.adopting?.values() ?? [])
                e.remove();
            w.adopting = null;
        }
    }

    setWindow(id, visible, back) {
        const w = this.windows.get(id);
        w.client.style.backgroundColor = back < 0 ? '' : colour(back);
        if (w.frame.hidden === !visible)
            return;
        w.frame.hidden = !visible;
        this.placeWindows();
        if (visible && w.name === this.firstScreen && !this.shownOnce) {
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
        for (const w of [...this.windows.values(), ...(this.poster ? [this.poster] : [])]) {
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

    // A window's close box and its client area's presses and releases, queued by the window's element:
    // a press on the poster waits there until the program's window has taken it over.
    listenToWindow(frame) {
        const {bar, client} = windowParts(frame);
        bar.lastChild.addEventListener('click', () => this.loop.queue({kind: 'close', frame}));
        client.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            client.setPointerCapture(event.pointerId);
            this.pointer(frame, 'press', event);
        });
        client.addEventListener('pointerup', (event) => {
            if (event.button === 0)
                this.pointer(frame, 'release', event);
        });
        client.addEventListener('dblclick', (event) => event.preventDefault());
    }

    // Where the event was, in the window's own pixels however it is scaled on the screen.
    pointer(frame, kind, event) {
        const {client, width, height} = windowParts(frame);
        const r = client.getBoundingClientRect();
        this.loop.queue({kind, frame, x: (event.clientX - r.left) * width / r.width,
                         y: (event.clientY - r.top) * height / r.height, time: event.timeStamp});
    }

    // --- Controls ------------------------------------------------------------------------------
    createControl(windowId, id, kind, name) {
        const w = this.windows.get(windowId);
        let e = w.adopting?.get(name);
        w.adopting?.delete(name);
        if (!e) {
            e = element('div', kind);
            e.dataset.control = name;
            if (kind === 'image') {
                const img = document.createElement('img');
                img.alt = ''; // its element says what it shows, or nothing where it only decorates
                e.append(img);
            }
            if (kind === 'line')
                e.innerHTML = '<svg><line stroke="black" stroke-width="1" shape-rendering="crispEdges"/></svg>';
            w.client.append(e);
        }
        this.controls.set(id, {element: e, window: windowId, last: {}});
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
            delete img.dataset.picture;
            img.hidden = true;
            return;
        }
        img.hidden = false;
        img.width = pictureWidth;
        img.height = pictureHeight;
        showPicture(img, picture);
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
    openBox(depth, title, text) {
        const shade = element('div', 'shade');
        const box = element('div', 'box');
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        const closeBox = () => this.loop.queue({kind: 'boxClosed', target: depth});
        const bar = titleBar(title);
        bar.lastChild.addEventListener('click', closeBox);
        bar.firstChild.id = `box-title-${depth}`;
        box.setAttribute('aria-labelledby', bar.firstChild.id);
        const message = element('div', 'message');
        message.id = `box-text-${depth}`;
        box.setAttribute('aria-describedby', message.id);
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
        shade.cameFrom = document.activeElement; // where the focus goes back to when it closes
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
        if (this.boxes.length)
            this.boxes.at(-1).parts.ok.focus();
        else if (shade?.cameFrom?.isConnected && shade.cameFrom.checkVisibility())
            shade.cameFrom.focus({preventScroll: true});
    }

    // Escape closes the innermost box, as the desktop's does; a box's own buttons take their keys as
    // buttons do. Otherwise the game's keys go to the window with focus, unless the page's own
    // controls outside the game have it. Tab goes round the game's window, so Escape is the way out
    // of it to the page's controls (the hint at the top of the page says so).
    keyDown(event) {
        if (this.boxes.length) {
            if (event.key === 'Escape') {
                event.preventDefault();
                this.loop.queue({kind: 'boxClosed', target: this.boxes.length});
            }
            return;
        }
        const key = gameKey(event);
        const active = document.activeElement;
        const inGame = !active || active === document.body || active.closest('.client');
        if (inGame && event.key === 'Escape' && !(event.ctrlKey || event.altKey || event.metaKey)) {
            const first = [...document.querySelectorAll('#bar a, #bar input, #bar button')]
                              .find((e) => e.checkVisibility());
            if (first) {
                event.preventDefault();
                first.focus();
            }
            return;
        }
        if (!key || !inGame)
            return;
        const frame = active?.closest('.window') ??
                      [...this.windows.values()].findLast((w) => !w.frame.hidden)?.frame;
        if (!frame)
            return;
        event.preventDefault();
        this.loop.queue({kind: 'key', frame, key});
    }

    // --- What assistive technology is told -----------------------------------------------------------
    // `id` a control, or a window: a window is a group named by its caption, described by what pressing
    // it does where it takes clicks of its own, so that its text is still read as text.
    setSpoken(id, role, name, description) {
        const w = this.windows.get(id);
        const e = w ? w.client : this.controls.get(id).element;
        const said = [role, name, description].join('\n');
        if (e.dataset.said === said)
            return;
        e.dataset.said = said;
        for (const attribute of ['role', 'aria-label', 'aria-description', 'aria-hidden'])
            e.removeAttribute(attribute);
        if (w) {
            e.setAttribute('role', 'group');
            e.setAttribute('aria-label', name);
            if (description)
                e.setAttribute('aria-description', description);
            return;
        }
        if (role === 'hidden' || ((role === 'picture' || role === 'button') && !name)) {
            e.setAttribute('aria-hidden', 'true');
            return;
        }
        if (role === 'text')
            return; // its text is what it says
        e.setAttribute('role', role === 'button' ? 'button' : 'img');
        e.setAttribute('aria-label', name);
        if (description)
            e.setAttribute('aria-description', description);
        if (role === 'button')
            e.tabIndex = -1; // the game moves the focus, not the browser's Tab
    }

    // The frame around the focus shows only when a key put it there: a mouse player sees none.
    setFocus(windowId, id, shown) {
        const w = this.windows.get(windowId);
        const target = id === 0 ? null : (id === windowId ? w.client : this.controls.get(id)?.element);
        this.focused?.classList.remove('keyed');
        this.focused = shown ? target : null;
        this.focused?.classList.add('keyed');
        if (target && document.activeElement !== target && !this.boxes.length) {
            if (!target.hasAttribute('tabindex'))
                target.tabIndex = -1;
            target.focus({preventScroll: true});
        }
    }

    // The same words twice are still said twice: the region goes blank in between.
    announce(text) {
        if (this.spoken.textContent === text) {
            this.spoken.textContent = '';
            setTimeout(() => { this.spoken.textContent = text; }, 100);
            return;
        }
        this.spoken.textContent = text;
    }

    // A run is under way once the player has gone past the first screen, until the program ends.
    get underWay() {
        if (this.ended)
            return false;
        const shown = [...this.windows.values()].filter((w) => !w.frame.hidden);
        if (shown.length && shown.every((w) => w.name === this.firstScreen))
            return false;
        return shown.length > 0 || this.boxes.length > 0;
    }

    // Leaving the page in the middle of a run that could not be kept loses it: the browser asks first.
    beforeUnload(event) {
        if (this.runKept || !this.underWay)
            return;
        event.preventDefault();
        event.returnValue = '';
    }

    // --- The loop's side -------------------------------------------------------------------------
    // The oldest input, its window's element turned into the window's number; a press on a window that
    // has gone (or on a poster no window took over) is dropped.
    takeInput() {
        for (let input; (input = this.loop.take());) {
            if (!input.frame)
                return input;
            const id = [...this.windows].find(([, w]) => w.frame === input.frame)?.[0];
            if (id !== undefined)
                return {...input, target: id};
        }
        return undefined;
    }

    waitForInput(ms) {
        this.dropPoster();
        this.onSleep();
        return this.loop.sleep(ms);
    }

    programEnded(status) {
        this.dropPoster();
        this.ended = true;
        this.stopListening();
        this.onEnded(status);
    }

    // Whatever this run listened to outside its own elements, let go once it is over.
    stopListening() {
        this.resizes.disconnect();
        this.loop.stop();
        for (const [target, type, listener] of this.listeners)
            target.removeEventListener(type, listener);
    }

    // Everything this run drew goes (a new run gets a new page object).
    clear() {
        this.ended = true;
        this.stopListening();
        this.dropPoster();
        this.spoken.remove();
        for (const w of this.windows.values())
            w.frame.remove();
        for (const shade of this.boxes)
            shade.remove();
        this.windows.clear();
        this.controls.clear();
        this.boxes = [];
    }
}

// The game's name for a key of the browser's (runtime/keys.h), or none: the game takes no other.
function gameKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey)
        return null;
    const arrows = {ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down'};
    if (event.key === 'Tab')
        return event.shiftKey ? 'previous' : 'next';
    if (event.key === 'Enter' || event.key === ' ')
        return event.shiftKey ? 'pressTwice' : 'press';
    if (event.code === 'KeyT' && !event.shiftKey)
        return 'readClock';
    return arrows[event.key] ?? null;
}

// A window's or a box's title bar: its caption and a close box.
function titleBar(caption) {
    const bar = element('div', 'titlebar');
    const text = element('span', 'caption');
    text.textContent = caption;
    const close = element('button', 'close');
    close.type = 'button';
    close.title = words('close');
    close.tabIndex = -1; // out of Tab's way: the game's keys go round its windows
    close.textContent = '×';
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
