// The page as the programs' terminal: each row is typed into the page line by line and into the
// native program at a terminal (util-linux's script(1) gives it one), and the two consoles must
// show the same text: output, messages and the echoed input; the drawn steps and the line count
// follow the result lines.

import { spawn } from 'node:child_process';
import { quiet_milliseconds, sleep, waiting_for_input } from './session.mjs';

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
  { why: 'empty lines before the numbers are skipped', program: 'attractor', lines: ['', '1', '', '2', ''] },
  { why: 'g(x) of one\'s own: Newton for the square root of 2', program: 'iteration', lines: ['x/2 + 1/x', '1', '5', ''] },
  { why: 'g(x) with the correctly rounded functions', program: 'iteration',
    lines: ['exp(-x) + cos(x)/3 - log(sqrt(x + 2))', '0.5', '8', ''] },
  { why: 'a fault in g(x), named by its place', program: 'iteration', lines: ['x/2 + * 1', ''] },
];

// The native program at a terminal: the screen's text, line ends as "\n". Each line is typed
// once the program waits for it; `ahead`: all of them in one write, once it waits for the first
// (the terminal echoes them all before the program reads the first).
async function native_screen(program, lines, { ahead = false } = {}) {
  const child = spawn('script', ['-q', '-e', '-c', program, '/dev/null'], { stdio: ['pipe', 'pipe', 'inherit'] });
  let screen = '';
  let changed = Date.now();
  child.stdout.on('data', chunk => { screen += chunk.toString('utf8'); changed = Date.now(); });
  const ended = new Promise(resolve => child.on('close', resolve));
  for (const typed of ahead && lines.length > 0 ? [lines.join('\n')] : lines) {
    while (Date.now() - changed < quiet_milliseconds || !waiting_for_input.test(screen.replace(/\r\n/g, '\n'))) {
      await sleep(20);
    }
    child.stdin.write(typed + '\n');
    changed = Date.now();
  }
  child.stdin.end();
  await ended;
  return screen.replace(/\r\n/g, '\n');
}

export async function terminal_table(session, programs) {
  const { page, check } = session;
  for (const row of rows) {
    const failures_before = session.failures();
    const expected = await native_screen(programs[row.program], row.lines);
    const shown = await session.screen_of(row.program, row.lines).catch(error => String(error));
    check(shown === expected,
          row.why + '\n  page:     ' + JSON.stringify(shown) + '\n  terminal: ' + JSON.stringify(expected));
    const result_lines = (expected.match(/^(-?[0-9]+\.[0-9]{6}|-?inf|-?nan) $/gm) || []).length;
    const steps = await page.$eval('#cobweb', svg => Number(svg.querySelector('.path')?.dataset.steps ?? 0));
    const finite_lines = (expected.match(/^-?[0-9]+\.[0-9]{6} $/gm) || []).length;
    check(steps === finite_lines, row.why + ': ' + steps + ' steps drawn for ' + finite_lines + ' finite values');
    check(await session.text_of('#line-count') === String(result_lines), row.why + ': the line count');
    if (session.failures() === failures_before) {
      console.log('ok: ' + row.why);
    }
  }
}

// Before the page's main script runs (it starts after the first paint), the console shows the
// opening of the program the address opens, as the native program writes it up to its first
// prompt; lines typed then (RETURN on the input line as the document is parsed) reach the
// program, and the console shows what the native program's terminal shows for lines typed ahead
// at its first prompt, the opening in it once.
const openings = [
  { why: 'the first program, for an address without one', address: '', program: 'attractor', lines: ['1', '3', ''] },
  { why: 'the repeller', address: 'repeller', program: 'repeller', lines: ['0.2', '4', ''] },
  { why: 'g(x) of one\'s own', address: 'iteration', program: 'iteration', lines: ['x/2 + 1/x', '1', '2', ''] },
  { why: 'two runs of two programs: the second alone (the page says so after the opening)',
    address: 'attractor/1/5/repeller/0.2/5', program: 'repeller', lines: [] },
];

export async function opening_before_script(session, programs) {
  const { page, check, section } = session;
  await section('before the page\'s script runs: the opening its program writes, and lines typed then kept', async () => {
    for (const { why, address, program, lines } of openings) {
      const screen = await native_screen(programs[program], lines, { ahead: true });
      const opening = screen.slice(0, screen.indexOf('abschliessen \n') + 'abschliessen \n'.length);
      const { identifier } = await page.evaluateOnNewDocument(typed_lines => {
        // The document parsed, before any task after it (the main script starts in one).
        document.addEventListener('readystatechange', () => {
          if (document.readyState !== 'interactive' || document.getElementById('console') === null) {
            return;  // not yet, or the empty page opened before the page
          }
          window.seen_before_script = { console: document.getElementById('console').textContent,
                                        program: document.body.dataset.program ?? null };
          const typed = document.getElementById('typed');
          for (const line of typed_lines) {
            typed.value = line;
            typed.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
          }
        });
      }, lines);
      try {
        await session.open(address);
        const seen = await page.evaluate(() => window.seen_before_script);
        check(seen.program === null && seen.console === opening,
              why + ': before the script ' + JSON.stringify(seen) + ', the terminal: ' + JSON.stringify(opening));
        if (lines.length === 0) {
          continue;
        }
        await session.wait_for_end();
        const text = await session.console_text();
        // The page's note of the end stands on a line of its own: after the pause, whose RETURN
        // was echoed when it was typed ahead, it begins one.
        const shown = text.slice(0, text.lastIndexOf('[Programm beendet'));
        const expected = screen.endsWith('\n') ? screen : screen + '\n';
        check(shown === expected, why + ': the lines typed then\n  page:     ' + JSON.stringify(shown) +
                                  '\n  terminal: ' + JSON.stringify(expected));
      } finally {
        await page.removeScriptToEvaluateOnNewDocument(identifier);
      }
    }
  });
}

