// The page's elements by their id: the one lookup every module that renders uses, called when it
// renders, never when it is imported; and the one way a text in the page changes.

export const $ = id => document.getElementById(id);

// Sets a text only when it changes: a live region reads out every change.
export function set_text(target, text) {
  if (target.textContent !== text) {
    target.textContent = text;
  }
}

// The state of the program shown, on the page's body as data-program: "waiting" (for a typed
// line, with none typed ahead), "running" or "ended". A style or a test can follow it; it
// changes the moment the program does, not at the next frame.
export function report_program(state) {
  document.body.dataset.program = state;
}

// Whether a link's values are being typed, on the body as data-link: "typing" or "typed".
export function report_link(typing) {
  document.body.dataset.link = typing ? 'typing' : 'typed';
}
