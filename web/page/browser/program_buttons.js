// A button for each program of `entries` (the list of programs' page entries, in their order),
// put before the element `before`: its title, and the short title the presentation mode shows on
// a narrow screen. The page's main script gives them their clicks.

export function add_program_buttons(entries, before) {
  for (const [name, program] of Object.entries(entries)) {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.program = name;
    button.setAttribute('aria-describedby', 'choose');
    const [long, short] = [document.createElement('span'), document.createElement('span')];
    long.className = 'long-title';
    long.textContent = program.title;
    short.className = 'short-title';
    short.textContent = program.short_title;
    button.append(long, short);
    before.before(button);
  }
}