// An opening that is not what the program writes (here the prompt in it changed before the
// page's script runs) gives way to the program's own text: the console ends as the terminal.
export async function opening_not_the_programs(session, programs) {
  const { page, check, section } = session;
  await section('an opening shown that the program does not write gives way to the program\'s text', async () => {
    const lines = ['1', '3', ''];
    const screen = await native_screen(programs.attractor, lines);
    const { identifier } = await page.evaluateOnNewDocument(() => {
      document.addEventListener('readystatechange', () => {
        const block = document.querySelector('#console [data-opening]');
        if (document.readyState === 'interactive' && block !== null) {
          block.textContent = block.textContent.replace('den Startwert', 'ein falscher Startwert');
        }
      });
    });
    try {
      await session.open('attractor');
      await session.type_lines(lines);
      await session.wait_for_end();
    } finally {
      await page.removeScriptToEvaluateOnNewDocument(identifier);
    }
    const text = await session.console_text();
    const shown = text.slice(0, text.lastIndexOf('[Programm beendet'));
    check(shown === screen, 'the program\'s text\n  page:     ' + JSON.stringify(shown) + '\n  terminal: ' + JSON.stringify(screen));
  });
}

// A program button clicked and g(x) sent before the page's script runs are done once it runs, in
// their order, as the same clicks made afterwards: g(x) is not sent as a new address. The two
// runs they replace end with the page's note (what the repeller wrote before it was replaced
// depends on how soon after it g(x) came); the console after the last note is the same.
const after_last_note = text => {
  const note = '[Programm abgebrochen]\n';
  return { notes: text.split(note).length - 1, last_run: text.slice(text.lastIndexOf(note) + note.length) };
};
export async function choices_before_script(session) {
  const { page, check, section } = session;
  const choose = async () => {
    await page.click('button[data-program="repeller"]');
    await page.$eval('#function-text', field => { field.value = '4*x*(1 - x)'; });
    await page.click('#function-form button[type="submit"]');
  };
  // The iteration has read g(x) and asks for its start value.
  const console_once_waiting = async () => {
    await page.waitForFunction(() => document.body.dataset.program === 'waiting' &&
                                     document.getElementById('console').textContent.endsWith(
                                       'g(x) eingeben;Eingabe mit RETURN-Taste abschliessen \n' +
                                       'den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n'),
                               { polling: 50, timeout: 10000 });
    return session.console_text();
  };
  await section('before the page\'s script runs: a program chosen and g(x) sent are done, in their order', async () => {
    await session.open('');
    await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 'mutation', timeout: 10000 });
    await choose();
    const after_script = await console_once_waiting();
    const { identifier } = await page.evaluateOnNewDocument(() => {
      document.addEventListener('readystatechange', () => {
        if (document.readyState !== 'interactive' || document.getElementById('console') === null) {
          return;
        }
        document.querySelector('button[data-program="repeller"]').click();
        document.getElementById('function-text').value = '4*x*(1 - x)';
        document.getElementById('function-form').requestSubmit();
        window.chosen_before_script = document.body.dataset.program ?? null;
      });
    });
    try {
      await session.open('');
      const before_script = await console_once_waiting();
      check(await page.evaluate(() => window.chosen_before_script === null && location.search === ''),
            'chosen before the script ran, the page not sent anywhere');
      check(JSON.stringify(after_last_note(before_script)) === JSON.stringify(after_last_note(after_script)),
            'the same runs replaced, the same last run\n  before: ' + JSON.stringify(before_script) +
            '\n  after:  ' + JSON.stringify(after_script));
    } finally {
      await page.removeScriptToEvaluateOnNewDocument(identifier);
    }
  });
  await section('before the page\'s script runs: an example clicked is opened, an entry of the history Back returns from', async () => {
    const { identifier } = await page.evaluateOnNewDocument(() => {
      document.addEventListener('readystatechange', () => {
        if (document.readyState === 'interactive' && document.getElementById('console') !== null) {
          document.querySelector('a.example[href="#repeller/0.2/50"]').click();
          window.clicked_before_script = document.body.dataset.program ?? null;
        }
      });
    });
    try {
      await session.open('attractor');
      await page.waitForFunction(() => document.body.dataset.link === 'typed' && location.hash === '#repeller/0.2/50' &&
                                       document.getElementById('console').textContent.includes('druecken'),
                                 { polling: 50, timeout: 10000 });
      check(await page.evaluate(() => window.clicked_before_script) === null, 'clicked before the script ran');
    } finally {
      await page.removeScriptToEvaluateOnNewDocument(identifier);
    }
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => location.hash === '#attractor', { polling: 50, timeout: 10000 }).catch(() => {});
    check(await page.evaluate(() => location.hash) === '#attractor', 'Back returns to the run before it: ' +
          await page.evaluate(() => location.href));
  });
}
