// The console's lines in the document: appended, never the whole text written again, in blocks
// (div) of about lines_per_block lines each, so that a browser lays out again only the block that
// changed, paints only those in view (content-visibility), and the oldest lines go a block at a
// time. A block ends with a line break. A line of the console that selects a step is a node of
// its own (a span); a shortened typed line is a text node that keeps the line whole.

import { count_lines } from './console_text.js';

export const lines_per_block = 200;

let console_element = null;
let line_count = 0;
let ends_line = true;  // the console is empty or its text ends with a line break

// The beginning of the run shown is kept however long it runs: its first block (the title, the
// prompts, the first steps) is never dropped, and once lines after it are dropped, a line of the
// page's own stands after it saying how many (`left_out`).
let head_block = null;
let left_out = null;
let new_block_next = false;

// The element the console's lines go into.
export function set_up_console_view(element) {
  console_element = element;
}

export function console_ends_line() {
  return ends_line;
}

function open_block() {
  let block = console_element.lastElementChild;
  if (block === null || block === left_out || (ends_line && (block.line_count >= lines_per_block || new_block_next))) {
    block = document.createElement('div');
    block.line_count = 0;
    console_element.appendChild(block);
    if (new_block_next) {
      head_block = block;
      left_out = null;
      new_block_next = false;
    }
  }
  return block;
}

// The next lines begin a run: they open the block that is kept as its beginning.
export function begin_run_block() {
  new_block_next = true;
  head_block = null;
  left_out = null;
}

// The opening that the page showed before its script ran (opening.js: the block it wrote, marked
// with the program's name) becomes the first block of the run of `program`: its text is that
// run's beginning, which the program writes again. Returns that text; '' when the console holds
// no opening of that program (an opening of another is removed).
export function adopt_opening(program) {
  const block = console_element.firstElementChild;
  if (block === null || block.dataset.opening === undefined) {
    return '';
  }
  if (block.dataset.opening !== program || block !== console_element.lastElementChild) {
    clear_console();
    return '';
  }
  delete block.dataset.opening;
  const text = block.textContent;
  block.line_count = count_lines(text);
  line_count = block.line_count;
  ends_line = text === '' || text.endsWith('\n');
  head_block = block;
  left_out = null;
  new_block_next = false;
  return text;
}

// Takes away `count` characters of the opening adopted from `start` on: the program wrote other
// text there.
export function drop_opening_part(start, count) {
  const node = head_block?.firstChild;
  if (node === null || node === undefined || node.nodeType !== Node.TEXT_NODE || count <= 0) {
    return;
  }
  node.deleteData(start, count);
  const lines = count_lines(node.data);
  line_count += lines - head_block.line_count;
  head_block.line_count = lines;
  if (head_block === console_element.lastElementChild && node === head_block.lastChild) {
    ends_line = node.data === '' || node.data.endsWith('\n');
  }
}

// How many more lines the run's first block takes: all of a block before it begins.
export function head_room() {
  if (new_block_next) {
    return lines_per_block;
  }
  return head_block === null || !head_block.isConnected ? 0 : Math.max(0, lines_per_block - head_block.line_count);
}

// The lines of the run shown that the console holds: its first block and all after it (the
// note of the left-out lines not counted).
export function run_lines_held() {
  if (head_block === null || !head_block.isConnected) {
    return null;
  }
  let lines = 0;
  for (let block = head_block; block !== null; block = block.nextElementSibling) {
    lines += block === left_out ? 0 : block.line_count;
  }
  return lines;
}

// Says, after the run's first block, that `count` of its lines are left out here.
export function show_left_out(count, words) {
  if (head_block === null || !head_block.isConnected || count <= 0) {
    return;
  }
  if (left_out === null) {
    left_out = document.createElement('div');
    left_out.className = 'left-out';
    left_out.line_count = 1;
    left_out.appendChild(document.createTextNode(''));
    head_block.after(left_out);
    line_count += 1;
  }
  left_out.firstChild.data = words;
}

