// The page in a real browser, headless, opened from disk (file://): the terminal table against
// the native programs, then what the page adds to the terminal (browser/*.mjs): the plots, the
// console and export, the page on phones, desktops and paper, and the page in a lecture (links,
// two runs, the floats next door, theory, projector, dark, print). No request may leave the
// page, no error may happen in it.
//
// node page_test.mjs --browser chromium|firefox --page index.html --program <name>=<native program>
//                    [--program ...] [--only terminal|plots|console|layout|lecture]
// Each --program names a program of the list (programs.cmake) and its native executable, against
// which the page's console is compared.
//                    [--screenshot desktop.png] [--phone-screenshot phone.png]
//                    [--print-screenshot print.png] [--comparison-screenshot comparison.png]
//                    [--number-line-screenshot line.png] [--projector-screenshot projector.png]
//                    [--dark-screenshot dark.png] [--comparison-print-screenshot print.png]
//                    [--comparison-pdf print.pdf]

import { launch, make_session } from './browser/session.mjs';
import { choices_before_script, opening_before_script, opening_not_the_programs, terminal_table }
  from './browser/terminal_table.mjs';
import { plots } from './browser/plots.mjs';
import { console_and_export } from './browser/console.mjs';
import { layout } from './browser/layout.mjs';
import { lecture } from './browser/lecture.mjs';

const options = {};
const natives = {};  // the native program of each name
for (let index = 2; index + 1 < process.argv.length; index += 2) {
  const [name, value] = [process.argv[index].replace(/^--/, ''), process.argv[index + 1]];
  if (name === 'program') {
    const equals = value.indexOf('=');
    natives[value.slice(0, equals)] = value.slice(equals + 1);
  } else {
    options[name] = value;
  }
}

const browser = await launch(options.browser);
const page = await browser.newPage();
await page.setViewport({ width: 1100, height: 760 });
const requests = [];
const page_errors = [];
page.on('request', request => requests.push(request.url()));
page.on('pageerror', error => page_errors.push(String(error)));

const session = make_session(page, options.page);
// Touches, print media and PDFs are made through Chromium's DevTools protocol (Firefox answers
// print media with "CDP support is required"): those checks run in Chromium.
session.devtools = options.browser !== 'firefox';
const only = options.only === undefined ? null : new RegExp(options.only);
const parts = [
  ['terminal', async () => {
    await terminal_table(session, natives);
    await opening_before_script(session, natives);
    await opening_not_the_programs(session, natives);
    await choices_before_script(session);
  }],
  ['plots', () => plots(session)],
  ['console', () => console_and_export(session)],
  ['layout', () => layout(session, { phone: options['phone-screenshot'], print: options['print-screenshot'] })],
  ['lecture', () => lecture(session, {
    browser_name: options.browser, page_path: options.page,
    screenshots: { comparison: options['comparison-screenshot'], number_line: options['number-line-screenshot'],
                   projector: options['projector-screenshot'], dark: options['dark-screenshot'],
                   print: options['comparison-print-screenshot'], pdf: options['comparison-pdf'] } })],
];
for (const [name, part] of parts) {
  if (only === null || only.test(name)) {
    await part();
  }
}

// The screenshot: the attractor from 1 with the chosen step 40.
if (options.screenshot !== undefined) {
  await page.setViewport({ width: 1280, height: 1000 });
  await session.run('attractor', ['1', '40', '']);
  await page.click('#console .result[data-step="40"]');
  await session.after_frames();
  await page.screenshot({ path: options.screenshot, fullPage: true });
}

const outside = requests.filter(url => !/^(file|data|about|blob):/.test(url));
session.check(outside.length === 0, 'requests left the page: ' + outside.join(' '));
session.check(page_errors.length === 0, 'errors in the page: ' + page_errors.join(' '));
await browser.close();
console.log(session.failures() === 0 ? 'all passed' : session.failures() + ' failed');
process.exit(session.failures() === 0 ? 0 : 1);
