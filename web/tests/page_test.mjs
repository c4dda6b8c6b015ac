// The page in a real browser, headless, opened from disk (file://): each row of the table is typed
// into the page line by line and into the native program at a terminal (util-linux's script(1)
// gives it one), and the two consoles must show the same text: output, messages and the echoed
// input. Then what the page adds to the terminal: the floats of each step with their exact
// digits, the two plots with their axes, legends and sentences, step by step drawing, selection,
// zoom, the scrollback across runs, export, a pasted line of a megabyte, the largest count, the
// phone's width, and axe-core's accessibility rules. No request may leave the page.
//
// node page_test.mjs --browser chromium|firefox --page index.html --attractor <native program>
//                    --repeller <native program> [--screenshot desktop.png] [--phone-screenshot phone.png]

import { spawn } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import puppeteer from 'puppeteer-core';
import { copy_to_clipboard, paste_from_clipboard } from './clipboard.mjs';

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

// Waits until the console shows the end of the `runs`-th run.
async function wait_for_end(page, runs = 1) {
  await page.waitForFunction(wanted => document.getElementById('console').textContent.split('[Programm beendet').length > wanted,
                             { polling: 50, timeout: 10000 }, runs);
}

// Runs the lines and draws the whole run at once; the console's text up to the end marker.
async function page_screen(page, program, lines) {
  await open_page(page, program);
  await type_lines(page, lines);
  await wait_for_end(page);
  await page.$eval('#to-end', button => button.click());  // also where the plots are in another tab
  await page.waitForFunction(() => document.getElementById('drawn-count').textContent ===
                                   document.getElementById('step-count').textContent,
                             { polling: 50, timeout: 10000 });
  const text = await console_text(page);
  return text.slice(0, text.lastIndexOf('[Programm beendet'));
}

// The values table: [step, printed, exact, hexadecimal] for each row.
async function value_rows(page) {
  await page.waitForFunction(() => {
    const rows = document.querySelectorAll('#values tbody tr').length;
    return rows === Number(document.getElementById('step-count').textContent) + 1 || rows === 0;
  }, { polling: 50, timeout: 10000 });
  return page.$$eval('#values tbody tr', rows => rows.map(row => [...row.cells].map(cell => cell.textContent)));
}

async function text_of(page, selector) {
  return page.$eval(selector, element => element.textContent);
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

// A section of checks: its name is printed once all its checks have passed.
async function section(name, body) {
  const failures_before = failures;
  try {
    await body();
  } catch (error) {
    const screen = await console_text(page).catch(() => '');
    check(false, name + ': ' + error + '\n  the console ends: ' + JSON.stringify(screen.slice(-400)));
  }
  if (failures === failures_before) {
    console.log('ok: ' + name);
  }
}

async function run_page(program, lines) {
  await page_screen(page, program, lines);
  return value_rows(page);
}

// The contrast of a colour against white, by WCAG's relative luminance.
function contrast_with_white(colour) {
  const parts = colour.match(/^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i);
  if (parts === null) {
    return 0;  // a colour of another form: reported as failing
  }
  const channels = parts.slice(1)
      .map(hex => parseInt(hex, 16) / 255)
      .map(c => (c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)));
  const luminance = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
  return 1.05 / (luminance + 0.05);
}

async function tick_values(page, axis) {
  return page.$$eval('#cobweb .tick-label.' + axis, labels => labels.map(label => Number(label.textContent)));
}

await section('the floats themselves: the start value, the two-cycle and the float nearest 0.2, every digit', async () => {
  let rows = await run_page('attractor', ['1', '40', '']);
  check(rows.length === 41, 'attractor 1, 40: ' + rows.length + ' rows for the start value and 40 steps');
  check(rows[0][2] === '1' && rows[0][3] === '0x1p+0', 'the start value 1: ' + rows[0]);
  check(rows[39][1] === '0.739085' && rows[39][2] === '0.73908507823944091796875' && rows[39][3] === '0x1.7a695cp-1',
        'step 39, the lower float of the two-cycle: ' + rows[39]);
  check(rows[40][1] === '0.739085' && rows[40][2] === '0.73908519744873046875' && rows[40][3] === '0x1.7a696p-1',
        'step 40, the upper float of the two-cycle: ' + rows[40]);
  const path_start = await page.$eval('#cobweb .path', path => path.getAttribute('points').split(' ')[0]);
  const start_point = await page.$eval('#cobweb .start', circle => Number(circle.getAttribute('cx')).toFixed(3) + ',' +
                                                                   Number(circle.getAttribute('cy')).toFixed(3));
  check(path_start === start_point, 'the path starts at the start value: ' + path_start + ' and ' + start_point);
  rows = await run_page('repeller', ['0.2', '3', '']);
  check(rows[0][2] === '0.20000000298023223876953125' && rows[0][3] === '0x1.99999ap-3', 'the float nearest 0.2: ' + rows[0]);
  check(rows[1][1] === '0.200000' && rows[1][2] === '0.20000003278255462646484375', 'the first step from it: ' + rows[1]);
});

