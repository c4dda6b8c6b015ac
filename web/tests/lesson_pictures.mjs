// node lesson_pictures.mjs <index.html> <folder> [chromium|firefox ...]
//
// Pictures of three lessons in the presentation mode, as a lecturer shows them on a projector of
// 1024 × 768 and of 1366 × 768: the attractor from 1 (its start, its end, its distances), the
// repeller from 0.2 beside 0.19999999 (the end, the distances), and the float next door (the
// attractor's fixed float, then the float above it beside it). Each picture is taken once the page
// reports the state it shows; <folder>/<browser>_<width>_<lesson>.jpg (JPEG at quality 85: a
// quarter of a PNG's bytes, the type still sharp).

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browser/session.mjs';

const [page_path, folder, ...asked] = process.argv.slice(2);
const browsers = asked.length > 0 ? asked : ['chromium', 'firefox'];
mkdirSync(folder, { recursive: true });

const sizes = [[1024, 768], [1366, 768]];

// Two frames later: what a click or a key asked for is drawn.
const after_frames = page => page.evaluate(() => new Promise(resolve =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Opens `fragment` in the running presentation and waits for its last run's pause.
async function open_link(page, fragment) {
  await page.evaluate(wanted => { location.hash = '#' + wanted; }, fragment);
  await page.waitForFunction(wanted => document.body.dataset.link !== 'typing' && location.hash === '#' + wanted &&
    /druecken \. \. \.$/.test(document.getElementById('console').textContent),
  { polling: 50, timeout: 20000 }, fragment);
  await after_frames(page);
}

async function to_the_end(page) {
  await page.$eval('#to-end', button => button.click());
  await page.waitForFunction(() => document.getElementById('drawn-count').textContent ===
                                   document.getElementById('step-count').textContent, { polling: 50, timeout: 10000 });
  await after_frames(page);
}

// The run drawn to its end, then its distances (D) in the cobweb's place, and the cobweb again.
async function end_and_distances(page, take, end_name, distance_name) {
  await to_the_end(page);
  await take(end_name);
  await page.keyboard.press('d');
  await after_frames(page);
  await take(distance_name);
  await page.keyboard.press('d');
  await after_frames(page);
}

const lessons = [
  ['attractor', async (page, take) => {
    await open_link(page, 'attractor/1/40');
    await take('attractor_start');
    await end_and_distances(page, take, 'attractor_end', 'attractor_distance');
  }],
  ['repeller', async (page, take) => {
    await open_link(page, 'repeller/0.2/50/repeller/0.19999999/50');
    await end_and_distances(page, take, 'repeller_comparison', 'repeller_comparison_distance');
  }],
  ['float next door', async (page, take) => {
    await open_link(page, 'attractor/0.7390851378/20');
    await to_the_end(page);
    await take('fixed_float');
    await page.click('#keep');
    await page.click('#run-above');
    await page.waitForFunction(() => /druecken \. \. \.$/.test(document.getElementById('console').textContent) &&
                                     location.hash.split('/').length === 6, { polling: 50, timeout: 20000 });
    await after_frames(page);
    await to_the_end(page);
    await take('float_above');
  }],
];

for (const browser_name of browsers) {
  const browser = await launch(browser_name);
  const page = await browser.newPage();
  for (const [width, height] of sizes) {
    await page.setViewport({ width, height });
    await page.goto('about:blank');
    await page.goto(pathToFileURL(page_path).href);
    await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 50, timeout: 20000 });
    await page.click('#present');
    await after_frames(page);
    for (const [, lesson] of lessons) {
      await lesson(page, async name => {
        // The lecturer looks at the top of the page, where the console and the plot stand.
        await page.evaluate(() => window.scrollTo(0, 0));
        await after_frames(page);
        const file = join(folder, `${browser_name}_${width}_${name}.jpg`);
        await page.screenshot({ path: file, type: 'jpeg', quality: 85 });
        console.log(file);
      });
    }
  }
  await browser.close();
}
