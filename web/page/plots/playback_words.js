// The drawing's controls in words: the play button names what it does, and a note says where the
// run has more steps than are drawn and listed.

import { texts } from '../words/texts.js';

// The play button pauses while steps are being drawn, and plays (again, from the start once all
// are drawn) otherwise.
export function play_button_label(playing, drawn, known) {
  return playing && drawn < known ? texts.pause : texts.play;
}

// The note beside the drawn count where the run has more steps than are drawn and listed.
export function listed_note(known, result_lines) {
  return result_lines > known ? texts.only_first_steps(known, result_lines) : '';
}
