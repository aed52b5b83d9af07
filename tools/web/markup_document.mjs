// Just enough of a browser's document for game_page.js to draw into under node, written out as HTML:
// the page is built with the title already in index.html, made by the same code that draws it in the
// browser. Elements keep their properties, styles and children; nothing is laid out, and listeners are
// dropped (the page's scripts listen to the title they draw).

const voidTags = new Set(['img']);
// Properties game_page.js sets that are attributes in the markup.
const attributes = {className: 'class', type: 'type', title: 'title', width: 'width', height: 'height', src: 'src',
                    srcset: 'srcset'};

const escapeText = (text) => String(text).replace(/[&<>]/g, (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;'})[c]);
const escapeAttribute = (text) => escapeText(text).replaceAll('"', '&quot;');
const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());

function styleOf() {
    // In the order set, as a browser writes a style attribute; an empty value takes the property out.
    const values = new Map();
    return new Proxy({}, {
        get: (_, name) => values.get(name) ?? '',
        set: (_, name, value) => {
            values.delete(name);
            if (value !== '')
                values.set(name, String(value));
            return true;
        },
        ownKeys: () => [...values.keys()],
        getOwnPropertyDescriptor: (_, name) => (values.has(name) ? {enumerable: true, configurable: true} : undefined),
    });
}

class MarkupNode {
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.children = [];
        this.parent = null;
        this.text = null;
        this.hidden = false;
        this.dataset = {};
        this.style = styleOf();
        this.extra = new Map(); // attributes set by name
    }

    append(...nodes) {
        for (const node of nodes) {
            node.remove();
            node.parent = this;
            this.children.push(node);
        }
    }

    remove() {
        if (this.parent)
            this.parent.children.splice(this.parent.children.indexOf(this), 1);
        this.parent = null;
    }

    get firstChild() { return this.children[0] ?? null; }
    get lastChild() { return this.children.at(-1) ?? null; }
    get nextSibling() {
        const siblings = this.parent?.children ?? [];
        return siblings[siblings.indexOf(this) + 1] ?? null;
    }

    set textContent(text) {
        this.children = [];
        this.text = String(text);
    }
    get textContent() {
        return this.text ?? this.children.map((child) => child.textContent).join('');
    }

    set innerHTML(_) {
        throw new Error(`a <${this.tagName.toLowerCase()}> drawn with markup cannot be written ahead`);
    }

    get classList() {
        const names = () => (this.className ?? '').split(' ').filter(Boolean);
        return {
            contains: (name) => names().includes(name),
            toggle: (name, on = !names().includes(name)) => {
                this.className = [...names().filter((other) => other !== name), ...(on ? [name] : [])].join(' ');
                return on;
            },
        };
    }

    setAttribute(name, value) { this.extra.set(name, String(value)); }
    removeAttribute(name) {
        this.extra.delete(name);
        const property = Object.keys(attributes).find((key) => attributes[key] === name);
        if (property)
            delete this[property];
    }
    getAttribute(name) { return this.extra.get(name) ?? null; }
    addEventListener() {}
    focus() {}

    // Every text shown, one string a node.
    texts() {
        return this.text !== null ? [this.text] : this.children.flatMap((child) => child.texts());
    }

    get outerHTML() {
        const tag = this.tagName.toLowerCase();
        const pairs = [];
        for (const [property, name] of Object.entries(attributes)) {
            if (this[property] !== undefined && this[property] !== '')
                pairs.push([name, this[property]]);
        }
        for (const [key, value] of Object.entries(this.dataset))
            pairs.push(['data-' + kebab(key), value]);
        pairs.push(...this.extra);
        const style = Object.keys(this.style).map((name) => `${kebab(name)}: ${this.style[name]}`).join('; ');
        if (style)
            pairs.push(['style', style]);
        const open = `<${tag}${pairs.map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`).join('')}` +
                     `${this.hidden ? ' hidden' : ''}>`;
        if (voidTags.has(tag))
            return open;
        const inner = this.text !== null ? escapeText(this.text) : this.children.map((child) => child.outerHTML).join('');
        return `${open}${inner}</${tag}>`;
    }
}

// What game_page.js reaches for beyond its elements: a document, the window's listeners, observers.
export function markupGlobals() {
    return {
        document: {createElement: (tag) => new MarkupNode(tag), addEventListener() {}, hidden: false},
        window: {addEventListener() {}},
        ResizeObserver: class { observe() {} disconnect() {} },
        requestAnimationFrame() {},
    };
}

export function markupElement(tag) {
    return new MarkupNode(tag);
}
