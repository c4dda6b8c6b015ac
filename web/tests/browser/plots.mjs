// What the page draws: the floats with every digit, a figure like a textbook's (tick values as
// 10ᵏ and a·10ᵏ, axis names clear of the labels, a legend, contrast), the distance to the fixed
// point, overflow marked inside the plot, the two-cycle up close, the drawing step by step, and
// zoom that never traps the page's scrolling.

import { contrast_with_white, sleep } from './session.mjs';

const superscript_power = /^(1|10|10⁻?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/;

// The rectangle of each element matching `selector` in the page.
function rects(page, selector) {
  return page.$$eval(selector, nodes => nodes.map(node => {
    const { left, right, top, bottom } = node.getBoundingClientRect();
    return { left, right, top, bottom };
  }));
}

// Chromium joins wheel events less than 500 ms apart into one scroll sequence, and its first
// event decides for the rest: the test's wheel gestures wait this long apart, as a person's would.
const between_wheel_gestures = 600;


export async function plots(session) {
  const { page, check, section } = session;

  await section('the floats themselves: the start value, the two-cycle and the float nearest 0.2, every digit', async () => {
    let rows = await session.run('attractor', ['1', '40', '']);
    check(rows.length === 41, 'attractor 1, 40: ' + rows.length + ' rows for the start value and 40 steps');
    check(rows[0][2] === '1' && rows[0][3] === '0x1p+0', 'the start value 1: ' + rows[0]);
    check(rows[39][1] === '0.739085' && rows[39][2] === '0.73908507823944091796875' && rows[39][3] === '0x1.7a695cp-1',
          'step 39, the lower float of the two-cycle: ' + rows[39]);
    check(rows[40][1] === '0.739085' && rows[40][2] === '0.73908519744873046875' && rows[40][3] === '0x1.7a696p-1',
          'step 40, the upper float of the two-cycle: ' + rows[40]);
    const path_start = await page.$eval('#cobweb .path', path => path.getAttribute('points').split(' ')[0]);
    const start_point = await page.$eval('#cobweb .start', circle => circle.getAttribute('cx') + ',' + circle.getAttribute('cy'));
    check(path_start === start_point, 'the path starts at the start value: ' + path_start + ' and ' + start_point);
    rows = await session.run('repeller', ['0.2', '3', '']);
    check(rows[0][2] === '0.20000000298023223876953125' && rows[0][3] === '0x1.99999ap-3', 'the float nearest 0.2: ' + rows[0]);
    check(rows[1][1] === '0.200000' && rows[1][2] === '0.20000003278255462646484375', 'the first step from it: ' + rows[1]);
    check((await session.text_of('#run-description')).endsWith('Startwert 0.2, 3 Schritte'),
          'the run named above the plots: ' + await session.text_of('#run-description'));
  });

  await section('a figure like a textbook\'s: tick values, axis names, legend, contrast, linear axes', async () => {
    await session.run('repeller', ['0.2', '40', '']);
    const x_ticks = await session.tick_values('x');
    const y_ticks = await session.tick_values('y');
    check(x_ticks.length >= 3 && y_ticks.length >= 3, 'tick values: x ' + x_ticks + ', y ' + y_ticks);
    const gaps = x_ticks.slice(1).map((value, index) => value - x_ticks[index]);
    check(gaps.every(gap => gap > 0 && Math.abs(gap - gaps[0]) <= gaps[0] * 1e-9), 'the repeller\'s axis is linear: ticks ' + x_ticks);
    const texts = await page.$$eval('#cobweb text', nodes => nodes.map(node => node.textContent));
    for (const wanted of ['y = 11x − 2', 'y = x', 'Pfad der Iteration (Floats)', 'xn', 'xn+1']) {
      check(texts.includes(wanted), 'the cobweb names ' + wanted + ': ' + JSON.stringify(texts));
    }
    check(texts.every(text => !/[0-9]e[+-]?[0-9]/.test(text)) && texts.some(text => text.includes('·10')),
          'large tick values as a·10ᵏ, never 1e+38: ' + JSON.stringify(texts));
    const colours = await page.$$eval('#cobweb *, #distance *', nodes => nodes.flatMap(node => {
      const style = getComputedStyle(node);
      const drawn = [];
      if (['line', 'polyline', 'path', 'rect', 'circle'].includes(node.localName) && style.stroke !== 'none') {
        drawn.push(style.stroke);
      }
      if (node.localName === 'text' || (node.localName === 'circle' && style.fill !== 'none')) {
        drawn.push(style.fill);
      }
      return drawn;
    }).filter(colour => colour !== 'rgb(255, 255, 255)'));
    check(colours.length > 0, 'the plots have colours');
    for (const colour of new Set(colours)) {
      check(contrast_with_white(colour) >= 3, 'the colour ' + colour + ' has a contrast of ' +
            contrast_with_white(colour).toFixed(2) + ':1 against the white ground');
    }
    // Zoom by keyboard, and the reset.
    await page.$eval('#cobweb', svg => svg.focus());
    for (let press = 0; press < 5; ++press) {
      await page.keyboard.press('+');
    }
    await session.after_frames();
    const zoomed = await session.tick_values('x');
    check(zoomed[1] - zoomed[0] < x_ticks[1] - x_ticks[0], 'zooming in makes the ticks closer: ' + zoomed);
    const start_x = async () => page.$eval('#cobweb .start', circle => Number(circle.getAttribute('cx')));
    const before = await start_x();
    await page.keyboard.press('ArrowRight');
    await session.after_frames();
    check(await start_x() < before, 'the right arrow moves the view right: the start value moves left');
    await page.keyboard.press('0');
    await session.after_frames();
    check(JSON.stringify(await session.tick_values('x')) === JSON.stringify(x_ticks), 'the reset gives the run\'s view again');
    // Dragged with the mouse, the plot follows it.
    const plot = await session.centred_in_view('#cobweb');
    const unit = plot.width / await page.$eval('#cobweb', svg => svg.viewBox.baseVal.width);  // screen pixels per plot unit
    const at_rest = await start_x();
    await page.mouse.move(plot.x + plot.width / 2, plot.y + plot.height / 2);
    await page.mouse.down();
    await page.mouse.move(plot.x + plot.width / 2 + 30, plot.y + plot.height / 2, { steps: 3 });
    await page.mouse.up();
    await session.after_frames();
    check(Math.abs(await start_x() - at_rest - 30 / unit) < 1, 'a drag of 30 pixels moves the start value with it: from ' +
          at_rest + ' to ' + await start_x());
    await page.keyboard.press('0');
    await session.after_frames();
  });

  await section('one zoom factor for keys and buttons, one drawing for many keys', async () => {
    await session.run('attractor', ['1', '40', '']);
    const centre_distance = () => page.$eval('#cobweb', svg => {
      const frame = svg.querySelector('.axes rect');
      const centre = Number(frame.getAttribute('x')) + Number(frame.getAttribute('width')) / 2;
      return Number(svg.querySelector('.start').getAttribute('cx')) - centre;
    });
    const unzoomed = await centre_distance();
    await page.$eval('#cobweb', svg => svg.focus());
    await page.keyboard.press('+');
    await session.after_frames();
    const by_key = (await centre_distance()) / unzoomed;
    await page.keyboard.press('0');
    await page.click('#zoom-in');
    await session.after_frames();
    const by_button = (await centre_distance()) / unzoomed;
    check(by_key > 1.1 && Math.abs(by_key - by_button) < 1e-6, 'a key zooms by ' + by_key + ', the button by ' + by_button);
    const drawings = await page.evaluate(async () => {
      const svg = document.getElementById('cobweb');
      let count = 0;
      const observer = new MutationObserver(records => {
        // Each drawing of a new view draws the axes anew.
        count += records.filter(record => [...record.removedNodes].some(node => node.classList?.contains('axes'))).length;
      });
      observer.observe(svg, { childList: true });
      for (let press = 0; press < 10; ++press) {
        svg.dispatchEvent(new KeyboardEvent('keydown', { key: '+', bubbles: true }));
      }
      await new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      observer.disconnect();
      return count;
    });
    check(drawings === 1, 'ten zoom keys in one frame drew the cobweb ' + drawings + ' times');
  });

  await section('plain scrolling moves the page; the wheel zooms with Ctrl or on the focused plot', async () => {
    await session.run('repeller', ['0.2', '40', '']);
    const x_ticks = JSON.stringify(await session.tick_values('x'));
    await page.focus('#typed');
    // The plot's top in view, with the page free to scroll on.
    await page.evaluate(() => window.scrollTo(0, window.scrollY + document.getElementById('cobweb').getBoundingClientRect().top - 100));
    await session.scrolling_ended();
    const start_scroll = await page.evaluate(() => window.scrollY);
    const box = await (await page.$('#cobweb')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + 40);
    await page.mouse.wheel({ deltaY: 200 });
    await page.waitForFunction(start => window.scrollY > start, { polling: 50, timeout: 3000 }, start_scroll).catch(() => {});
    await session.scrolling_ended();
    check(await page.evaluate(() => window.scrollY) > start_scroll, 'the wheel over the plot scrolled the page');
    check(JSON.stringify(await session.tick_values('x')) === x_ticks, 'the wheel alone did not zoom');
    const scrolled = await page.evaluate(() => window.scrollY);
    const now = await (await page.$('#cobweb')).boundingBox();
    await page.mouse.move(now.x + now.width / 2, now.y + now.height / 2);
    await sleep(between_wheel_gestures);
    await page.keyboard.down('Control');
    await page.mouse.wheel({ deltaY: -100 });
    await page.keyboard.up('Control');
    check(await session.frames_until(async () => JSON.stringify(await session.tick_values('x')) !== x_ticks),
          'Ctrl and the wheel zoom');
    check(await page.evaluate(() => window.scrollY) === scrolled, 'Ctrl and the wheel did not scroll the page');
    await page.click('#reset-view');
    await page.$eval('#cobweb', svg => svg.focus({ preventScroll: true }));
    const again = await session.centred_in_view('#cobweb');
    await page.mouse.move(again.x + again.width / 2, again.y + again.height / 2);
    const scale_before = await session.pixels_per_unit();
    await sleep(between_wheel_gestures);
    await page.mouse.wheel({ deltaY: -100 });
    let scale_after = scale_before;
    const zoomed = async () => (scale_after = await session.pixels_per_unit()) > 1.2 * scale_before;
    // On a machine busy with cross builds, Chromium has let one synthetic wheel event pass with
    // neither a zoom nor a scroll (the page stood still for a hundred frames): the gesture is
    // made once more, as a person would, before the check.
    if (!(await session.frames_until(zoomed))) {
      await sleep(between_wheel_gestures);
      await page.mouse.wheel({ deltaY: -100 });
      await session.frames_until(zoomed);
    }
    check(scale_after > 1.2 * scale_before, 'the wheel zooms the focused plot: ' + scale_before + ' to ' + scale_after +
          ' pixels per unit, with the focus on ' + await page.evaluate(() => document.activeElement.id) +
          ', the page scrolled to ' + await page.evaluate(() => window.scrollY));
    await page.click('#reset-view');
    await session.after_frames();
    check(JSON.stringify(await session.tick_values('x')) === x_ticks, 'the reset button gives the run\'s view again');
  });

  await section('the distance to the fixed point: powers of ten and the factor measured per step', async () => {
    await session.run('attractor', ['1', '40', '']);
    check((await session.text_of('#distance title')).startsWith('Abstand zum Fixpunkt'), 'the plot\'s name');
    const labels = await page.$$eval('#distance .tick-label.y', nodes => nodes.map(node => node.textContent));
    check(labels.length >= 3 && labels.every(label => superscript_power.test(label)), 'powers of ten as 10ᵏ: ' + labels);
    let sentence = await session.text_of('#distance-outcome');
    check(/etwa 0\.67[0-9]/.test(sentence), 'the attractor\'s factor near 0.674: ' + sentence);
    await session.run('repeller', ['0.2', '40', '']);
    sentence = await session.text_of('#distance-outcome');
    check(sentence.includes('etwa 11.000'), 'the repeller\'s factor 11: ' + sentence);
  });

  await section('overflow and not-a-number in words, beside the plot and inside it', async () => {
    await session.run('repeller', ['1', '40', '']);
    check(await session.text_of('#special') === 'Überlauf: ab Schritt 38 inf', 'the overflow sentence: ' + await session.text_of('#special'));
    check(await session.text_of('#cobweb .special-mark') === 'Überlauf: ab Schritt 38 inf', 'the mark in the cobweb');
    await session.run('repeller', ['0.2', '50', '']);
    const [frame] = await rects(page, '#cobweb .axes > rect');
    const [mark] = await rects(page, '#cobweb .special-mark');
    check(mark.left >= frame.left && mark.right <= frame.right,
          'the overflow\'s words inside the plot: ' + JSON.stringify(mark) + ' in ' + JSON.stringify(frame));
    await session.run('attractor', ['nan', '3', '']);
    const sentence = await session.text_of('#cobweb-outcome');
    check(sentence.includes('nan') && sentence.includes('keinen Pfad'), 'a run from nan says why there is no path: ' + sentence);
    await session.screen_of('attractor', ['0,5', '']);
    check(await session.text_of('#special') === '', 'no headline where no step was computed: ' + await session.text_of('#special'));
  });

  await section('the two-cycle in words, and up close around the chosen step', async () => {
    await session.run('attractor', ['1', '40', '']);
    const sentence = await session.text_of('#cobweb-outcome');
    check(sentence.startsWith('Nähert sich 0.739085; ab Schritt 38 wechselt der Wert zwischen zwei Floats'),
          'the attractor\'s outcome: ' + sentence);
    await page.$eval('#console .result[data-step="40"]', span => span.scrollIntoView());
    await page.click('#console .result[data-step="40"]');
    check(await page.$eval('#values tbody tr[data-step="40"]', row => row.classList.contains('chosen')),
          'a click on a console line chooses its row');
    await page.click('#zoom-step');
    await session.after_frames();
    const xs = await page.$eval('#cobweb .path', path => path.getAttribute('points').split(' ').slice(-4)
                                                           .map(point => Number(point.split(',')[0])));
    check(Math.abs(xs[0] - xs[2]) > 20, 'the two floats of the cycle lie apart in the view: ' + xs);
    const labels = await rects(page, '#cobweb .tick-label.y');
    const [name] = await rects(page, '#cobweb .axis-name.y');
    const nearest = Math.min(...labels.map(label => label.left));
    check(name.right < nearest, 'the name x_{n+1} (to ' + name.right + ') clear of the tick labels (from ' + nearest + ')');
    await page.focus('#values tbody tr[data-step="40"]');
    await page.keyboard.press('ArrowUp');
    await session.after_frames();
    check(await page.$eval('#values tbody tr[data-step="39"]', row => row.classList.contains('chosen') &&
                                                                     document.activeElement === row),
          'the up arrow chooses the row before');
    check(await page.$('#cobweb .chosen-point') !== null && await page.$('#distance .chosen-point') !== null,
          'both plots mark the chosen step');
  });

  await section('step by step: a short run a step at a time, a play button that says what it does', async () => {
    await session.open('attractor');
    await session.page_ready();
    check(await session.text_of('#play') === 'Abspielen', 'at load the button offers to play: ' + await session.text_of('#play'));
    // Each drawn count the page shows, as it shows it.
    await page.evaluate(() => {
      window.drawn_counts = [];
      const count = document.getElementById('drawn-count');
      new MutationObserver(() => window.drawn_counts.push(count.textContent))
        .observe(count, { childList: true, characterData: true, subtree: true });
    });
    await session.type_lines(['1', '20']);
    await page.waitForFunction(() => document.getElementById('drawn-count').textContent !== '0' &&
                                     document.getElementById('step-count').textContent === '20',
                               { polling: 'mutation', timeout: 10000 });
    check(await session.text_of('#play') === 'Anhalten', 'while drawing the button pauses: ' + await session.text_of('#play'));
    await page.click('#play');
    await session.after_frames();
    const paused = Number(await session.text_of('#drawn-count'));
    check(paused < 20 && await session.text_of('#play') === 'Abspielen', 'paused at step ' + paused);
    await page.click('#next-step');
    await session.after_frames();
    check(Number(await session.text_of('#drawn-count')) === paused + 1, 'the next step draws one more step');
    await page.click('#play');
    await page.waitForFunction(() => document.getElementById('drawn-count').textContent === '20',
                               { polling: 'mutation', timeout: 20000 });
    const counts = await page.evaluate(() => window.drawn_counts);
    check(new Set(counts).size >= 10, 'a short run is drawn a step at a time: ' + counts.join());
    await session.after_frames();
    check(await session.text_of('#play') === 'Abspielen', 'all drawn, the button offers to play again');
    await page.click('#play');
    await session.after_frames();
    check(Number(await session.text_of('#drawn-count')) < 20, 'played again: from the start');
    await page.click('#to-end');
    await session.after_frames();
    check(await session.text_of('#drawn-count') === '20', 'to the end draws all');
  });
}
