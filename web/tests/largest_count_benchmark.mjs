// How long the page takes for the largest count, 2147483647 lines: from the RETURN after the count
// to the pause's text in the console, in headless Chromium and Firefox, the page opened from disk.
// A benchmark, not a test: it prints the times of each run and the least.
//
// node largest_count_benchmark.mjs <index.html> [runs]

import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const page_path = process.argv[2];
const runs = Number(process.argv[3] ?? 5);

const launches = {
  chromium: { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
              args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync'] },
  firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true },
};

for (const [name, launch] of Object.entries(launches)) {
  const browser = await puppeteer.launch(launch);
  const page = await browser.newPage();
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await page.goto('about:blank');
    await page.goto(pathToFileURL(page_path).href + '#attractor');
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('abschliessen'),
                               { polling: 10 });
    await page.type('#typed', '1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('ANzahl'),
                               { polling: 10 });
    await page.type('#typed', '2147483647');
    const started = Date.now();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken') &&
                                     document.getElementById('line-count').textContent === '2147483647',
                               { polling: 10, timeout: 120000 });
    times.push(Date.now() - started);
  }
  await browser.close();
  console.log(name + ': ' + times.join(' ') + ' ms; least ' + Math.min(...times) + ' ms');
}
