// The largest count, typed and not yet sent, sent with RETURN: resolves with the milliseconds
// until the pause's text stands in the console with the line count shown (2147483647).
export async function send_largest_count(page) {
  const started = Date.now();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('druecken') &&
                                   document.getElementById('line-count').textContent === '2147483647',
                             { polling: 10, timeout: 120000 });
  return Date.now() - started;
}
