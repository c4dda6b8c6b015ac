// The browser session the page's tests share: the page opened from disk, lines typed once the
// program waits for input, runs drawn to their end, the plots read back, checks counted and
// sections named once all their checks passed.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

// A program in a terminal (not the page, which says when its program waits) waits for input once
// the screen ends as it does then (a prompt, with the echoes of empty lines typed after it, or
// the pause) and has stayed so this long.
export const quiet_milliseconds = 200;
export const waiting_for_input = /(abschliessen \n+|druecken \. \. \.)$/;

export const sleep = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

// `dark`: the browser as a system in dark mode starts it (Firefox's own setting; Chromium's
// pages are switched by the DevTools protocol instead). Both scroll without animation: a wheel
// scrolls the page at once, so a test's own scroll is never overridden by one still running.
export async function launch(browser_name, { dark = false } = {}) {
  return puppeteer.launch(
    browser_name === 'firefox'
      ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
          extraPrefsFirefox: { 'general.smoothScroll': false,
                               ...(dark ? { 'layout.css.prefers-color-scheme.content-override': 0 } : {}) } }
      : { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
          args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--disable-smooth-scrolling'] });
}

export function make_session(page, page_path) {
  let failures = 0;
  const session = {
    page,
    failures: () => failures,
    check(condition, what) {
      if (!condition) {
        ++failures;
        console.log('FAILED: ' + what);
      }
    },
    // A section of checks: its name is printed once all its checks have passed.
    async section(name, body) {
      const before = failures;
      try {
        await body();
      } catch (error) {
        const screen = await session.console_text().catch(() => '');
        session.check(false, name + ': ' + error + '\n  the console ends: ' + JSON.stringify(screen.slice(-400)));
      }
      if (failures === before) {
        console.log('ok: ' + name);
      }
    },
    console_text: () => page.$eval('#console', element => element.textContent),
    // Waits until the page's own script runs: its program has started (the body says how it is)
    // and its prompt stands in the console. The prompt alone stands there before the script
    // runs, after the first paint: a click before then has no listener yet.
    page_ready: () => page.waitForFunction(() => document.body.dataset.program !== undefined &&
                                                 document.getElementById('console').textContent.includes('abschliessen'),
                                           { polling: 50, timeout: 10000 }),
    text_of: selector => page.$eval(selector, element => element.textContent),
    // Opens the page anew (a fresh load, not a jump within the page); `address_end` follows '#'.
    async open(address_end) {
      await page.goto('about:blank');
      await page.goto(pathToFileURL(page_path).href + '#' + address_end);
    },
    // Types each line once the program waits for one: the page reports it on its body
    // (data-program="waiting") the moment the program asks, and "running" once a line is sent.
    async type_lines(lines) {
      for (const line of lines) {
        await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 'mutation', timeout: 15000 })
          .catch(() => { throw new Error('the program did not wait for input within 15 s, before typing ' + JSON.stringify(line)); });
        await page.type('#typed', line);
        await page.keyboard.press('Enter');
      }
    },
    // Waits until the console shows the end of the `runs`-th run.
    async wait_for_end(runs = 1) {
      await page.waitForFunction(wanted => document.getElementById('console').textContent
                                             .split('[Programm beendet').length > wanted,
                                 { polling: 50, timeout: 10000 }, runs);
    },
    // Waits until the page's scroll position has stayed the same for ten frames: a scroll the
    // browser runs on its own (a wheel's, a swipe's, one that keeps a focused element in view)
    // has ended.
    scrolling_ended: () => page.evaluate(() => new Promise(resolve => {
      let [last, still] = [window.scrollY, 0];
      const look = () => {
        [still, last] = [window.scrollY === last ? still + 1 : 0, window.scrollY];
        if (still >= 10) {
          resolve();
        } else {
          requestAnimationFrame(look);
        }
      };
      requestAnimationFrame(look);
    })),
    // Scrolls the element's centre to the window's centre (or as near as the page scrolls) until,
    // once scrolling has ended, its centre is in view; its box then.
    async centred_in_view(selector) {
      for (let attempt = 0; attempt < 10; ++attempt) {
        await page.$eval(selector, element => element.scrollIntoView({ block: 'center', inline: 'center' }));
        await session.scrolling_ended();
        const box = await (await page.$(selector)).boundingBox();
        const { width, height } = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        if (x >= 0 && x < width && y >= 0 && y < height) {
          return box;
        }
      }
      throw new Error(selector + ' did not stay in view');
    },
    // Two frames later: what a click or key asked to be drawn has been drawn.
    after_frames: () => page.evaluate(() => new Promise(resolve =>
      requestAnimationFrame(() => requestAnimationFrame(resolve)))),
    // Waits up to a hundred frame pairs for `changed` (an async function) to hold, for input
    // whose effect may show only after the call that sent it has returned (wheel, touch); its
    // last answer.
    async frames_until(changed) {
      for (let frame = 0; frame < 100; ++frame) {
        if (await changed()) {
          return true;
        }
        await session.after_frames();
      }
      return changed();
    },
    // Runs the lines and draws the whole run at once; the console's text up to the end marker.
    async screen_of(program, lines) {
      await session.open(program);
      await session.type_lines(lines);
      await session.wait_for_end();
      await page.$eval('#to-end', button => button.click());  // also where the plots are in another tab
      await page.waitForFunction(() => document.getElementById('drawn-count').textContent ===
                                       document.getElementById('step-count').textContent,
                                 { polling: 50, timeout: 10000 });
      await session.after_frames();
      const text = await session.console_text();
      return text.slice(0, text.lastIndexOf('[Programm beendet'));
    },
    // The values table: [step, printed, exact, hexadecimal] for each row.
    async value_rows() {
      await page.waitForFunction(() => {
        const rows = document.querySelectorAll('#values tbody tr').length;
        return rows === Number(document.getElementById('step-count').textContent) + 1 || rows === 0;
      }, { polling: 50, timeout: 10000 });
      return page.$$eval('#values tbody tr', rows => rows.map(row => [...row.cells].map(cell => cell.textContent)));
    },
    async run(program, lines) {
      await session.screen_of(program, lines);
      return session.value_rows();
    },
    // The values of a cobweb axis's tick labels ('x' or 'y'), read as a person reads them.
    tick_values: async axis => (await page.$$eval('#cobweb .tick-label.' + axis,
                                                  labels => labels.map(label => label.textContent)))
      .map(number_of_label),
    // The cobweb's horizontal scale: pixels between its first two x ticks over their values' distance.
    async pixels_per_unit() {
      const positions = await page.$$eval('#cobweb .x-axis .tick', ticks => ticks.map(tick =>
        tick.getBoundingClientRect().left));
      const values = await session.tick_values('x');
      return (positions[1] - positions[0]) / (values[1] - values[0]);
    },
    // The page's downloads: the Blob of each is caught as the page makes it.
    async downloaded(button) {
      await page.evaluate(() => {
        window.made_blobs = [];
        if (!window.original_create_object_url) {
          window.original_create_object_url = URL.createObjectURL;
          URL.createObjectURL = blob => { window.made_blobs.push(blob); return window.original_create_object_url(blob); };
        }
      });
      await page.click(button);
      return page.evaluate(async () => ({
        type: window.made_blobs[0].type, text: await window.made_blobs[0].text(),
        name: document.querySelector('a[download]')?.download }));
    },
  };
  return session;
}

