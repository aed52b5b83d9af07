// The browser's processes as the web benchmarks count their cost: every Chromium process under this node
// (the browser a benchmark started), found by walking /proc's parent links down from this process.
import {readdir, readFile} from 'node:fs/promises';

export async function browserProcesses() {
    const parents = new Map();
    for (const pid of await readdir('/proc')) {
        if (!/^\d+$/.test(pid))
            continue;
        try {
            const fields = (await readFile(`/proc/${pid}/stat`, 'utf8')).split(') ')[1].split(' ');
            parents.set(Number(pid), Number(fields[1]));
        } catch {
            // a process that ended meanwhile
        }
    }
    const tree = new Set([process.pid]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [pid, parent] of parents) {
            if (tree.has(parent) && !tree.has(pid)) {
                tree.add(pid);
                grown = true;
            }
        }
    }
    tree.delete(process.pid);
    const out = [];
    for (const pid of tree) {
        const cmdline = await readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
        if (cmdline.includes('chromium'))
            out.push({pid, cmdline: cmdline.replaceAll('\0', ' ')});
    }
    return out;
}
