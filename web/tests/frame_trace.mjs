// What the page's main thread does during the largest count, in headless Chromium, from its
// performance trace: from the count's RETURN to the pause, every task of more than 40 ms with
// the parts of it that took more than 4 ms (the frame's script, style, layout, paint, a program's
// turn, a garbage collection), and every time between two frames of more than 90 ms with the
// tasks that filled it. Each round in a browser just started, as a lecturer's first run is.
// A benchmark, not a test: run it beside a busy machine to see where a long frame gap comes from.
//
// node frame_trace.mjs <index.html> [rounds]

import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { send_largest_count } from './browser/largest_count.mjs';
import { launch } from './browser/session.mjs';

const page_url = pathToFileURL(process.argv[2]).href + '#attractor';
const rounds = Number(process.argv[3] ?? 4);
const trace_path = join(mkdtempSync(join(tmpdir(), 'frame-trace-')), 'trace.json');
const parts = /^(FireAnimationFrame|TimerFire|RunMicrotasks|Layout|UpdateLayoutTree|Paint|Commit|MajorGC|MinorGC)$/;
const milliseconds = microseconds => (microseconds / 1000).toFixed(0);

// The page with the attractor's start value 1 read and the largest count typed, not yet sent.
async function count_typed(page) {
  await page.goto(page_url);
  await page.waitForFunction(() => document.body.dataset.program === 'waiting', { polling: 'mutation' });
  await page.type('#typed', '1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('ANzahl'),
                             { polling: 'mutation' });
  await page.type('#typed', '2147483647');
}

// The renderer's main thread's complete events, in the order they began.
function main_thread_events(trace) {
  const names = new Map();
  for (const event of trace.traceEvents) {
    if (event.name === 'thread_name') {
      names.set(event.pid + ':' + event.tid, event.args.name);
    }
  }
  return trace.traceEvents
    .filter(event => event.ph === 'X' && names.get(event.pid + ':' + event.tid) === 'CrRendererMain')
    .sort((a, b) => a.ts - b.ts);
}

function parts_of(task, events, least) {
  return events.filter(event => event !== task && event.ts >= task.ts && event.ts + event.dur <= task.ts + task.dur &&
                                event.dur > least && parts.test(event.name))
    .map(event => `${event.name} ${milliseconds(event.dur)}`).join(', ');
}

for (let round = 1; round <= rounds; ++round) {
  const browser = await launch('chromium');
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  await count_typed(page);
  await page.tracing.start({ path: trace_path,
                             categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute'] });
  const to_pause = await send_largest_count(page);
  await page.tracing.stop();
  await browser.close();

  const events = main_thread_events(JSON.parse(readFileSync(trace_path, 'utf8')));
  // The outermost tasks only: a task may hold others run inside it.
  const tasks = [];
  for (const event of events.filter(event => event.name === 'RunTask' || event.name === 'ThreadControllerImpl::RunTask')) {
    const last = tasks.at(-1);
    if (last === undefined || event.ts >= last.ts + last.dur) {
      tasks.push(event);
    }
  }
  const frames = events.filter(event => event.name === 'FireAnimationFrame');
  const begin = tasks[0]?.ts ?? 0;
  let longest_gap = 0;
  const lines = [];
  for (let i = 1; i < frames.length; ++i) {
    const gap = frames[i].ts - frames[i - 1].ts;
    longest_gap = Math.max(longest_gap, gap);
    if (gap > 90000) {
      lines.push(`  ${milliseconds(gap)} ms between frames from ${milliseconds(frames[i - 1].ts - begin)} ms:`);
      for (const task of tasks.filter(task => task.ts >= frames[i - 1].ts - 2000 && task.ts < frames[i].ts &&
                                              task.dur > 2000)) {
        lines.push(`    +${milliseconds(task.ts - frames[i - 1].ts)} ms: a task of ${milliseconds(task.dur)} ms ` +
                   `(${milliseconds(task.tdur ?? 0)} ms of processor time): ${parts_of(task, events, 1000)}`);
      }
    }
  }
  for (const task of tasks.filter(task => task.dur > 40000)) {
    lines.push(`  at ${milliseconds(task.ts - begin)} ms a task of ${milliseconds(task.dur)} ms ` +
               `(${milliseconds(task.tdur ?? 0)} ms of processor time): ${parts_of(task, events, 4000)}`);
  }
  console.log(`round ${round}: the pause after ${to_pause} ms, ${frames.length} frames, ` +
              `at most ${milliseconds(longest_gap)} ms apart`);
  console.log(lines.join('\n'));
}
