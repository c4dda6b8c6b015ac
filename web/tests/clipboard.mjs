// The browser's clipboard as a user fills and empties it, for the page's test and benchmark: a
// real paste event, whose text a page can read (a paste event made by a script carries no text
// in Firefox).

// Copies `count` copies of `unit` to the clipboard: from a scratch text area, CTRL+C. The
// keyboard is then on the page's input line.
export async function copy_to_clipboard(page, unit, count) {
  await page.evaluate((unit, count) => {
    const area = document.createElement('textarea');
    area.id = 'scratch-for-copy';
    area.value = unit.repeat(count);
    document.body.appendChild(area);
    area.focus();
    area.select();
  }, unit, count);
  await press_with_control(page, 'KeyC');
  await page.evaluate(() => document.getElementById('scratch-for-copy').remove());
  await page.focus('#typed');
}

// CTRL+V where the keyboard is.
export async function paste_from_clipboard(page) {
  await press_with_control(page, 'KeyV');
}

async function press_with_control(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}
