// The page in a real browser, headless, opened from disk (file://): each row of the table is typed
// into the page line by line and into the native program at a terminal (util-linux's script(1)
// gives it one), and the two consoles must show the same text: output, messages and the echoed
// input. Also: the cobweb has one step per result line, the largest count ends with its line count
// shown, and no request leaves the page.
//
// node page_test.mjs --browser chromium|firefox --page index.html --attractor <native program>
//                    --repeller <native program> [--screenshot file.png]

import { spawn } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const options = {};
for (let index = 2; index + 1 < process.argv.length; index += 2) {
  options[process.argv[index].replace(/^--/, '')] = process.argv[index + 1];
}

// A line is typed once the screen ends as it does when the program waits for input (a prompt or
// the pause) and has stayed so this long.
const quiet_milliseconds = 200;
const waiting_for_input = /(abschliessen \n|druecken \. \. \.)$/;

const rows = [
  { why: 'cosine from 1', program: 'attractor', lines: ['1', '5', ''] },
  { why: 'the repeller leaves 0.2', program: 'repeller', lines: ['0.2', '20', ''] },
  { why: 'start value and count on one line', program: 'attractor', lines: ['1 3', ''] },
  { why: 'a count with a fraction leaves it for the pause', program: 'attractor', lines: ['1', '3.7', ''] },
  { why: 'an octal count', program: 'attractor', lines: ['0', '010', ''] },
  { why: 'a hexadecimal count', program: 'repeller', lines: ['1', '0x10', ''] },
  { why: 'a negative count writes no line', program: 'attractor', lines: ['1', '-3', ''] },
  { why: 'infinity into the repeller', program: 'repeller', lines: ['inf', '2', ''] },
  { why: 'a negative NaN', program: 'attractor', lines: ['-nan', '2', ''] },
  { why: 'a decimal comma', program: 'attractor', lines: ['0,5', ''] },
  { why: 'no number', program: 'repeller', lines: ['abc', ''] },
  { why: 'a count out of range', program: 'repeller', lines: ['1', '99999999999', ''] },
  { why: 'a typographic minus', program: 'attractor', lines: ['\u22121', ''] },
];

const sleep = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

// The native program at a terminal: the screen's text, line ends as "\n".
async function native_screen(program, lines) {
  const child = spawn('script', ['-q', '-e', '-c', program, '/dev/null'],
                      { stdio: ['pipe', 'pipe', 'inherit'] });
  let screen = '';
  let changed = Date.now();
  child.stdout.on('data', chunk => { screen += chunk.toString('utf8'); changed = Date.now(); });
  const ended = new Promise(resolve => child.on('close', resolve));
  for (const line of lines) {
    while (Date.now() - changed < quiet_milliseconds ||
           !waiting_for_input.test(screen.replace(/\r\n/g, '\n'))) {
      await sleep(20);
    }
    child.stdin.write(line + '\n');
    changed = Date.now();
  }
  child.stdin.end();
  await ended;
  return screen.replace(/\r\n/g, '\n');
}

async function console_text(page) {
  return page.$eval('#console', element => element.textContent);
}

// Opens the page anew for `program`: a fresh load, not a jump within the page.
async function open_page(page, program) {
  await page.goto('about:blank');
  await page.goto(pathToFileURL(options.page).href + '#' + program);
}

// Types each line once the console has been quiet a while: the program waits for input then.
async function type_lines(page, lines) {
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('\n'),
                             { polling: 50, timeout: 10000 });
  let seen = '';
  for (const line of lines) {
    let changed = Date.now();
    while (Date.now() - changed < quiet_milliseconds || !waiting_for_input.test(seen)) {
      await sleep(20);
      const text = await console_text(page);
      if (text !== seen) {
        seen = text;
        changed = Date.now();
      }
    }
    await page.type('#typed', line);
    await page.keyboard.press('Enter');
  }
}

