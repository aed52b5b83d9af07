// What the page's build wrote into index.html for the page's code: the page's words in each language
// (made from the catalogue) and the program's size, for the loading line.
export const build = JSON.parse(document.getElementById('build').textContent);
