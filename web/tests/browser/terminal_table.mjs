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

// The native program at a terminal: the screen's text, line ends as "\n".
async function native_screen(program, lines) {
  const child = spawn('script', ['-q', '-e', '-c', program, '/dev/null'], { stdio: ['pipe', 'pipe', 'inherit'] });
  let screen = '';
  let changed = Date.now();
  child.stdout.on('data', chunk => { screen += chunk.toString('utf8'); changed = Date.now(); });
  const ended = new Promise(resolve => child.on('close', resolve));
  for (const line of lines) {
    while (Date.now() - changed < quiet_milliseconds || !waiting_for_input.test(screen.replace(/\r\n/g, '\n'))) {
      await sleep(20);
    }
    child.stdin.write(line + '\n');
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
