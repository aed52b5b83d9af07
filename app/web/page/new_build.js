// A new build of the page, as its offline worker finds it (sw.js): the page goes on with the build it
// started with, says on the bar that a new one is ready and takes it when the player asks; a visit
// that finds one waiting from before starts on it, before it has loaded anything but index.html.
const offer = document.getElementById('new-build');
const workers = navigator.serviceWorker;

function takeOver(worker) {
    workers.addEventListener('controllerchange', () => location.reload(), {once: true});
    worker.postMessage('use-new-build');
}

// Resolves once the page may load the rest of its files (program.js waits for it); a new build that
// was waiting reloads the page instead, from its own kept files.
export const buildSettled = (async () => {
    if (!workers?.controller)
        return;
    const registration = await workers.getRegistration().catch(() => null);
    if (!registration?.waiting)
        return;
    takeOver(registration.waiting);
    await new Promise(() => {});
})();

// Offers a new build found while the page is open, once its worker has kept every file of it.
export function offerNewBuilds(registration) {
    if (!registration)
        return; // a browser that runs no workers here
    const show = (worker) => {
        offer.hidden = false;
        offer.onclick = () => takeOver(worker);
    };
    if (registration.waiting && workers.controller)
        show(registration.waiting);
    registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
            if (worker.state === 'installed' && workers.controller)
                show(worker);
        });
    });
}
