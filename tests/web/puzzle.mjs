// The sliding puzzle as a player sees and solves it: the board read off its pictures, the shortest
// clicks to the solved board, and those clicks (or taps) made once the title card has gone.
import assert from 'node:assert/strict';
import {clickControl, control} from './support.mjs';

// The tile each cell shows, read off the pictures as the player sees them (0: the empty cell).
export async function puzzleBoard(page) {
    const cells = [];
    for (let i = 0; i < 9; ++i) {
        const src = await control(page, 'ninepazzle', `puzmove(${i})`).locator('img').getAttribute('src');
        const tile = src && /sozai_puznum_(\d)(?:@2x)?\.\w+\.webp$/.exec(src);
        cells.push(tile ? Number(tile[1]) + 1 : 0);
    }
    return cells;
}

// The cells to click, shortest first: a breadth-first search over the board's positions.
function solve(start) {
    const goal = '123456780';
    const neighbours = (hole) => [hole - 3, hole + 3, hole % 3 ? hole - 1 : -1, hole % 3 < 2 ? hole + 1 : -1]
        .filter((cell) => cell >= 0 && cell < 9);
    const from = new Map([[start.join(''), null]]);
    // Read by an index, not shifted off: shifting a queue of thousands of boards moves them all each time.
    const queue = [start.join('')];
    for (let head = 0; head < queue.length;) {
        const board = queue[head++];
        if (board === goal)
            break;
        const hole = board.indexOf('0');
        for (const cell of neighbours(hole)) {
            const next = [...board];
            [next[hole], next[cell]] = [next[cell], next[hole]];
            const key = next.join('');
            if (!from.has(key)) {
                from.set(key, {board, cell});
                queue.push(key);
            }
        }
    }
    const clicks = [];
    for (let step = from.get(goal); step; step = from.get(step.board))
        clicks.unshift(step.cell);
    return clicks;
}

// Solves the puzzle showing on the page, up to the button to the next story; by taps with
// press = tapControl.
export async function solvePuzzle(page, press = clickControl) {
    await control(page, 'ninepazzle', 'Image3').locator('img').waitFor({state: 'hidden'}); // the title card goes
    const clicks = solve(await puzzleBoard(page));
    assert.ok(clicks.length > 0);
    // No two clicks in a row are on one tile (the shortest way never clicks the cell it just emptied), so
    // none is a double click, however soon it follows; the game takes them in order.
    for (const cell of clicks)
        await press(page, 'ninepazzle', `puzmove(${cell})`);
    await control(page, 'ninepazzle', 'Command1').waitFor({state: 'visible'});
}