async function page_screen(page, program, lines) {
  await open_page(page, program);
  await type_lines(page, lines);
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('[Programm beendet'),
                             { polling: 50, timeout: 10000 });
  const text = await console_text(page);
  return text.slice(0, text.lastIndexOf('[Programm beendet'));
}

const browser = await puppeteer.launch(
  options.browser === 'firefox'
    ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true }
    : { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'] });
const page = await browser.newPage();
await page.setViewport({ width: 1100, height: 760 });

const requests = [];
const page_errors = [];
page.on('request', request => requests.push(request.url()));
page.on('pageerror', error => page_errors.push(String(error)));

let failures = 0;
function check(condition, what) {
  if (!condition) {
    ++failures;
    console.log('FAILED: ' + what);
  }
}

for (const row of rows) {
  const failures_before = failures;
  const expected = await native_screen(options[row.program], row.lines);
  const shown = await page_screen(page, row.program, row.lines);
  check(shown === expected,
        row.why + '\n  page:     ' + JSON.stringify(shown) + '\n  terminal: ' + JSON.stringify(expected));
  const result_lines = (expected.match(/^(-?[0-9]+\.[0-9]{6}|-?inf|-?nan) $/gm) || []).length;
  const steps = await page.$eval('#cobweb', svg => {
    const path = svg.querySelector('.path');
    return path === null ? 0 : Number(path.dataset.steps);
  });
  const finite_lines = (expected.match(/^-?[0-9]+\.[0-9]{6} $/gm) || []).length;
  check(steps === finite_lines, row.why + ': ' + steps + ' steps drawn for ' + finite_lines + ' finite values');
  check(await page.$eval('#line-count', element => element.textContent) === String(result_lines),
        row.why + ': the line count');
  if (failures === failures_before) {
    console.log('ok: ' + row.why);
  }
}

// The largest count: 2147483647 lines, handed to the page block by block, the count shown.
await open_page(page, 'attractor');
await page.waitForFunction(() => document.getElementById('console').textContent.includes('abschliessen'),
                           { polling: 50, timeout: 10000 });
await page.type('#typed', '1');
await page.keyboard.press('Enter');
await page.type('#typed', '2147483647');
await page.keyboard.press('Enter');
await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken'),
                           { polling: 50, timeout: 60000 });
check(await page.$eval('#line-count', element => element.textContent) === '2147483647',
      'the largest count shows its line count');
const kept = (await console_text(page)).split('\n').length;
check(kept <= 10000 + 2, 'the console keeps at most 10,000 lines, not ' + kept);

// On a phone-sized screen, or a desktop at 200 % zoom (the same width in CSS pixels), nothing
// sticks out sideways and the input line is on the screen.
for (const width of [360, 550]) {
  await page.setViewport({ width: width, height: 740 });
  await open_page(page, 'repeller');
  await type_lines(page, ['0.2', '40']);
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken'),
                             { polling: 50, timeout: 10000 });
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  check(fits, 'the page is wider than a screen of ' + width + ' CSS pixels');
  const input = await page.$eval('#typed', element => {
    const box = element.getBoundingClientRect();
    return { width: box.width, focused: document.activeElement === element };
  });
  check(input.width > width / 2 && input.focused, 'the input line at ' + width + ' CSS pixels');
}
await page.setViewport({ width: 1100, height: 760 });

// The screenshot: the repeller's cobweb on its symmetric logarithmic axes.
if (options.screenshot !== undefined) {
  await open_page(page, 'repeller');
  await type_lines(page, ['0.2', '40']);
  await page.waitForFunction(() => document.querySelector('#cobweb .path')?.dataset.steps === '40',
                             { polling: 50, timeout: 10000 });
  await page.screenshot({ path: options.screenshot });
}

const outside = requests.filter(url => !/^(file|data|about):/.test(url));
check(outside.length === 0, 'requests left the page: ' + outside.join(' '));
check(page_errors.length === 0, 'errors in the page: ' + page_errors.join(' '));
await browser.close();
console.log(failures === 0 ? 'all passed' : failures + ' failed');
process.exit(failures === 0 ? 0 : 1);