await section('a figure like a textbook\'s: tick values, axis names, legend, contrast, linear axes', async () => {
  await run_page('repeller', ['0.2', '40', '']);
  const x_ticks = await tick_values(page, 'x');
  const y_ticks = await tick_values(page, 'y');
  check(x_ticks.length >= 3 && y_ticks.length >= 3, 'tick values: x ' + x_ticks + ', y ' + y_ticks);
  const gaps = x_ticks.slice(1).map((value, index) => value - x_ticks[index]);
  check(gaps.every(gap => gap > 0 && Math.abs(gap - gaps[0]) <= gaps[0] * 1e-9),
        'the repeller\'s axis is linear: ticks ' + x_ticks);
  const texts = await page.$$eval('#cobweb text', nodes => nodes.map(node => node.textContent));
  for (const wanted of ['y = 11x − 2', 'y = x', 'Pfad der Iteration (Floats)', 'xn', 'xn+1']) {
    check(texts.includes(wanted), 'the cobweb names ' + wanted + ': ' + JSON.stringify(texts));
  }
  const colours = await page.$$eval('#cobweb [stroke], #cobweb [fill], #distance [stroke], #distance [fill]', nodes =>
      nodes.flatMap(node => [node.getAttribute('stroke'), node.getAttribute('fill')])
           .filter(colour => colour !== null && colour !== 'none' && colour !== '#ffffff'));
  check(colours.length > 0, 'the plots have colours');
  for (const colour of new Set(colours)) {
    check(contrast_with_white(colour) >= 3, 'the colour ' + colour + ' has a contrast of ' +
          contrast_with_white(colour).toFixed(2) + ':1 against the white ground');
  }
  // Zoom by keyboard, and the reset.
  await page.$eval('#cobweb', svg => svg.focus());
  for (let press = 0; press < 5; ++press) {
    await page.keyboard.press('+');
  }
  const zoomed = await tick_values(page, 'x');
  check(zoomed[1] - zoomed[0] < x_ticks[1] - x_ticks[0], 'zooming in makes the ticks closer: ' + zoomed);
  const start_x = async () => page.$eval('#cobweb .start', circle => Number(circle.getAttribute('cx')));
  const before = await start_x();
  await page.keyboard.press('ArrowRight');
  check(await start_x() < before, 'the right arrow moves the view right: the start value moves left');
  await page.keyboard.press('0');
  check(JSON.stringify(await tick_values(page, 'x')) === JSON.stringify(x_ticks), 'the reset gives the run\'s view again');
  // The mouse wheel over the cobweb, and the reset button.
  const box = await (await page.$('#cobweb')).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  for (let turn = 0; turn < 5; ++turn) {
    await page.mouse.wheel({ deltaY: -100 });
  }
  await page.waitForFunction(spacing => {
    const labels = [...document.querySelectorAll('#cobweb .tick-label.x')].map(label => Number(label.textContent));
    return labels.length > 1 && labels[1] - labels[0] < spacing;
  }, { polling: 50, timeout: 5000 }, x_ticks[1] - x_ticks[0]);
  await page.click('#reset-view');
  check(JSON.stringify(await tick_values(page, 'x')) === JSON.stringify(x_ticks), 'the reset button gives the run\'s view again');
});

await section('the distance to the fixed point: a logarithmic axis and the factor measured per step', async () => {
  await run_page('attractor', ['1', '40', '']);
  const title = await text_of(page, '#distance title');
  check(title.startsWith('Abstand zum Fixpunkt'), 'the plot\'s name: ' + title);
  const labels = await page.$$eval('#distance .tick-label.y', nodes => nodes.map(node => node.textContent));
  check(labels.length >= 3 && labels.every(label => /^1e-?[0-9]+$/.test(label)), 'powers of ten: ' + labels);
  let sentence = await text_of(page, '#distance-outcome');
  check(/etwa 0\.67[0-9]/.test(sentence), 'the attractor\'s factor near 0.674: ' + sentence);
  await run_page('repeller', ['0.2', '40', '']);
  sentence = await text_of(page, '#distance-outcome');
  check(sentence.includes('etwa 11.000'), 'the repeller\'s factor 11: ' + sentence);
});