// WCAG's relative luminance of a computed colour ('rgb(r, g, b)'); null for another form.
function luminance(colour) {
  const parts = colour.match(/^rgb\(([0-9]+), ([0-9]+), ([0-9]+)\)$/);
  if (parts === null) {
    return null;
  }
  const channels = parts.slice(1)
      .map(value => Number(value) / 255)
      .map(c => (c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)));
  return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
}

// The contrast of two computed colours; 0 (failing) for a colour of another form.
export function contrast(colour, ground) {
  const [a, b] = [luminance(colour), luminance(ground)];
  return a === null || b === null ? 0 : (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

export function contrast_with_white(colour) {
  return contrast(colour, 'rgb(255, 255, 255)');
}

// A tick label's number: '0.25', '−1.5·10⁷', '5·10⁻⁸'.
const superscript_digits = '⁰¹²³⁴⁵⁶⁷⁸⁹';
export function number_of_label(label) {
  const plain = [...label].map(c => (c === '−' || c === '⁻' ? '-' : superscript_digits.includes(c)
                                       ? String(superscript_digits.indexOf(c)) : c)).join('');
  const [mantissa, power] = plain.split('·10');
  return Number(power === undefined ? mantissa : mantissa + 'e' + power);
}

// axe-core in the page (its source evaluated as the test's own script, which the page's rules do
// not govern); no violation of any rule it checks.
const axe_source = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function axe_violations(page) {
  return page.evaluate(async source => {
    if (window.axe === undefined) {
      (0, eval)(source);
    }
    const results = await window.axe.run(document);
    return results.violations.map(violation => violation.id + ': ' + violation.nodes.map(node => node.target).join(' '));
  }, axe_source);
}

