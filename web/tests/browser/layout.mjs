// The page on every screen and on paper: on a phone (390 CSS pixels) and a desktop at 200 %
// zoom (550) nothing sticks out sideways, no result line breaks, the tabs stay at the top and
// the page does not jump away from its heading at load; on a desktop a message wraps inside the
// console; printed on A4 the heading, the run, both plots and the first and last rows of the values.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axe_violations } from './session.mjs';

// On paper the table's first 25 rows and its last 5 (print.css).
const printed_rows = { first: 25, last: 5 };

export async function layout(session, screenshots) {
  const { page, check, section } = session;

  for (const width of [390, 550]) {
    await section('the page at ' + width + ' CSS pixels', async () => {
      await page.setViewport({ width: width, height: 844 });
      await session.open('repeller');
      await session.page_ready();
      check(await page.evaluate(() => window.scrollY) === 0, 'at load the page stays at its heading');
      await session.screen_of('repeller', ['0.2', '40', '']);
      check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
            'the page is wider than the screen');
      // A line's text without its line break: one box on one line.
      const broken = await page.$$eval('#console .result', spans => spans.filter(span => {
        const range = document.createRange();
        range.setStart(span.firstChild, 0);
        range.setEnd(span.firstChild, span.firstChild.length - 1);
        const boxes = range.getClientRects();
        return boxes.length !== 1 || boxes[0].height > 1.5 * parseFloat(getComputedStyle(span).lineHeight);
      }).length);
      check(broken === 0, broken + ' result lines broken');
      const input = await page.$eval('#typed', element => element.getBoundingClientRect().width);
      check(input > width / 2, 'the input line is ' + input + ' pixels wide');
      await page.click('#tabs button[data-tab="plots"]');
      const shown = await page.evaluate(() => ({
        console: document.getElementById('console').getClientRects().length,
        cobweb: document.getElementById('cobweb').getBoundingClientRect().height }));
      check(shown.console === 0 && shown.cobweb > 200, 'the plots tab shows the plots alone: ' + JSON.stringify(shown));
      const violations = await axe_violations(page);
      check(violations.length === 0, 'axe-core in the plots tab: ' + violations.join('; '));
      check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
            'the plots tab is wider than the screen');
      // Well past the tabs' own place below the introduction.
      await page.evaluate(() => window.scrollTo(0, document.getElementById('tabs').offsetTop + 400));
      const tabs_top = await page.$eval('#tabs', tabs => tabs.getBoundingClientRect().top);
      check(Math.abs(tabs_top) < 1, 'scrolled down, the tabs stay at the top: ' + tabs_top);
      if (screenshots.phone !== undefined && width === 390) {
        await page.$eval('#plots-heading', heading => heading.scrollIntoView());
        await page.screenshot({ path: screenshots.phone });
      }
      await page.click('#tabs button[data-tab="console"]');
    });
  }

  if (session.devtools) {
    await section('on a phone one finger over the cobweb scrolls the page, two fingers zoom the plot', async () => {
      // A touch screen's viewport: puppeteer loads the page anew for it.
      await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
      await session.screen_of('repeller', ['0.2', '40', '']);
      await page.click('#tabs button[data-tab="plots"]');
      await page.evaluate(() => window.scrollTo(0, 0));
      await session.after_frames();
      const ticks = JSON.stringify(await session.tick_values('x'));
      const plot = await (await page.$('#cobweb')).boundingBox();
      const x = plot.x + plot.width / 2;
      const from = Math.min(plot.y + plot.height - 20, 800);
      await page.touchscreen.touchStart(x, from);
      for (let step = 1; step <= 10; ++step) {
        await page.touchscreen.touchMove(x, from - step * 25);
      }
      await page.touchscreen.touchEnd();
      await page.waitForFunction(() => window.scrollY > 0, { polling: 50, timeout: 3000 }).catch(() => {});
      await session.after_frames();
      check(await page.evaluate(() => window.scrollY) > 0, 'a swipe over the cobweb scrolled the page');
      check(JSON.stringify(await session.tick_values('x')) === ticks, 'a swipe over the cobweb left the plot as it was');
      // Two fingers spread apart over the cobweb zoom it in, and leave the page where it was.
      const cdp = await page.createCDPSession();
      await session.scrolling_ended();  // the swipe's
      const now = await session.centred_in_view('#cobweb');
      const [cx, cy] = [now.x + now.width / 2, now.y + now.height / 2];
      const fingers = spread => [{ x: cx - spread, y: cy, id: 0 }, { x: cx + spread, y: cy, id: 1 }];
      const scrolled = await page.evaluate(() => window.scrollY);
      const scale_before = await session.pixels_per_unit();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
      for (let spread = 30; spread <= 120; spread += 10) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      let scale_after = scale_before;
      await session.frames_until(async () => (scale_after = await session.pixels_per_unit()) > 1.2 * scale_before);
      check(scale_after > 1.2 * scale_before, 'two fingers spread zoom in: ' + scale_before + ' to ' + scale_after +
            ' pixels per unit');
      check(await page.evaluate(() => window.scrollY) === scrolled, 'two fingers did not scroll the page');
      await cdp.detach();
      await page.setViewport({ width: 1100, height: 760 });
    });
  }

  await section('a desktop of 1366 × 800: the explanation of unusable input wraps inside the console', async () => {
    await page.setViewport({ width: 1366, height: 800 });
    await session.screen_of('attractor', ['0,5', '']);
    const console_box = await page.$eval('#console', element => ({ scroll: element.scrollWidth, client: element.clientWidth }));
    check(console_box.scroll <= console_box.client, 'the console\'s text is ' + console_box.scroll + ' pixels wide in ' +
          console_box.client);
    check((await session.console_text()).includes('0.5 statt 0,5'), 'the explanation is there');
  });

  // Print media are emulated through Chromium's DevTools protocol only.
  if (!session.devtools) {
    return;
  }
  await section('printed on A4: the heading, the run, both plots side by side, the first rows of the values', async () => {
    await page.setViewport({ width: 1100, height: 760 });
    await session.run('attractor', ['1', '40', '']);
    await page.emulateMediaType('print');
    await page.setViewport({ width: 718, height: 1000 });  // A4 less its margins, at 96 pixels an inch
    const seen = await page.evaluate(() => {
      const box = id => {
        const { top, height } = document.getElementById(id).getBoundingClientRect();
        return { top, height };
      };
      const visible = id => document.getElementById(id).getClientRects().length > 0;
      return {
        heading: visible('heading'), run: document.getElementById('run-description').textContent,
        console: visible('console'), tabs: visible('tabs'), buttons: visible('to-end'),
        cobweb: box('cobweb'), distance: box('distance'),
        rows: [...document.querySelectorAll('#values tbody tr')].filter(row => row.getClientRects().length > 0)
          .map(row => Number(row.dataset.step)),
        colour: getComputedStyle(document.body).color,
      };
    });
    check(seen.heading && seen.run.endsWith('Startwert 1, 40 Schritte'), 'the heading and the run: ' + seen.run);
    check(!seen.console && !seen.tabs && !seen.buttons, 'no console, tabs or buttons: ' + JSON.stringify(seen));
    check(seen.cobweb.height > 200 && seen.distance.height > 100 && Math.abs(seen.cobweb.top - seen.distance.top) < 1,
          'both plots, side by side: ' + JSON.stringify([seen.cobweb, seen.distance]));
    const steps = 40;  // rows for steps 0 to 40: the first ones, then the last ones
    const wanted = [...Array(printed_rows.first).keys()]
      .concat([...Array(printed_rows.last).keys()].map(row => steps + 1 - printed_rows.last + row));
    check(JSON.stringify(seen.rows) === JSON.stringify(wanted), 'the first and the last rows of the values: ' + seen.rows);
    check(seen.colour === 'rgb(0, 0, 0)', 'black on white: ' + seen.colour);
    const violations = await axe_violations(page);
    check(violations.length === 0, 'axe-core on the printed page: ' + violations.join('; '));
    if (screenshots.print !== undefined) {
      const folder = mkdtempSync(join(tmpdir(), 'print-'));
      await page.pdf({ path: join(folder, 'page.pdf'), format: 'A4', printBackground: false });
      execFileSync('pdftoppm', ['-png', '-r', '70', '-f', '1', '-l', '1', '-singlefile', join(folder, 'page.pdf'),
                                screenshots.print.replace(/\.png$/, '')]);
      rmSync(folder, { recursive: true });
    }
    await page.emulateMediaType(null);
    await page.setViewport({ width: 1100, height: 760 });
  });
}
