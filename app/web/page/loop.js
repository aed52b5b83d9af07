// The game's loop as the page sees it: the player's inputs it has not taken yet, and its sleep until
// the next one or its next timer, whichever comes first.
export class Loop {
    constructor() {
        this.inputs = [];
        this.wakeups = 0;     // how often the loop woke (a benchmark reads it)
        this.resolveSleep = null;
        this.sleepTimer = null;
        this.sleepId = 0;     // the current sleep, as the hidden page's ticker knows it
        this.ticker = null;
        // A sleep begun while the page showed is handed to the ticker: the loop wakes, finds nothing
        // due, and sleeps again, now through it.
        this.onVisibility = () => this.wake();
        document.addEventListener('visibilitychange', this.onVisibility);
    }

    queue(input) {
        this.inputs.push(input);
        this.wake();
    }

    take() {
        return this.inputs.shift();
    }

    // Until an input comes or `ms` have passed (ms < 0: until an input).
    sleep(ms) {
        if (this.inputs.length)
            return Promise.resolve();
        return new Promise((resolve) => {
            this.resolveSleep = resolve;
            const id = ++this.sleepId;
            if (ms < 0)
                return;
            this.sleepTimer = setTimeout(() => this.wake(), ms);
            if (document.hidden)
                this.hiddenTicker().postMessage({id, ms});
        });
    }

    wake() {
        const resolve = this.resolveSleep;
        if (!resolve)
            return;
        this.resolveSleep = null;
        clearTimeout(this.sleepTimer);
        this.sleepTimer = null;
        ++this.sleepId;
        ++this.wakeups;
        resolve();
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

    // The run is over: the loop never wakes again.
    stop() {
        this.resolveSleep = null;
        clearTimeout(this.sleepTimer);
        document.removeEventListener('visibilitychange', this.onVisibility);
        this.ticker?.terminate();
        this.ticker = null;
    }
}
