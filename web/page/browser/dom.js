// The page's elements by their id: the one lookup every module that renders uses, called when it
// renders, never when it is imported; and the one way a text in the page changes.

export const $ = id => document.getElementById(id);

// Sets a text only when it changes: a live region reads out every change.
export function set_text(target, text) {
  if (target.textContent !== text) {
    target.textContent = text;
  }
}