await section('overflow and not-a-number in words, beside the plot and in it', async () => {
  await run_page('repeller', ['1', '40', '']);
  check(await text_of(page, '#special') === 'Überlauf: ab Schritt 38 inf', 'the overflow sentence: ' + await text_of(page, '#special'));
  check(await text_of(page, '#cobweb .special-mark') === 'Überlauf: ab Schritt 38 inf', 'the mark in the cobweb');
  await run_page('attractor', ['nan', '3', '']);
  const sentence = await text_of(page, '#cobweb-outcome');
  check(sentence.includes('nan') && sentence.includes('keinen Pfad'), 'a run from nan says why there is no path: ' + sentence);
});

await section('the two-cycle in words, and in view around the chosen step', async () => {
  await run_page('attractor', ['1', '40', '']);
  const sentence = await text_of(page, '#cobweb-outcome');
  check(sentence.startsWith('Nähert sich 0.739085; ab Schritt 38 wechselt der Wert zwischen zwei Floats'),
        'the attractor\'s outcome: ' + sentence);
  // Step 40 chosen in the console, then the view around it: the two floats lie far apart.
  await page.$eval('#console .result[data-step="40"]', span => span.scrollIntoView());
  await page.click('#console .result[data-step="40"]');
  check(await page.$eval('#values tbody tr[data-step="40"]', row => row.classList.contains('chosen')),
        'a click on a console line chooses its row');
  await page.click('#zoom-step');
  const xs = await page.$eval('#cobweb .path', path => path.getAttribute('points').split(' ').slice(-4)
                                                         .map(point => Number(point.split(',')[0])));
  check(Math.abs(xs[0] - xs[2]) > 20, 'the two floats of the cycle lie apart in the view: ' + xs);
  // The keyboard in the table: the next row.
  await page.focus('#values tbody tr[data-step="40"]');
  await page.keyboard.press('ArrowUp');
  check(await page.$eval('#values tbody tr[data-step="39"]', row => row.classList.contains('chosen') &&
                                                                   document.activeElement === row),
        'the up arrow chooses the row before');
  check(await page.$('#cobweb .chosen-point') !== null && await page.$('#distance .chosen-point') !== null,
        'both plots mark the chosen step');
});

await section('step by step: a short run drawn a step at a time, the next step by a button', async () => {
  await open_page(page, 'attractor');
  await type_lines(page, ['1', '20']);
  await page.waitForFunction(() => document.getElementById('step-count').textContent === '20', { polling: 20, timeout: 10000 });
  await new Promise(resolve => setTimeout(resolve, 1000));
  const drawn = Number(await text_of(page, '#drawn-count'));
  check(drawn >= 1 && drawn < 10, 'a short run is drawn a step at a time: ' + drawn + ' of 20 steps after a second');
  await page.click('#play');  // pause
  const paused = Number(await text_of(page, '#drawn-count'));
  await page.click('#next-step');
  check(Number(await text_of(page, '#drawn-count')) === paused + 1, 'the next step draws one more step');
  await page.click('#to-end');
  check(await text_of(page, '#drawn-count') === '20', 'to the end draws all');
});

await section('a heading and an introduction', async () => {
  await open_page(page, 'attractor');
  check((await text_of(page, 'h1')).length > 10, 'the heading');
  const introduction = await page.$eval('header', header => header.textContent);
  for (const wanted of ['0.2', '0.19999999', '0,5', 'cos(x)', '11 x − 2']) {
    check(introduction.includes(wanted), 'the introduction mentions ' + wanted);
  }
});

