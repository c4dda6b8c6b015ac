// How fast the page is ready, in headless Chromium and Firefox, opened from disk, cold (a
// browser just started) and warm (the same page loaded again), beside a bare page (a heading and
// a paragraph) loaded in the same rounds. For the page: from the navigation to the first prompt in
// the console (the opening the page shows before its main script runs), to the first
// contentful paint, and to the program's start, when it waits for the start value (the moment a
// line typed is read; one typed before waits for it). For the bare page: to its load event's end,
// and to its first contentful paint. Prints the median and the range of each, in milliseconds.
// With --document-alone also the page's document without its work: the same file with its
// scripts made inert and its console holding the first prompt as the page shows it, timed to the
// moment the prompt is in the document. That is as soon as the page could show its prompt with
// no script at all: what its size, styles and layout cost.
// A benchmark, not a test.
//
// node load_benchmark.mjs <index.html> [rounds] [--document-alone]

import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browser/session.mjs';

const [page_path, rounds_given] = process.argv.slice(2).filter(argument => !argument.startsWith('--'));
const document_alone = process.argv.includes('--document-alone');
const page_url = pathToFileURL(page_path).href + '#attractor';
const rounds = Number(rounds_given ?? 7);
const folder = mkdtempSync(join(tmpdir(), 'bare-page-'));
const bare_path = join(folder, 'bare.html');
writeFileSync(bare_path, '<!DOCTYPE html><html lang="de"><meta charset="utf-8"><title>x</title><h1>x</h1><p>x</p></html>');
const bare_url = pathToFileURL(bare_path).href;

// Milliseconds from the navigation's start to the first prompt, the first contentful paint and
// the program waiting for input (the page). The page notes the prompt's and the program's
// moments itself (observers set before the document is parsed): a check polled from outside
// would add its own delay.
async function prompt_time(page) {
  await page.goto('about:blank');
  await page.goto(page_url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.first_prompt_at && window.program_waiting_at, { polling: 'mutation', timeout: 20000 });
  return page.evaluate(paint_time).then(painted => page.evaluate(() =>
    ({ prompt: window.first_prompt_at, program: window.program_waiting_at })).then(times => ({ ...times, painted })));
}

function note_first_prompt() {
  const look = () => {
    const console_element = document.getElementById('console');
    if (window.first_prompt_at === undefined && console_element?.textContent.includes('abschliessen')) {
      window.first_prompt_at = performance.now();
      if (document.body.dataset.program === undefined) {
        document.body.dataset.promptNoted = 'yes';  // a mutation for the waiting check
      }
    }
    if (window.program_waiting_at === undefined && document.body?.dataset.program === 'waiting') {
      window.program_waiting_at = performance.now();
    }
  };
  new MutationObserver(look).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

// The first contentful paint, once the browser has reported it.
function paint_time() {
  return new Promise(resolve => new PerformanceObserver((list, observer) => {
    observer.disconnect();
    resolve(list.getEntries()[0].startTime);
  }).observe({ type: 'paint', buffered: true }));
}

// The page's file with its scripts inert (their text kept, their type one no browser runs) and
// its console as the page shows it at the first prompt (taken from the page in Chromium).
async function write_document_alone() {
  const browser = await launch('chromium');
  const page = await browser.newPage();
  await page.goto(page_url);
  await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 'mutation' });
  const console_html = await page.$eval('#console', element => element.innerHTML);
  await browser.close();
  const text = readFileSync(page_path, 'utf8');
  let console_filled = false;
  const inert = text.replaceAll('<script>', '<script type="text/plain">')
    .replace(/(<div id="console"[^>]*>)(<\/div>)/, (_, open, close) => {
      console_filled = true;
      return open + console_html + close;
    });
  if (!console_filled) {
    throw new Error('no empty console in ' + page_path);
  }
  const path = join(folder, 'document_alone.html');
  writeFileSync(path, inert);
  return pathToFileURL(path).href + '#attractor';
}

async function document_time(page) {
  await page.goto('about:blank');
  await page.goto(document_url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.first_prompt_at, { polling: 'mutation', timeout: 20000 });
  return { prompt: await page.evaluate(() => window.first_prompt_at), painted: await page.evaluate(paint_time) };
}

async function bare_time(page) {
  await page.goto('about:blank');
  await page.goto(bare_url, { waitUntil: 'load' });
  return { loaded: await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd),
           painted: await page.evaluate(paint_time) };
}

const summary = times => {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1).toFixed(0)})`;
};

const document_url = document_alone ? await write_document_alone() : null;
const measures = [['page', prompt_time], ['bare page', bare_time]]
  .concat(document_alone ? [['document alone', document_time]] : []);

// Each measure's moments, by the words printed for them.
const moments = { prompt: 'prompt', painted: 'first paint', program: 'program waits', loaded: 'load end' };

for (const browser_name of ['chromium', 'firefox']) {
  const times = {};
  for (let round = 0; round < rounds; ++round) {
    for (const [name, measure] of measures) {
      const browser = await launch(browser_name);
      const page = await browser.newPage();
      if (name !== 'bare page') {
        await page.evaluateOnNewDocument(note_first_prompt);
      }
      for (const load of ['cold', 'warm']) {
        for (const [moment, time] of Object.entries(await measure(page))) {
          (times[`${name}, ${load}, ${moments[moment]}`] ??= []).push(time);
        }
      }
      await browser.close();
    }
  }
  for (const [name, list] of Object.entries(times)) {
    console.log(`${browser_name.padEnd(9)} ${name.padEnd(40)} ${summary(list)}`);
  }
}
