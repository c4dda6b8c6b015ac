// A browser just launched goes on starting for a while: Chromium's own pages (its "WebUI Top
// Renderer") take some 0.5 s of processor time in the first second, which on a busy two-core
// machine stretches into the first run of the page opened at once. A benchmark that times the
// page waits until the browser's processes have been idle first: two windows of half a second
// in a row in which all of them together used at most 2 clock ticks (20 ms) of processor time.
// Linux only (/proc); elsewhere it returns at once.

import { existsSync, readdirSync, readFileSync } from 'node:fs';

const window_milliseconds = 500;
const idle_ticks = 2;
const longest_wait_milliseconds = 30000;

// The user and system clock ticks used so far by `root` and every process below it.
function ticks_of_process_tree(root) {
  const processes = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) {
      continue;
    }
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // ended meanwhile
    }
    // After the command's name in parentheses: state, parent, ..., utime (12th), stime (13th).
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    processes.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
  }
  let ticks = 0;
  const waiting = [root];
  while (waiting.length > 0) {
    const pid = waiting.pop();
    ticks += processes.get(pid)?.ticks ?? 0;
    for (const [child, { parent }] of processes) {
      if (parent === pid) {
        waiting.push(child);
      }
    }
  }
  return ticks;
}

// Resolves with the milliseconds waited, or with null where the browser did not settle within
// 30 s (the benchmark goes on and says so).
export async function browser_settled(browser) {
  const pid = browser.process()?.pid;
  if (pid === undefined || !existsSync('/proc/self/stat')) {
    return 0;
  }
  const started = Date.now();
  let last = ticks_of_process_tree(pid);
  let idle_windows = 0;
  while (idle_windows < 2) {
    if (Date.now() - started > longest_wait_milliseconds) {
      return null;
    }
    await new Promise(resolve => setTimeout(resolve, window_milliseconds));
    const now = ticks_of_process_tree(pid);
    idle_windows = now - last <= idle_ticks ? idle_windows + 1 : 0;
    last = now;
  }
  return Date.now() - started;
}