await section('nothing lost: the next run below the finished one, a typed line as its first input, a button clears', async () => {
  await open_page(page, 'attractor');
  await type_lines(page, ['1', '5', '']);
  await wait_for_end(page);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').textContent.split('anziehender Fixpunkt').length === 3,
                             { polling: 50, timeout: 10000 });
  let text = await console_text(page);
  check(text.includes('0.540302 \n0.857553 \n') && text.indexOf('0.540302') < text.lastIndexOf('anziehender'),
        'the finished run stays above the next one: ' + JSON.stringify(text.slice(0, 400)));
  await type_lines(page, ['0', '2', '']);
  await wait_for_end(page, 2);
  await page.type('#typed', '1 3');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('line-count').textContent === '3', { polling: 50, timeout: 10000 });
  text = await console_text(page);
  check(text.endsWith('1 3\nanziehender Fixpunkt x = cos(x)\nden Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n' +
                      'die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n' +
                      '0.540302 \n0.857553 \n0.654290 \nZum Beenden RETURN-Taste druecken . . .'),
        'a line typed after the end is the next run\'s input: ' + JSON.stringify(text.slice(-300)));
  await page.click('#clear');
  check(await console_text(page) === '', 'the button clears the console');
});

// The page's downloads: the Blob of each is caught as the page makes it.
async function downloaded(page, button) {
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
}

await section('export from the page itself: transcript, both diagrams, the values', async () => {
  await run_page('attractor', ['1', '40', '']);
  const transcript = await downloaded(page, '#save-transcript');
  check(transcript.text === await console_text(page), 'the transcript is the console\'s text');
  const cobweb = await downloaded(page, '#save-cobweb');
  check(cobweb.type === 'image/svg+xml' && cobweb.text.startsWith('<?xml') && cobweb.text.includes('y = cos(x)') &&
        cobweb.text.includes('xmlns="http://www.w3.org/2000/svg"'), 'the cobweb as SVG: ' + cobweb.text.slice(0, 120));
  const distance = await downloaded(page, '#save-distance');
  check(distance.text.includes('Abstand zum Fixpunkt'), 'the distance plot as SVG');
  const values = await downloaded(page, '#save-values');
  const lines = values.text.split('\r\n');
  check(lines[0] === 'Schritt,gedruckt,exakter Wert,hexadezimal' && lines[41] === '40,0.739085,0.73908519744873046875,0x1.7a696p-1',
        'the values as CSV: ' + JSON.stringify(lines.slice(0, 2).concat(lines.slice(40, 43))));
});

await section('a pasted line of a megabyte: held beside the input line, the second prompt, the line shortened in view and whole in the transcript', async () => {
  await open_page(page, 'attractor');
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('abschliessen'), { polling: 50, timeout: 10000 });
  await page.type('#typed', '0.');
  await copy_to_clipboard(page, '11111\n11111', 100000);  // its line breaks are left out
  await paste_from_clipboard(page);
  check(await page.$eval('#held-paste', note => !note.hidden && note.textContent.startsWith('1.000.002 eingefügte Zeichen')),
        'the paste waits beside the input line: ' + await text_of(page, '#held-paste'));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('ANzahl'),
                             { polling: 100, timeout: 60000 });
  const shown = await console_text(page);
  check(shown.includes(' Zeichen hier nicht gezeigt] … ') && shown.length < 20000, 'the long line is shortened in view');
  const transcript = await downloaded(page, '#save-transcript');
  check(transcript.text.includes('0.' + '1'.repeat(1000000) + '\n'), 'the transcript keeps the whole line');
  await type_lines(page, ['2', '']);
  await wait_for_end(page);
  check((await console_text(page)).includes('\n2\n0.993833 \n0.545481 \n'), 'the pasted start value was read: ' +
        JSON.stringify((await console_text(page)).slice(-300)));
});

await section('the largest count: its line count, at most 10,000 lines kept, the live region told a summary', async () => {
  await open_page(page, 'attractor');
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('abschliessen'),
                             { polling: 50, timeout: 10000 });
  await page.evaluate(() => {
    window.announced = 0;
    new MutationObserver(records => {
      for (const record of records) {
        window.announced += [...record.addedNodes].reduce((sum, node) => sum + node.textContent.length, 0);
      }
    }).observe(document.getElementById('announce'), { childList: true, subtree: true, characterData: true });
  });
  await page.type('#typed', '1');
  await page.keyboard.press('Enter');
  await page.type('#typed', '2147483647');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken'),
                             { polling: 50, timeout: 60000 });
  await page.waitForFunction(() => document.getElementById('line-count').textContent === '2147483647',
                             { polling: 50, timeout: 10000 });
  const kept = (await console_text(page)).split('\n').length;
  check(kept <= 10000 + 2, 'the console keeps at most 10,000 lines, not ' + kept);
  await page.waitForFunction(() => document.getElementById('drawn-count').textContent === '1000', { polling: 100, timeout: 60000 });
  await new Promise(resolve => setTimeout(resolve, 2500));  // the last summary
  const announced = await page.evaluate(() => window.announced);
  check(announced > 0 && announced < 5000, 'the live region was handed ' + announced + ' characters');
  check((await text_of(page, '#announce')).includes('2147483647'), 'the summary gives the line count: ' + await text_of(page, '#announce'));
});

