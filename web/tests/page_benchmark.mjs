// How the page copes with the largest inputs, in headless Chromium and Firefox, opened from disk:
// - a pasted start value of 1, 4 and 10 MB of digits (copied to the browser's clipboard first):
//   the paste (CTRL+V), then from RETURN to the second prompt;
// - the largest count, 2147483647 lines: from the RETURN after the count to the pause's text
//   with the line count shown, and on to the drawing's end (1,000 steps).
// Each alone, and beside a kept run (the attractor from 0.5 with the largest count, kept for
// comparison): then the table and both plots carry two runs.
// For each, the longest stretch the page's main thread was busy: the largest gap between the
// turns of a timer chain that runs in the page all along (0 ms timers, clamped to 4 ms); for the
// largest count also the longest time between two painted frames (a chain of animation frames),
// up to the pause and from the pause to the drawing's end.
// Each browser is first left to end its own start-up (browser/settled.mjs), so that what is
// timed is the page. A benchmark, not a test: it prints the figures of each run.
//
// node page_benchmark.mjs <index.html> [runs] [--largest-count-only]

import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { copy_to_clipboard, paste_from_clipboard } from './clipboard.mjs';
import { send_largest_count } from './browser/largest_count.mjs';
import { browser_settled } from './browser/settled.mjs';

const page_path = process.argv[2];
const runs = Number(process.argv[3] ?? 3);
const largest_count_only = process.argv.includes('--largest-count-only');

const launches = {
  chromium: { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
              args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync'] },
  firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true },
};

// The page with the attractor waiting for its start value; with `kept`, once the link has run
// and kept the first run (the run typed next is drawn beside it).
async function open_page(page, kept) {
  await page.goto('about:blank');
  await page.goto(pathToFileURL(page_path).href + (kept ? '#attractor/0.5/2147483647/attractor' : '#attractor'));
  if (kept) {
    await page.waitForFunction(() => document.getElementById('keep').textContent === 'Vergleich beenden',
                               { polling: 50, timeout: 120000 });
  } else {
    await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 10 });
  }
  // The heartbeat: a chain of 0 ms timers, each noting how long it waited.
  await page.evaluate(() => {
    window.longest_gap = 0;
    let last = performance.now();
    const beat = () => {
      const now = performance.now();
      window.longest_gap = Math.max(window.longest_gap, now - last);
      last = now;
      setTimeout(beat, 0);
    };
    setTimeout(beat, 0);
    window.longest_frame_gap = 0;
    let last_frame = performance.now();
    const frame = now => {
      window.longest_frame_gap = Math.max(window.longest_frame_gap, now - last_frame);
      last_frame = now;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

// The longest gap since the last call (a gap still open when this is called counts later).
async function longest_gap(page) {
  return page.evaluate(() => { const gap = window.longest_gap; window.longest_gap = 0; return Math.round(gap); });
}

// CTRL+V in the input line, then RETURN: the longest stretch through the paste (the browser's
// reading of its clipboard included), and the time from RETURN to the second prompt with its
// longest stretch.
async function paste_and_read(page, megabytes, kept) {
  await open_page(page, kept);
  await copy_to_clipboard(page, '1', megabytes * 1000000);
  await new Promise(resolve => setTimeout(resolve, 500));  // the browser's own work on the copy
  await longest_gap(page);
  await paste_from_clipboard(page);
  await page.waitForFunction(() => !document.getElementById('held-paste').hidden, { polling: 20, timeout: 60000 });
  await new Promise(resolve => setTimeout(resolve, 300));
  const paste_gap = await longest_gap(page);
  const started = Date.now();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('ANzahl'),
                             { polling: 20, timeout: 600000 });
  return { paste_gap: paste_gap, milliseconds: Date.now() - started, longest_gap: await longest_gap(page) };
}

async function largest_count(page, kept) {
  await open_page(page, kept);
  await page.type('#typed', '1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('ANzahl'),
                             { polling: 10 });
  await page.type('#typed', '2147483647');
  await longest_gap(page);
  await page.evaluate(() => { window.longest_frame_gap = 0; });
  const started = Date.now();
  const to_pause = await send_largest_count(page);
  const frame_gap = await page.evaluate(() => {
    const gap = window.longest_frame_gap;
    window.longest_frame_gap = 0;
    return Math.round(gap);
  });
  await page.waitForFunction(() => document.getElementById('drawn-count').textContent === '1000',
                             { polling: 50, timeout: 120000 });
  const drawing_frame_gap = await page.evaluate(() => Math.round(window.longest_frame_gap));
  return { milliseconds: to_pause, drawn_after: Date.now() - started, longest_gap: await longest_gap(page), frame_gap,
           drawing_frame_gap };
}

for (const [name, launch] of Object.entries(launches)) {
  const browser = await puppeteer.launch(launch);
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  const settled = await browser_settled(browser);
  console.log(name + (settled === null ? ': the browser was still busy starting after 30 s'
                                       : ': the browser done starting after ' + settled + ' ms'));
  for (let run = 0; run < runs; ++run) {
    for (const kept of [false, true]) {
      const beside = kept ? ' beside a kept run' : '';
      for (const megabytes of largest_count_only ? [] : [1, 4, 10]) {
        const result = await paste_and_read(page, megabytes, kept);
        console.log(name + ': paste ' + megabytes + ' MB' + beside + ': longest busy stretch ' + result.paste_gap +
                    ' ms; RETURN: second prompt after ' + result.milliseconds + ' ms, longest busy stretch ' +
                    result.longest_gap + ' ms');
      }
      const result = await largest_count(page, kept);
      console.log(name + ': largest count' + beside + ': pause after ' + result.milliseconds + ' ms, drawing done after ' +
                  result.drawn_after + ' ms; longest busy stretch ' + result.longest_gap + ' ms; longest time between ' +
                  'frames up to the pause ' + result.frame_gap + ' ms, from the pause to the drawing\'s end ' +
                  result.drawing_frame_gap + ' ms');
    }
  }
  await browser.close();
}
