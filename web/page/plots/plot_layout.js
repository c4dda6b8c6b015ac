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
const name_height = 18;
const gap = 6;

// The cobweb's square in a 520 × 560 figure: its right edge 16 units inside the figure's, its
// left edge at least 84 units in, further where the labels' and the name's room needs it; its
// legend below it, from 544 down.
const square_right = 504;
const least_square_left = 84;
export const cobweb_legend_top = 544;

export function cobweb_box(widest_y_label) {
  const label_room = tick_length + widest_y_label * label_character_width;
  const left = Math.max(least_square_left, gap + name_height + gap + label_room);
  return { left: left, top: 16, size: square_right - left, name_x: left - label_room - gap - name_height / 2 };
}

// The x position and anchor of a note of `characters` characters about the pixel `x`, within
// [left, right]: it starts at the point, or ends there where the plot's right edge is too near.
export function note_position(x, characters, left, right) {
  const width = characters * text_character_width;
  const inset = 6;
  if (x + width <= right - inset) {
    return { x: Math.max(x, left + inset), anchor: 'start' };
  }
  return { x: Math.max(Math.min(x, right - inset), left + inset + width), anchor: 'end' };
}