// axe-core in the page (its source evaluated as the test's own script, which the page's rules do
// not govern); no violation of any rule it checks.
const axe_source = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
async function axe_violations(page) {
  return page.evaluate(async source => {
    if (window.axe === undefined) {
      (0, eval)(source);
    }
    const results = await window.axe.run(document);
    return results.violations.map(violation => violation.id + ': ' + violation.nodes.map(node => node.target).join(' '));
  }, axe_source);
}

await section('accessible: axe-core finds nothing at load, after a run and after bad input', async () => {
  await open_page(page, 'attractor');
  await page.waitForFunction(() => document.getElementById('console').textContent.includes('abschliessen'), { polling: 50, timeout: 10000 });
  let violations = await axe_violations(page);
  check(violations.length === 0, 'at load: ' + violations.join('; '));
  await run_page('attractor', ['1', '40', '']);
  await page.click('#console .result[data-step="3"]');
  violations = await axe_violations(page);
  check(violations.length === 0, 'after a run: ' + violations.join('; '));
  await page_screen(page, 'repeller', ['abc', '']);
  violations = await axe_violations(page);
  check(violations.length === 0, 'after bad input: ' + violations.join('; '));
  const described = await page.$eval('#cobweb', svg => document.getElementById(svg.getAttribute('aria-describedby')).textContent);
  check(described.includes('Kein Schritt'), 'the plot\'s description after bad input: ' + described);
});

// On a phone (390 CSS pixels), or a desktop at 200 % zoom (the same width in CSS pixels): nothing
// sticks out sideways, no result line is broken, the input line is on the screen, and a tab shows
// the plots without the console.
for (const width of [390, 550]) {
  await section('the page at ' + width + ' CSS pixels', async () => {
    await page.setViewport({ width: width, height: 800 });
    await page_screen(page, 'repeller', ['0.2', '40', '']);
    check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
          'the page is wider than the screen');
    // A line's text without its line break: one box on one line.
    const broken = await page.$$eval('#console .result', spans => spans.filter(span => {
      const range = document.createRange();
      range.setStart(span.firstChild, 0);
      range.setEnd(span.firstChild, span.firstChild.length - 1);
      const boxes = range.getClientRects();
      return boxes.length !== 1 || boxes[0].height > 1.5 * parseFloat(getComputedStyle(span).lineHeight);
    }).length);
    check(broken === 0, broken + ' result lines broken');
    const input = await page.$eval('#typed', element => element.getBoundingClientRect().width);
    check(input > width / 2, 'the input line is ' + input + ' pixels wide');
    if (width < 800) {
      await page.click('#tabs button[data-tab="plots"]');
      const shown = await page.evaluate(() => ({
        console: document.getElementById('console').getClientRects().length,
        cobweb: document.getElementById('cobweb').getBoundingClientRect().height }));
      check(shown.console === 0 && shown.cobweb > 200, 'the plots tab shows the plots alone: ' + JSON.stringify(shown));
      check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
            'the plots tab is wider than the screen');
      if (options['phone-screenshot'] !== undefined && width === 390) {
        await page.click('#to-end');
        await page.$eval('#plots-heading', heading => heading.scrollIntoView());
        await page.screenshot({ path: options['phone-screenshot'] });
      }
      await page.click('#tabs button[data-tab="console"]');
    }
  });
}
await page.setViewport({ width: 1100, height: 760 });

// The screenshot: the attractor from 1 with the chosen step 40.
if (options.screenshot !== undefined) {
  await page.setViewport({ width: 1280, height: 1000 });
  await run_page('attractor', ['1', '40', '']);
  await page.click('#console .result[data-step="40"]');
  await page.screenshot({ path: options.screenshot, fullPage: true });
}

const outside = requests.filter(url => !/^(file|data|about|blob):/.test(url));
check(outside.length === 0, 'requests left the page: ' + outside.join(' '));
check(page_errors.length === 0, 'errors in the page: ' + page_errors.join(' '));
await browser.close();
console.log(failures === 0 ? 'all passed' : failures + ' failed');
process.exit(failures === 0 ? 0 : 1);
