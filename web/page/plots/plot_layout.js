// Where the parts of a plot go, computed from what they hold: the square of the cobweb leaves
// room left of it for the widest tick label and the axis's name, and a note on a point (the
// overflow) stays inside the plot on whichever side of the point has room for it.

// About the width of a character of the tick labels (14 px sans-serif digits, as wide as 9 px
// in Firefox's font), and the gaps: d3-axis ends a label 9 px from its axis (tick and padding).
export const label_character_width = 9;
// About the width of a character of a legend entry or a note in the plot (13 to 14 px
// sans-serif text), for placing them before they are drawn.
export const text_character_width = 7.6;
const tick_length = 9;
const name_height = 20;
const gap = 6;
// Between the figure's left edge and the upright name: a browser's box of the turned name reaches
// past half its height.
const edge_gap = 10;

// In the presentation the plots' type stands 1.5 times as large against the figure, large enough
// for a room: each figure is drawn in a frame 1.5 times smaller, in the same units and type, and
// shown as large as before.
export const presented_type_scale = 1.5;

// The frame a figure of `size` ({ width, height }, in units of its type) is drawn in.
export function figure_frame(size, presenting) {
  const scale = presenting ? presented_type_scale : 1;
  return { width: Math.round(size.width / scale), height: Math.round(size.height / scale) };
}

// Room right of a plot for half its widest value label, which stands centred on its tick: at
// least `least` units.
export function right_margin(widest_x_label, least) {
  return Math.max(least, Math.ceil((widest_x_label * label_character_width) / 2) + 4);
}

// The cobweb's square in a figure `frame` wide (520 units outside the presentation): its right
// edge 16 units inside the figure's, or as far as half the widest x label needs; its left edge
// at least 84 units in, further where the labels' and the name's room needs it; its legend
// below it (cobweb.js).
const least_square_left = 84;

export function cobweb_box(widest_y_label, widest_x_label = 0, frame_width = 520) {
  const label_room = tick_length + widest_y_label * label_character_width;
  const left = Math.max(least_square_left, edge_gap + name_height + gap + label_room);
  const square_right = frame_width - right_margin(widest_x_label, 16);
  return { left: left, top: 16, size: square_right - left, name_x: left - label_room - gap - name_height / 2 };
}

const note_inset = 6;

// Words in lines of at most `characters` characters, each a blank apart (a longer word on a line
// of its own).
export function words_in_lines(text, characters) {
  const lines = [];
  for (const word of text.split(' ')) {
    const last = lines.length - 1;
    if (last >= 0 && lines[last].length + 1 + word.length <= characters) {
      lines[last] += ' ' + word;
    } else {
      lines.push(word);
    }
  }
  return lines;
}

// A note's words in lines that fit between `left` and `right`.
export function note_lines(words, left, right) {
  return words_in_lines(words, Math.floor((right - left - 2 * note_inset) / text_character_width));
}

// The x position and anchor of a note of `characters` characters about the pixel `x`, within
// [left, right]: it starts at the point, or ends there where the plot's right edge is too near.
export function note_position(x, characters, left, right) {
  const width = characters * text_character_width;
  if (x + width <= right - note_inset) {
    return { x: Math.max(x, left + note_inset), anchor: 'start' };
  }
  return { x: Math.max(Math.min(x, right - note_inset), left + note_inset + width), anchor: 'end' };
}