// The blocks that may be dropped, oldest first: all but the run's first and the note after it.
function droppable_block() {
  for (let block = console_element.firstElementChild; block !== null; block = block.nextElementSibling) {
    if (block !== head_block && block !== left_out) {
      return block;
    }
  }
  return null;
}

// Plain text, joined to the last block's last text node, a block's worth of lines at a time.
export function append_text(text) {
  let start = 0;
  while (start < text.length) {
    const block = open_block();
    let end = start;
    for (let room = Math.max(lines_per_block - block.line_count, 1); room > 0 && end < text.length; --room) {
      const at = text.indexOf('\n', end);
      end = at === -1 ? text.length : at + 1;
    }
    const part = text.slice(start, end);
    start = end;
    const last = block.lastChild;
    if (last !== null && last.nodeType === Node.TEXT_NODE && last.whole_text === undefined) {
      last.appendData(part);
    } else {
      block.appendChild(document.createTextNode(part));
    }
    const lines = count_lines(part);
    block.line_count += lines;
    line_count += lines;
    ends_line = part.endsWith('\n');
  }
}

// A node that holds one whole line, its line break included.
export function append_line_node(node) {
  const block = open_block();
  block.appendChild(node);
  block.line_count += 1;
  line_count += 1;
  ends_line = true;
}

// Drops the oldest lines beyond `limit`, the run's first block excepted: whole blocks, then lines
// of the oldest block.
export function trim_console(limit) {
  let excess = line_count - limit;
  let block;
  while (excess > 0 && (block = droppable_block()) !== null) {
    if (block.line_count <= excess) {
      block.remove();
      excess -= block.line_count;
      line_count -= block.line_count;
      continue;
    }
    while (excess > 0 && block.firstChild !== null) {
      const node = block.firstChild;
      const text = node.textContent;
      const lines = count_lines(text);
      if (lines <= excess) {
        node.remove();
        excess -= lines;
        block.line_count -= lines;
        line_count -= lines;
        continue;
      }
      let cut = 0;
      for (let dropped = 0; dropped < excess; ++dropped) {
        cut = text.indexOf('\n', cut) + 1;
      }
      node.deleteData(0, cut);  // a text node: a span holds one line
      block.line_count -= excess;
      line_count -= excess;
      excess = 0;
    }
  }
}

export function clear_console() {
  console_element.textContent = '';
  line_count = 0;
  ends_line = true;
  head_block = null;
  left_out = null;
}

// Every line after the run's first block (and the note of what is left out) scrolled out: only
// they stay; without a first block kept, the console is cleared.
export function clear_console_after_head() {
  if (head_block === null || !head_block.isConnected) {
    clear_console();
    return;
  }
  const keep = new Set([head_block, left_out]);
  for (const block of [...console_element.children]) {
    if (!keep.has(block)) {
      line_count -= block.line_count;
      block.remove();
    }
  }
  ends_line = true;
}

// What the console holds, shortened lines whole.
export function console_transcript() {
  let text = '';
  for (const block of console_element.children) {
    for (const node of block.childNodes) {
      text += node.whole_text ?? node.textContent;
    }
  }
  return text;
}

export function console_at_bottom() {
  return console_element.scrollTop + console_element.clientHeight >= console_element.scrollHeight - 4;
}

export function scroll_console_to_bottom() {
  console_element.scrollTop = console_element.scrollHeight;
}

// Scrolls the console (not the page) just enough that `line` is in view.
export function scroll_console_to_line(line) {
  const top = line.getBoundingClientRect().top - console_element.getBoundingClientRect().top;
  const bottom = top + line.getBoundingClientRect().height;
  if (top < 0) {
    console_element.scrollTop += top;
  } else if (bottom > console_element.clientHeight) {
    console_element.scrollTop += bottom - console_element.clientHeight;
  }
}
