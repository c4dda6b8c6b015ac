// How fast the page is ready, in headless Chromium and Firefox, opened from disk: from the
// navigation to the first prompt in the console, cold (a browser just started) and warm (the
// same page loaded again), beside a bare page (a heading and a paragraph) loaded in the same
// rounds to its load event. Prints the median and the range of each, in milliseconds.
// A benchmark, not a test.
//
// node load_benchmark.mjs <index.html> [rounds]

import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browser/session.mjs';

const page_url = pathToFileURL(process.argv[2]).href + '#attractor';
const rounds = Number(process.argv[3] ?? 7);
const bare_path = join(mkdtempSync(join(tmpdir(), 'bare-page-')), 'bare.html');
writeFileSync(bare_path, '<!DOCTYPE html><html lang="de"><meta charset="utf-8"><title>x</title><h1>x</h1><p>x</p></html>');
const bare_url = pathToFileURL(bare_path).href;

// Milliseconds from the navigation's start to the first prompt (the page), or to the load event.
// The page itself notes the moment the prompt enters its console (a MutationObserver set before
// its scripts run): a check polled from outside would add its own delay.
async function prompt_time(page) {
  await page.goto('about:blank');
  await page.goto(page_url, { waitUntil: 'domcontentloaded' });
  return page.waitForFunction(() => window.first_prompt_at, { polling: 'mutation', timeout: 20000 })
    .then(handle => handle.jsonValue());
}

function note_first_prompt() {
  document.addEventListener('DOMContentLoaded', () => {
    const console_element = document.getElementById('console');
    const look = () => {
      if (console_element.textContent.includes('abschliessen')) {
        window.first_prompt_at = performance.now();
        document.body.dataset.promptNoted = 'yes';  // a mutation for the waiting check
        observer.disconnect();
      }
    };
    const observer = new MutationObserver(look);
    observer.observe(console_element, { childList: true, subtree: true, characterData: true });
    look();
  });
}

async function bare_time(page) {
  await page.goto('about:blank');
  await page.goto(bare_url, { waitUntil: 'load' });
  return page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
}

const summary = times => {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1).toFixed(0)})`;
};

for (const browser_name of ['chromium', 'firefox']) {
  const times = { 'page, cold': [], 'page, warm': [], 'bare page, cold': [], 'bare page, warm': [] };
  for (let round = 0; round < rounds; ++round) {
    for (const [name, measure] of [['page', prompt_time], ['bare page', bare_time]]) {
      const browser = await launch(browser_name);
      const page = await browser.newPage();
      if (name === 'page') {
        await page.evaluateOnNewDocument(note_first_prompt);
      }
      times[name + ', cold'].push(await measure(page));
      times[name + ', warm'].push(await measure(page));
      await browser.close();
    }
  }
  for (const [name, list] of Object.entries(times)) {
    console.log(`${browser_name.padEnd(9)} ${name.padEnd(16)} ${summary(list)}`);
  }
}
