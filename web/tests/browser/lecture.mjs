// The page as a lecture is built on it: links that replay runs (and stay input, never code), two
// runs side by side, the floats next to the start value, theory beside the measurement, the
// presentation mode on a projector, the page in the dark, and a comparison on paper.

import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axe_violations, contrast, launch, make_session } from './session.mjs';

// Waits until a link's values are typed (the page says so on its body), the address names
// `fragment` and the program shown holds its pause.
async function wait_at_pause(page, fragment) {
  await page.waitForFunction(wanted => document.body.dataset.link !== 'typing' && location.hash === '#' + wanted &&
    /druecken \. \. \.$/.test(document.getElementById('console').textContent),
  { polling: 50, timeout: 20000 }, fragment);
}

// Draws the run shown to its end.
async function draw_all(session) {
  await session.page.$eval('#to-end', button => button.click());
  await session.page.waitForFunction(() => document.getElementById('drawn-count').textContent ===
                                            document.getElementById('step-count').textContent,
                                     { polling: 50, timeout: 10000 });
  await session.after_frames();
}

// Opens a link and draws its runs to the end.
async function open_and_draw(session, fragment) {
  await session.open(fragment);
  await wait_at_pause(session.page, fragment);
  await draw_all(session);
}

const attribute_of = (page, selector, name) => page.$eval(selector, (node, name) => node.getAttribute(name), name);

// Pairs of [what, colour, ground, least contrast] for the page's text and the plots' lines.
function colour_pairs(page) {
  return page.evaluate(() => {
    const pairs = [];
    const style = node => getComputedStyle(node);
    const ground_of = node => {
      for (let at = node; at !== null; at = at.parentElement) {
        const colour = style(at).backgroundColor;
        if (colour !== 'rgba(0, 0, 0, 0)' && colour !== 'transparent') {
          return colour;
        }
      }
      return style(document.documentElement).backgroundColor;
    };
    for (const selector of ['h1', 'header p', 'a.example', 'button', '#console', 'th', 'td', 'figcaption',
                            '#run-link', '#neighbours dd', '.special']) {
      for (const node of document.querySelectorAll(selector)) {
        if (node.getClientRects().length > 0 && node.textContent.trim() !== '') {
          pairs.push([selector, style(node).color, ground_of(node), 4.5]);
        }
      }
    }
    for (const svg of document.querySelectorAll('#cobweb, #distance, #number-line')) {
      const ground = style(svg.querySelector('.ground')).fill;
      for (const node of svg.querySelectorAll('line, polyline, path, circle')) {
        const { stroke, fill } = style(node);
        if (stroke !== 'none' && node.closest('defs') === null) {
          pairs.push(['#' + svg.id + ' ' + node.localName + '.' + node.getAttribute('class'), stroke, ground, 3]);
        }
        if (node.localName !== 'polyline' && fill !== 'none' && node.localName !== 'line') {
          pairs.push(['#' + svg.id + ' ' + node.localName + '.' + node.getAttribute('class'), fill, ground, 3]);
        }
      }
      for (const node of svg.querySelectorAll('text')) {
        pairs.push(['#' + svg.id + ' text ' + node.textContent.slice(0, 20), style(node).fill, ground, 4.5]);
      }
    }
    return pairs;
  });
}

export async function lecture(session, { browser_name, page_path, screenshots }) {
  const { page, check, section } = session;

  await section('a link types its values into the dialogue as a person would; the address follows the typing', async () => {
    await page.setViewport({ width: 1100, height: 760 });
    // Every value the input line is given, as the page gives it: a part of the value shows
    // before the whole, however fast or slow the machine.
    const { identifier } = await page.evaluateOnNewDocument(() => {
      const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
      window.typed_values = [];
      Object.defineProperty(HTMLInputElement.prototype, 'value', {
        configurable: true, get() { return value.get.call(this); },
        set(text) { if (this.id === 'typed') { window.typed_values.push(text); } value.set.call(this, text); },
      });
    });
    await session.open('repeller/0.19999999/40');
    await wait_at_pause(page, 'repeller/0.19999999/40');
    const shown = await page.evaluate(() => window.typed_values);
    await page.removeScriptToEvaluateOnNewDocument(identifier);
    const partial = shown.find(value => value.length > 0 && value.length < 10);
    check(partial !== undefined && '0.19999999'.startsWith(partial) && shown.includes('0.19999999'),
          'the value appears in the input line as typed: ' + JSON.stringify(shown));
    const screen = await session.console_text();
    check(screen.includes('abschliessen \n0.19999999\n') && screen.includes('abschliessen \n40\n'),
          'both values typed after their prompts: ' + JSON.stringify(screen.slice(0, 300)));
    check((await session.text_of('#run-description')).endsWith('Startwert 0.19999999, 40 Schritte'),
          'the run: ' + await session.text_of('#run-description'));
    check((await session.text_of('#run-link')).endsWith('index.html#repeller/0.19999999/40'),
          'the link shown: ' + await session.text_of('#run-link'));
    check((await session.text_of('#local-link')).endsWith('dieselben Läufe: #repeller/0.19999999/40'),
          'opened from disk, the part after # is offered: ' + await session.text_of('#local-link'));
    await session.open('attractor');
    await session.type_lines(['1 3']);
    await wait_at_pause(page, 'attractor/1/3');
    check(await page.evaluate(() => location.hash) === '#attractor/1/3', 'typed by hand: the address names the run');
    await page.evaluate(() => Object.defineProperty(navigator, 'clipboard', {
      value: { writeText: async text => { window.copied = text; } } }));
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('link-status').textContent !== '', { timeout: 10000 });
    const copied = await page.evaluate(() => [window.copied, location.href, document.getElementById('link-status').textContent]);
    check(copied[0] === copied[1] && copied[2] === 'Link kopiert.', '"Link kopieren" copies the address: ' + copied);
    await session.open('attractor');
    await session.page_ready();
    await page.click('a.example[href="#attractor/1/40"]');
    await wait_at_pause(page, 'attractor/1/40');
    check((await session.text_of('#run-description')).endsWith('Startwert 1, 40 Schritte'),
          'an example in the introduction starts its run');
  });

  await section('a link is input, never code: markup typed as text, the program\'s own message, an overlong link cut', async () => {
    const payload = '<img src=x onerror="window.hacked=1">';
    await session.open('attractor/' + encodeURIComponent(payload) + '/40');
    await session.wait_for_end();
    const seen = await page.evaluate(() => ({ images: document.querySelectorAll('img').length, hacked: window.hacked,
                                              screen: document.getElementById('console').textContent }));
    check(seen.images === 0 && seen.hacked === undefined, 'no markup from the address reached the page: ' + JSON.stringify(seen));
    check(seen.screen.includes('abschliessen \n' + payload + '\n') && seen.screen.includes('gefunden wurde "<img"'),
          'the payload typed as it stands and answered by the program: ' + JSON.stringify(seen.screen.slice(0, 600)));
    // The cut link ends before its count: its typing ends at the count's prompt, and then the
    // address is replaced by what was typed.
    await session.open('attractor/' + '1'.repeat(200000) + '/40');
    await page.waitForFunction(() => document.body.dataset.link === 'typed' &&
                                     document.getElementById('console').textContent.includes('ANzahl'),
                               { polling: 50, timeout: 20000 });
    await page.waitForFunction(() => location.hash.length < 1100, { polling: 50, timeout: 10000 }).catch(() => {});
    const screen = await session.console_text();
    // The page's note stands after the opening it showed before its script ran, before the typing.
    check(screen.includes('abschliessen \n[Der Link ist länger als 1000 Zeichen: nur sein Anfang wird getippt]\n' +
                          '1'.repeat(990) + '\n'), 'the cut is said, and the first 1000 characters of the address typed');
    check(await page.evaluate(() => location.hash.length) < 1100, 'the address holds only what was typed');
    for (const unknown of ['foo/1/5', 'Attractor/1/5', '/attractor/1/5']) {
      await session.open(unknown);
      await page.waitForFunction(() => document.getElementById('console').textContent.includes('nennt kein Programm'),
                                 { polling: 'mutation', timeout: 10000 }).catch(() => {});
      const offered = await page.$$eval('button[data-program]', buttons => buttons.map(button => '#' + button.dataset.program));
      check((await session.console_text()).includes('[Der Link #' + unknown + ' nennt kein Programm (' + offered.join(', ') + ')'),
            'a link that names no program is said: ' + JSON.stringify((await session.console_text()).slice(0, 200)));
    }
    // A right-to-left override would show 1.0 as 0.1: the echo shows it by its code point, and
    // the program's message names it.
    await session.open('attractor/%E2%80%AE1.0/3');
    await session.wait_for_end();
    const reversed = await session.console_text();
    check(reversed.includes('abschliessen \n⟨U+202E⟩1.0\n') && reversed.includes('Richtungssteuerung (U+202E)'),
          'a direction control shown and named: ' + JSON.stringify(reversed.slice(0, 500)));
    // Runs left out are said: a third run, and a first run of another program.
    for (const [fragment, words] of [['repeller/0.2/5/repeller/0.3/5/attractor/1/3', '[Der Link nennt mehr als zwei Läufe'],
                                     ['repeller/0.2/5/attractor/1/3', 'verschiedene Programme lassen sich nicht vergleichen']]) {
      await session.open(fragment);
      await page.waitForFunction(words => document.getElementById('console').textContent.includes(words),
                                 { polling: 'mutation', timeout: 10000 }, words).catch(() => {});
      check((await session.console_text()).includes(words), fragment + ': what is left out is said: ' +
            JSON.stringify((await session.console_text()).slice(0, 300)));
    }
  });

  await section('links and the history: a link being typed never rewrites it, an example is an entry Back returns from', async () => {
    const { identifier } = await page.evaluateOnNewDocument(() => {
      const replace = history.replaceState.bind(history);
      window.replaced = [];
      history.replaceState = (data, unused, address) => { window.replaced.push(String(address)); replace(data, unused, address); };
    });
    const fragment = 'repeller/0.2/50/repeller/0.19999999/50';
    await session.open(fragment);
    await wait_at_pause(page, fragment);
    await page.waitForFunction(() => document.getElementById('keep').getAttribute('aria-pressed') === 'true',
                               { polling: 50, timeout: 10000 });
    const replaced = await page.evaluate(() => window.replaced);
    await page.removeScriptToEvaluateOnNewDocument(identifier);
    check(replaced.every(address => address === '#' + fragment),
          'while the link is typed the address keeps it: ' + JSON.stringify(replaced));
    await session.open('attractor');
    await session.page_ready();
    await page.click('a.example[href="#repeller/0.2/50"]');
    await wait_at_pause(page, 'repeller/0.2/50');
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => location.hash === '#attractor', { polling: 50, timeout: 10000 }).catch(() => {});
    check(await page.evaluate(() => location.hash) === '#attractor', 'Back after an example returns to the run before it: ' +
          await page.evaluate(() => location.href));
    // The same Back the moment the page says the example is typed, on a page as a busy machine
    // can run it: the typing's last tick after the frame that showed the pause, then frames that
    // come late (300 ms) and a hashchange heard later still (600 ms). The address must already
    // name the example's run when the page says it is typed, or the next frame writes it over
    // the address Back returned to, and the example opens again.
    const busy_machine = await page.evaluateOnNewDocument(() => {
      const every = window.setInterval.bind(window);
      window.setInterval = callback => every(callback, 500);
      let late = false;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = callback => request(now => (late ? setTimeout(() => callback(now), 300) : callback(now)));
      new MutationObserver(() => { late ||= document.body.dataset.link === 'typed'; })
        .observe(document, { subtree: true, attributes: true, attributeFilter: ['data-link'] });
      const listen = window.addEventListener.bind(window);
      window.addEventListener = (kind, listener, options) => listen(kind, kind !== 'hashchange' ? listener
        : event => setTimeout(() => listener(event), 600), options);
    });
    await session.open('attractor');
    await session.page_ready();
    await page.click('a.example[href="#repeller/0.2/50"]');
    await page.waitForFunction(() => document.body.dataset.link === 'typed' &&
                                     /druecken \. \. \.$/.test(document.getElementById('console').textContent),
                               { polling: 'mutation', timeout: 20000 });
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => location.hash === '#attractor' && document.body.dataset.link === 'typed' &&
                                     /abschliessen \n$/.test(document.getElementById('console').textContent),
                               { polling: 50, timeout: 10000 }).catch(() => {});
    await page.removeScriptToEvaluateOnNewDocument(busy_machine.identifier);
    check(await page.evaluate(() => location.hash) === '#attractor', 'Back the moment an example is typed, on a busy machine: ' +
          await page.evaluate(() => location.href));
  });

  await section('two runs side by side: the repeller from 0.2 and from 0.19999999, by link; exports name both', async () => {
    await open_and_draw(session, 'repeller/0.2/50/repeller/0.19999999/50');
    const screen = await session.console_text();
    check(screen.includes('den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n0.19999999\n'),
          'the second start value typed after its prompt: ' + JSON.stringify(screen.slice(screen.indexOf('[Programm beendet'), 
          screen.indexOf('[Programm beendet') + 300)));
    const paths = await page.$$eval('#cobweb polyline.path, #cobweb polyline.kept-path', nodes => nodes.map(node =>
      ({ part: node.getAttribute('class'), colour: getComputedStyle(node).stroke, dashes: node.getAttribute('stroke-dasharray'),
         steps: Number(node.dataset.steps) })));
    const [kept, shown] = [paths.find(path => path.part === 'kept-path'), paths.find(path => path.part === 'path')];
    check(kept !== undefined && shown !== undefined && kept.colour !== shown.colour && kept.dashes !== '' && shown.dashes === '',
          'both paths, in colours and dashes of their own: ' + JSON.stringify(paths));
    check(kept?.steps === 45 && shown?.steps === 44, 'each path up to its last finite step: ' + JSON.stringify(paths));
    const legend = await page.$$eval('#cobweb .legend text, #distance .legend text', nodes => nodes.map(node => node.textContent));
    for (const name of ['abstoßend, x₀ = 0.19999999', 'abstoßend, x₀ = 0.2 (behalten)']) {
      check(legend.filter(text => text === name).length === 2, 'both legends name ' + name + ': ' + JSON.stringify(legend));
    }
    check(await session.text_of('#cobweb .kept-special-mark') === 'Überlauf: ab Schritt 46 inf' &&
          await session.text_of('#cobweb .special-mark') === 'Überlauf: ab Schritt 45 -inf',
          'one runs to +inf, the other to −inf');
    const head = await page.$$eval('#values thead th', cells => cells.map(cell => cell.textContent));
    check(head.length === 7 && head[1] === 'gedruckt, x₀ = 0.19999999' && head[2] === 'gedruckt, x₀ = 0.2 (behalten)',
          'the table\'s columns: ' + JSON.stringify(head));
    const rows = await session.value_rows();
    check(rows[1][1] === '0.200000' && rows[1][2] === '0.200000' && rows[2][0] === '2 ≠' && rows[2][1] === '0.199999' &&
          rows[2][2] === '0.200000', 'step 2 marked as the first whose printed values differ: ' + JSON.stringify(rows.slice(0, 3)));
    check(await page.$$eval('#values .first-difference', marked => marked.length) === 1, 'one row marked');
    check((await session.text_of('#comparison')).includes('Die gedruckten Werte unterscheiden sich zuerst in Schritt 2.'),
          'the comparison in words: ' + await session.text_of('#comparison'));
    const violations = await axe_violations(page);
    check(violations.length === 0, 'axe-core beside a kept run: ' + violations.join('; '));
    const cobweb = await session.downloaded('#save-cobweb');
    check(cobweb.text.includes('Zum Vergleich daneben (gestrichelt): abstoßender Fixpunkt x = 11 x − 2, Startwert 0.2, 50 Schritte') &&
          cobweb.text.includes('#repeller/0.2/50/repeller/0.19999999/50</desc>'), 'the exported cobweb names both runs and the link');
    const values = (await session.downloaded('#save-values')).text.split('\r\n');
    check(values[0].startsWith('Schritt,"gedruckt, x₀ = 0.19999999","gedruckt, x₀ = 0.2 (behalten)"') &&
          values[3].startsWith('2,0.199999,0.200000,'), 'the saved values hold both runs: ' + JSON.stringify(values.slice(0, 4)));
    if (screenshots.comparison !== undefined) {
      await page.setViewport({ width: 1280, height: 1000 });
      await page.evaluate(() => window.scrollTo(0, 0));
      await session.after_frames();
      await page.screenshot({ path: screenshots.comparison });
      await page.setViewport({ width: 1100, height: 760 });
    }
  });

  await section('kept by hand: the attractor from 1 and from 1.0000001 end in one two-cycle, marked where; the comparison ended', async () => {
    await session.run('attractor', ['1', '60', '']);
    await page.click('#keep');
    await session.after_frames();
    check(await session.text_of('#keep') === 'Vergleich beenden' &&
          (await session.text_of('#link-status')).startsWith('Zum Vergleich behalten: anziehender'), 'the run is kept');
    await page.type('#typed', '1.0000001');
    await page.keyboard.press('Enter');
    await session.type_lines(['60']);
    await wait_at_pause(page, 'attractor/1/60/attractor/1.0000001/60');
    await draw_all(session);
    const rows = await session.value_rows();
    // Where each run's floats start to alternate between the same two (exact columns 3 and 4).
    const cycle_start = column => {
      let begin = rows.length - 3;
      while (begin > 0 && rows[begin - 1][column] === rows[begin + 1][column]) {
        --begin;
      }
      return begin;
    };
    const same_floats = new Set([rows[59][3], rows[60][3]]).has(rows[60][4]);
    const [shown_begin, kept_begin] = [cycle_start(3), cycle_start(4)];
    const sentence = await session.text_of('#comparison');
    check(same_floats && sentence.includes('Beide enden im selben Zweierzyklus: dieser Lauf ab Schritt ' + shown_begin +
                                           ', der behaltene ab Schritt ' + kept_begin + '.'), 'the one two-cycle in words: ' + sentence);
    const marks = await page.$$eval('#distance .path-cycle, #distance .kept-path-cycle', lines =>
      lines.map(line => line.getAttribute('class') + ' ' + line.dataset.step));
    check(marks.includes('path-cycle ' + shown_begin) && marks.includes('kept-path-cycle ' + kept_begin),
          'the distance plot marks where each enters it: ' + marks);
    await page.click('#keep');
    await session.after_frames();
    check(await page.$$eval('#cobweb .kept-path', nodes => nodes.length) === 0 &&
          await page.evaluate(() => location.hash) === '#attractor/1.0000001/60' &&
          (await page.$$eval('#values thead th', cells => cells.length)) === 4, 'the comparison ended: one run again');
  });

  await section('the float next door: the start value among its neighbours, every digit, and a neighbour run', async () => {
    await session.open('repeller/0.2/40');
    await wait_at_pause(page, 'repeller/0.2/40');
    await session.after_frames();
    const exact = async () => [await session.text_of('#below-exact'), await session.text_of('#read-exact'),
                               await session.text_of('#above-exact')];
    check(JSON.stringify(await exact()) === JSON.stringify(['0.199999988079071044921875', '0.20000000298023223876953125',
                                                            '0.2000000178813934326171875']), 'the three floats: ' + await exact());
    check(await session.text_of('#typed-start') === 'Getippt: 0.2, gelesen als der nächste Float darüber.',
          'which float 0.2 is read as: ' + await session.text_of('#typed-start'));
    const places = await page.evaluate(() => {
      const centre = selector => {
        const { left, right } = document.querySelector('#number-line ' + selector).getBoundingClientRect();
        return (left + right) / 2;
      };
      return [centre('.neighbour-float'), centre('.typed-mark'), centre('.read-float')];
    });
    const share = (places[1] - places[0]) / (places[2] - places[0]);
    check(Math.abs(share - 0.8) < 0.02, '0.2 drawn 4/5 of the way from the float below to the one read: ' + places);
    if (screenshots.number_line !== undefined) {
      await (await page.$('#start-area')).screenshot({ path: screenshots.number_line });
    }
    await page.click('#run-below');
    await wait_at_pause(page, 'repeller/0.19999999/40');
    await session.after_frames();
    check((await exact())[1] === '0.199999988079071044921875', 'the run from the float below: ' + await exact());
    await page.click('#run-above');
    await wait_at_pause(page, 'repeller/0.2/40');
    await session.after_frames();
    check((await exact())[1] === '0.20000000298023223876953125', 'and from the float above it, 0.2 again: ' + await exact());
  });

  await section('theory beside the measurement: |f′(x*)|, and the repeller\'s overflow predicted from its start', async () => {
    const cases = [
      { fragment: 'attractor/1/40', words: ['Die Theorie sagt den Faktor |f′(x*)| = sin(0.739085…) = 0.673612 voraus.'] },
      { fragment: 'repeller/0.2/50', words: ['|f′(x*)| = 11', 'Startabstand 2.98·10⁻⁹', 'Überlauf in Schritt 46',
                                             'geschehen in Schritt 46.'] },
      { fragment: 'repeller/1/40', words: ['Überlauf in Schritt 38', 'geschehen in Schritt 38.'] },
      { fragment: 'repeller/0.19999999/50', words: ['Überlauf in Schritt 45', 'geschehen in Schritt 45.'] },
    ];
    for (const { fragment, words } of cases) {
      await open_and_draw(session, fragment);
      const theory = await session.text_of('#theory');
      check(words.every(word => theory.includes(word)), fragment + ': ' + theory);
    }
    // The run ended before the overflow: said so.
    await session.screen_of('repeller', ['0.2', '20', '']);
    check((await session.text_of('#theory')).endsWith('in den 20 Schritten dieses Laufs noch nicht geschehen.'),
          'no overflow within the run: ' + await session.text_of('#theory'));
  });

  await section('an iteration of one\'s own: the lessons open by link, the curve is the program\'s, a g typed in the field', async () => {
    const lessons = [
      { why: 'the repeller rearranged attracts', fragment: 'iteration/%28x%20%2B%202%29%2F11/0.5/30',
        curve: 'y = g(x) = (x + 2)/11', legend: 'x* = 0.2', outcome: /^Nähert sich 0\.200000; ab Schritt \d+ bleibt/ },
      { why: 'Newton for √2 rests on a float', fragment: 'iteration/x%2F2%20%2B%201%2Fx/1/8',
        curve: 'y = g(x) = x/2 + 1/x', legend: 'x* = 1.4142135', outcome: /^Nähert sich 1\.414214; ab Schritt [45] bleibt/ },
      { why: 'chaos comes to no rest', fragment: 'iteration/4%2Ax%2A%281%20-%20x%29/0.3/60',
        curve: 'y = g(x) = 4*x*(1 - x)', legend: 'kein Fixpunkt', outcome: /^Nach 60 Schritten bei / },
    ];
    for (const { why, fragment, curve, legend, outcome } of lessons) {
      await open_and_draw(session, fragment);
      const seen = await page.evaluate(() => ({
        title: document.querySelector('#cobweb title').textContent,
        curve_points: document.querySelector('#cobweb .curve')?.getAttribute('points').split(' ').length ?? 0,
        legend: document.querySelector('#distance').textContent,
        outcome: document.getElementById('cobweb-outcome').textContent,
        link: document.getElementById('run-link').getAttribute('href'),
      }));
      check(seen.title.includes(curve) && seen.curve_points > 100, why + ': the curve of g, drawn: ' + JSON.stringify(seen));
      check(seen.legend.includes(legend), why + ': the distance to ' + legend + ': ' + seen.legend);
      check(outcome.test(seen.outcome), why + ': ' + seen.outcome);
      check(seen.link === '#' + fragment, why + ': the link names g as opened: ' + seen.link);
    }
    const violations = await axe_violations(page);
    check(violations.length === 0, 'an iteration of one\'s own, for axe-core: ' + violations.join('; '));
    // The field: g typed there starts the program, the console asks for the two numbers.
    await page.$eval('#function-text', field => { field.value = 'sqrt(x + 1)'; });
    await page.click('#function-form button[type="submit"]');
    await page.waitForFunction(() => /abschliessen \n$/.test(document.getElementById('console').textContent) &&
                                     document.getElementById('console').textContent.includes('sqrt(x + 1)\n'),
                               { polling: 50, timeout: 10000 });
    await session.type_lines(['1', '30']);
    await wait_at_pause(page, 'iteration/sqrt%28x%20%2B%201%29/1/30');
    await draw_all(session);
    check((await session.text_of('#cobweb-outcome')).startsWith('Nähert sich 1.618034'),
          'the field\'s g, iterated to the golden ratio: ' + await session.text_of('#cobweb-outcome'));
  });

  await section('float and double: the repeller\'s two overflows in one picture; what double does not offer, said', async () => {
    await open_and_draw(session, 'repeller/0.2/320/double');
    const seen = await page.evaluate(() => ({
      sentence: document.getElementById('comparison').textContent,
      pressed: document.getElementById('double').getAttribute('aria-pressed'),
      marks: [...document.querySelectorAll('#cobweb .special-mark, #cobweb .kept-special-mark')].map(mark => mark.textContent),
      float_distances: Number(document.querySelector('#distance .distance-path').dataset.steps),
      double_distances: Number(document.querySelector('#distance .kept-distance-path')?.dataset.steps ?? 0),
      legend: document.getElementById('distance').textContent,
    }));
    check(seen.sentence.includes('in float ab Schritt 46, in double ab Schritt 30') && seen.pressed === 'true',
          'both overflows said: ' + JSON.stringify(seen));
    const double_step = Number(seen.sentence.match(/in double ab Schritt (\d+)/)?.[1]);
    check(double_step > 300 && double_step < 320 && seen.marks.includes('double: ab Schritt ' + double_step + ' unendlich'),
          'the double run overflows much later, marked in the cobweb: ' + JSON.stringify(seen.marks));
    check(seen.float_distances < 50 && seen.double_distances > 300 && seen.legend.includes('double, x₀ = 0.2'),
          'the distance plot shows both, the double one far longer: ' + JSON.stringify(seen));
    // The same run by hand: the button, then the link names it.
    await open_and_draw(session, 'repeller/0.2/50');
    await page.click('#double');
    await page.waitForFunction(() => location.hash === '#repeller/0.2/50/double', { polling: 50, timeout: 10000 });
    await open_and_draw(session, 'attractor/1/40/double');
    check((await session.text_of('#comparison')).startsWith('In double nicht angeboten: cos, sin, exp und log'),
          'cos has no double run: ' + await session.text_of('#comparison'));
    await open_and_draw(session, 'iteration/4%2Ax%2A%281%20-%20x%29/0.3/60/double');
    const chaos = await session.text_of('#comparison');
    const parted = Number(chaos.match(/unterscheiden sich zuerst in Schritt (\d+)/)?.[1]);
    check(parted > 5 && parted < 60, 'float and double part in the chaos within the run: ' + chaos);
  });

  await section('on a projector: console and cobweb side by side at 1024 × 768 and at 200 % of 1366 × 768; the keys step', async () => {
    for (const [width, height] of [[1024, 768], [683, 384]]) {
      await page.setViewport({ width: width, height: height });
      await session.open('repeller/0.2/40');
      await wait_at_pause(page, 'repeller/0.2/40');
      await page.click('#present');
      await session.after_frames();
      const seen = await page.evaluate(() => {
        const box = id => document.getElementById(id).getBoundingClientRect().toJSON();
        return { console: box('console'), cobweb: box('cobweb'), size: parseFloat(getComputedStyle(document.getElementById('console')).fontSize),
                 wide: document.documentElement.scrollWidth > window.innerWidth };
      });
      check(seen.cobweb.left >= seen.console.right - 1 && seen.console.top < 80 && seen.cobweb.top < height / 4 &&
            // Below 600 pixels of height the step line and the sentence take their share of it.
            seen.cobweb.bottom <= height + 1 && seen.console.bottom <= height + 1 &&
            seen.cobweb.width > (height < 600 ? 0.33 : 0.4) * width &&
            !seen.wide, width + ' × ' + height + ': both on the screen, side by side: ' + JSON.stringify(seen));
      check(seen.size >= 19, 'large type: ' + seen.size + ' pixels');
      await page.$eval('#to-end', button => button.click());
      const drawn = async () => Number(await session.text_of('#drawn-count'));
      for (const [key, wanted] of [['ArrowLeft', 39], ['ArrowLeft', 38], [' ', 39], ['ArrowRight', 40], ['Home', 0],
                                   ['PageDown', 1], ['PageDown', 2], ['PageUp', 1], ['End', 40]]) {
        await page.keyboard.press(key);
        await session.after_frames();
        check(await drawn() === wanted, width + ': after ' + JSON.stringify(key) + ' ' + await drawn() + ' steps drawn, not ' + wanted);
      }
      // The drawn step is marked in the console; the step line and the sentence stay on the screen.
      await page.keyboard.press('PageUp');
      await session.after_frames();
      const marked = await page.evaluate(() => {
        const box = id => document.getElementById(id).getBoundingClientRect().toJSON();
        const line = document.querySelector('#console .result.chosen');
        const screen = document.getElementById('console').getBoundingClientRect();
        const shown = line?.getBoundingClientRect();
        return { step: line?.dataset.step, in_console: shown !== undefined && shown.top >= screen.top - 1 &&
                 shown.bottom <= screen.bottom + 1, steps: box('step-controls'), sentence: box('cobweb-outcome') };
      });
      check(marked.step === '39' && marked.in_console, width + ': step 39 marked in the console, in view: ' + JSON.stringify(marked));
      check(marked.steps.top >= 0 && marked.steps.bottom <= height + 1 && marked.sentence.bottom <= height + 1 &&
            marked.sentence.height > 0, width + ': the step line and the sentence on the screen: ' + JSON.stringify(marked));
      // + zooms about the step drawn: after twelve presses it is still in view.
      await page.keyboard.press('Home');
      await page.keyboard.press('PageDown');
      await page.keyboard.press('PageDown');
      await page.keyboard.press('PageDown');
      await page.$eval('#cobweb', svg => svg.focus({ preventScroll: true }));
      for (let press = 0; press < 12; ++press) {
        await page.keyboard.press('+');
      }
      await session.after_frames();
      // The step drawn stands on the diagonal; the upright axis keeps its five labels however narrow
      // the square, where the x axis may keep only one.
      const [low, high] = [Math.min(...await session.tick_values('y')), Math.max(...await session.tick_values('y'))];
      const step_3 = Number((await session.value_rows())[3][2]);  // its exact value, from the table
      const span = high - low;
      check(low - span < step_3 && step_3 < high + span && span < 1e-3,
            width + ': twelve times + about the step drawn keeps it in view: ' + low + ' … ' + high);
      await page.keyboard.press('0');
      await page.keyboard.press('End');
      // D: the distance plot in the cobweb's place, on the screen; D again: the cobweb.
      await page.keyboard.press('d');
      await session.after_frames();
      const distance = await page.evaluate(() => ({
        distance: document.getElementById('distance').getBoundingClientRect().toJSON(),
        cobweb: document.getElementById('cobweb').getClientRects().length }));
      check(distance.cobweb === 0 && distance.distance.top < height / 4 && distance.distance.bottom <= height + 1 &&
            distance.distance.width > 0.3 * width, width + ': D shows the distance plot on the screen: ' + JSON.stringify(distance));
      await page.keyboard.press('d');
      await session.after_frames();
      check(await page.evaluate(() => document.getElementById('cobweb').getClientRects().length > 0), width + ': D again: the cobweb');
      const violations = await axe_violations(page);
      check(violations.length === 0, 'axe-core in the presentation mode: ' + violations.join('; '));
      if (screenshots.projector !== undefined && width === 1024) {
        await page.screenshot({ path: screenshots.projector });
      }
      // Nothing of a long result line (38 digits before the point) is cut at the console's edge.
      // (Each block of lines contains its paint, so the console's own scroll width never shows it.)
      check(await page.$eval('#console', box => {
        const right = box.getBoundingClientRect().left + box.clientLeft + box.clientWidth;
        // Its characters up to the last one seen (a blank at the end may hang past the edge).
        return [...box.querySelectorAll('.result')].slice(-30).every(line => {
          const range = document.createRange();
          range.setStart(line.firstChild, 0);
          range.setEnd(line.firstChild, line.firstChild.data.trimEnd().length);
          return [...range.getClientRects()].every(part => part.right <= right + 1);
        });
      }), width + ': no console line wider than the console');
      // The console shows its newest line, also after the reader scrolled back, through a second run.
      const console_at_end = () => page.$eval('#console', box => box.scrollTop + box.clientHeight >= box.scrollHeight - 4);
      check(await console_at_end(), width + ': the console shows its newest line');
      await page.$eval('#console', box => { box.scrollTop = 0; });
      await session.type_lines(['']);  // RETURN at the pause ends the run
      await page.waitForFunction(() => document.body.dataset.program === 'ended', { polling: 'mutation', timeout: 10000 });
      await page.type('#typed', '0.3');  // a typed line starts the next run
      await page.keyboard.press('Enter');
      await session.type_lines(['3']);
      await page.waitForFunction(() => document.getElementById('console').textContent.endsWith('druecken . . .'),
                                 { polling: 'mutation', timeout: 10000 });
      check(await session.frames_until(console_at_end), width + ': the second run\'s pause in view: ' +
            JSON.stringify((await session.console_text()).slice(-120)));
      // A link opened while presenting starts at its start value and waits; nothing of its end is said.
      await page.evaluate(() => { location.hash = '#repeller/0.2/50'; });
      await wait_at_pause(page, 'repeller/0.2/50');
      await session.after_frames();
      const waiting = await page.evaluate(() => ({
        drawn: document.getElementById('drawn-count').textContent,
        words: ['cobweb-outcome', 'theory', 'special'].map(id => document.getElementById(id).textContent).join(' | '),
      }));
      check(waiting.drawn === '0' && waiting.words.startsWith('Gezeichnet ist der Startwert') &&
            !/geschehen|Überlauf: ab/.test(waiting.words),
            width + ': a link in the mode waits at step 0 and gives nothing away: ' + JSON.stringify(waiting));
      // A run started from a button further down (the float above) is shown from the page's top.
      await page.$eval('#run-above', button => {
        button.scrollIntoView();
        button.click();
      });
      await page.waitForFunction(() => document.body.dataset.link !== 'typing' && location.hash !== '#repeller/0.2/50' &&
        /druecken \. \. \.$/.test(document.getElementById('console').textContent), { polling: 50, timeout: 20000 });
      await session.scrolling_ended();
      check(await page.evaluate(() => window.scrollY) === 0, width + ': a neighbour\'s run in the mode is shown from the top');
      await page.keyboard.press('PageDown');  // the clicker steps it at once
      await session.after_frames();
      check(await drawn() === 1, width + ': PageDown after a neighbour\'s run: ' + await drawn() + ' steps drawn, not 1');
      await page.keyboard.press('Escape');
      await session.after_frames();
      check(await page.evaluate(() => !document.body.classList.contains('presenting')), width + ': Esc leaves the presentation');
    }
    // F asks for full screen and back. Headless Chromium grants it; headless Firefox refuses, and
    // there the request itself is checked.
    await page.evaluate(() => {
      window.full_screen_asked = 0;
      const request = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function (...options) {
        window.full_screen_asked += 1;
        return request.apply(this, options);
      };
    });
    await page.click('#present');
    await page.keyboard.press('f');
    if (session.devtools) {
      await page.waitForFunction(() => document.fullscreenElement !== null, { polling: 50, timeout: 5000 }).catch(() => {});
      check(await page.evaluate(() => document.fullscreenElement !== null), 'F: full screen');
      await page.keyboard.press('f');
      await page.waitForFunction(() => document.fullscreenElement === null, { polling: 50, timeout: 5000 }).catch(() => {});
      check(await page.evaluate(() => document.fullscreenElement === null), 'F again: full screen left');
    } else {
      check(await page.evaluate(() => window.full_screen_asked) === 1, 'F asks for full screen');
    }
    await page.click('#present');
    await page.setViewport({ width: 1100, height: 760 });
  });

  await section('presentation type: plot text of 18 screen pixels or more, no label cut or overlapping, the overflows\' words over every path', async () => {
    // One plot as it stands: its type on the screen, its labels' boxes, its notes.
    const check_plot = async (plot, where_from, moment) => {
      const [width, height, zoom, fragment] = where_from;
      const seen = await page.evaluate(id => {
        const svg = document.getElementById(id);
        const to_screen = svg.getScreenCTM();
        const view = svg.viewBox.baseVal;
        const figure = { left: to_screen.e + view.x * to_screen.a, top: to_screen.f + view.y * to_screen.d,
                         right: to_screen.e + (view.x + view.width) * to_screen.a,
                         bottom: to_screen.f + (view.y + view.height) * to_screen.d };
        const square = svg.querySelector('.axes rect').getBoundingClientRect();
        const shown = [...svg.querySelectorAll('text')].filter(text => text.textContent.trim() !== '');
        const outside = (box, frame) => box.left < frame.left - 0.5 || box.right > frame.right + 0.5 ||
                                        box.top < frame.top - 0.5 || box.bottom > frame.bottom + 0.5;
        const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        const labels = [...svg.querySelectorAll('.tick-label')].map(label => label.getBoundingClientRect());
        const notes = [...svg.querySelectorAll('.special-mark, .kept-special-mark')];
        const paths = [...svg.querySelectorAll('polyline, .special-line, .kept-special-line')];
        return {
          smallest: Math.min(...[...svg.querySelectorAll('text, tspan')].filter(node => node.textContent.trim() !== '')
            .map(node => parseFloat(getComputedStyle(node).fontSize) * to_screen.a)),
          cut: shown.filter(text => outside(text.getBoundingClientRect(), figure)).map(text => text.textContent),
          notes_cut: notes.filter(note => outside(note.getBoundingClientRect(), square)).map(note => note.textContent),
          overlapping: labels.some((a, i) => labels.some((b, j) => i < j && meets(a, b))),
          notes: notes.map(note => note.textContent),
          // A note is drawn after every path and on a halo of the ground's colour.
          crossed: notes.filter(note => paths.some(path => note.compareDocumentPosition(path) & Node.DOCUMENT_POSITION_FOLLOWING) ||
                                        !getComputedStyle(note).paintOrder.startsWith('stroke') ||
                                        parseFloat(getComputedStyle(note).strokeWidth) < 3 ||
                                        getComputedStyle(note).stroke !== getComputedStyle(svg.querySelector('.ground')).fill)
            .map(note => note.textContent),
        };
      }, plot);
      const where = width + ' × ' + height + ' ' + fragment + ' ' + plot + ' ' + moment;
      check(seen.smallest * zoom >= 18, where + ': the smallest plot text ' + (seen.smallest * zoom).toFixed(1) + ' screen pixels');
      check(seen.cut.length === 0 && seen.notes_cut.length === 0 && !seen.overlapping,
            where + ': cut ' + JSON.stringify(seen.cut.concat(seen.notes_cut)) + ', labels overlapping: ' + seen.overlapping);
      check(seen.crossed.length === 0, where + ': notes a path may cross: ' + JSON.stringify(seen.crossed));
      if (plot === 'cobweb' && moment === 'end' && fragment !== 'attractor/1/40') {
        check(seen.notes.length === 2, where + ': both runs\' overflows said: ' + JSON.stringify(seen.notes));
      }
    };
    // 683 × 384 is 1366 × 768 at 200 %: one CSS pixel there is two pixels of the screen.
    for (const [width, height, zoom] of [[1024, 768, 1], [1366, 768, 1], [683, 384, 2]]) {
      await page.setViewport({ width: width, height: height });
      await session.open('attractor/1/1');
      await wait_at_pause(page, 'attractor/1/1');
      await page.click('#present');
      for (const fragment of ['attractor/1/40', 'repeller/0.2/50/repeller/0.19999999/50', 'repeller/0.2/320/double']) {
        await page.evaluate(wanted => { location.hash = '#' + wanted; }, fragment);
        await wait_at_pause(page, fragment);
        await session.after_frames();
        await check_plot('cobweb', [width, height, zoom, fragment], 'start');
        await draw_all(session);
        for (const plot of ['cobweb', 'distance']) {
          await check_plot(plot, [width, height, zoom, fragment], 'end');
          await page.keyboard.press('d');
          await session.after_frames();
        }
      }
      await page.keyboard.press('Escape');
      await session.after_frames();
    }
    await page.setViewport({ width: 1100, height: 760 });
  });

  await section('in the dark: text at least 4.5:1, the plots\' lines at least 3:1, nothing for axe-core', async () => {
    // Chromium's pages are switched by its protocol; Firefox runs as a system in dark mode would start it.
    const dark_browser = session.devtools ? null : await launch(browser_name, { dark: true });
    const dark_page = dark_browser === null ? page : await dark_browser.newPage();
    const dark = dark_browser === null ? session : make_session(dark_page, page_path);
    try {
      if (dark_browser === null) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      }
      await dark_page.setViewport({ width: 1280, height: 1000 });
      await open_and_draw(dark, 'repeller/0.2/50/repeller/0.19999999/50');
      check(await dark_page.evaluate(() => getComputedStyle(document.body).backgroundColor) === 'rgb(18, 18, 18)',
            'the page is dark');
      const weak = (await colour_pairs(dark_page)).filter(([, colour, ground, least]) => contrast(colour, ground) < least);
      check(weak.length === 0, 'too little contrast: ' + JSON.stringify(weak.slice(0, 8).map(([what, colour, ground]) =>
        what + ' ' + colour + ' on ' + ground + ': ' + contrast(colour, ground).toFixed(2))));
      const violations = await axe_violations(dark_page);
      check(violations.length === 0, 'axe-core in the dark: ' + violations.join('; '));
      if (screenshots.dark !== undefined) {
        await dark_page.screenshot({ path: screenshots.dark });
      }
    } finally {
      if (dark_browser === null) {
        await page.emulateMediaFeatures([]);
      } else {
        await dark_browser.close();
      }
      await page.setViewport({ width: 1100, height: 760 });
    }
    if (dark !== session) {
      check(dark.failures() === 0, 'the dark page\'s own checks');
    }
  });

  // Print media and PDFs are made through Chromium's DevTools protocol only.
  if (!session.devtools) {
    return;
  }
  await section('a comparison on paper, A4 upright and across: both runs in both plots, the link, black on white', async () => {
    await page.setViewport({ width: 1100, height: 760 });
    await open_and_draw(session, 'repeller/0.2/50/repeller/0.19999999/50');
    await page.emulateMediaType('print');
    for (const [landscape, width] of [[false, 718], [true, 1032]]) {  // A4 less its margins, at 96 pixels an inch
      await page.setViewport({ width: width, height: 700 });
      const seen = await page.evaluate(() => {
        const shown = id => document.getElementById(id).getClientRects().length > 0;
        return { comparison: shown('comparison') && document.getElementById('comparison').textContent,
                 link: shown('run-link') && document.getElementById('run-link').textContent,
                 tops: ['cobweb', 'distance'].map(id => document.getElementById(id).getBoundingClientRect().top),
                 kept: document.querySelectorAll('#cobweb polyline.kept-path, #distance .kept-distance-path').length,
                 colour: getComputedStyle(document.body).color };
      });
      const what = landscape ? 'across' : 'upright';
      check(String(seen.comparison).includes('Startwert 0.2, 50 Schritte') &&
            String(seen.link).endsWith('#repeller/0.2/50/repeller/0.19999999/50'), what + ': both runs and the link: ' +
            JSON.stringify(seen));
      check(Math.abs(seen.tops[0] - seen.tops[1]) < 1 && seen.kept === 2 && seen.colour === 'rgb(0, 0, 0)',
            what + ': both plots side by side with the kept run, black: ' + JSON.stringify(seen));
      const paper = await page.evaluate(() => {
        const rows = [...document.querySelectorAll('#values tbody tr')].filter(row => row.getClientRects().length > 0);
        const hexadecimal = document.querySelector('#values td.hexadecimal');
        const svg = document.getElementById('cobweb').getBoundingClientRect();
        const note_box = document.getElementById('rows-not-printed').getBoundingClientRect();
        return { steps: rows.map(row => Number(row.dataset.step)), note: document.getElementById('rows-not-printed').textContent,
                 note_above: note_box.bottom <= document.getElementById('values').getBoundingClientRect().top,
                 // The rows after the left-out ones open with a double line, and only they.
                 double_lines: rows.filter(row => getComputedStyle(row.cells[0]).borderTopStyle === 'double')
                   .map(row => Number(row.dataset.step)),
                 note_shown: document.getElementById('rows-not-printed').getClientRects().length > 0,
                 hexadecimal_lines: (() => {  // the boxes of its text: one per line it takes
                   const range = document.createRange();
                   range.selectNodeContents(hexadecimal);
                   return range.getClientRects().length;
                 })(),
                 frame_inside: svg.right <= document.getElementById('cobweb-figure').getBoundingClientRect().right + 0.5,
                 hint: [...document.querySelectorAll('.screen-only')].some(node => node.getClientRects().length > 0) };
      });
      check(paper.steps.length === 30 && paper.steps.includes(46) && paper.steps.includes(50) &&
            paper.note_shown && paper.note.includes('die Schritte 25 bis 45') && paper.note_above &&
            paper.double_lines.length === 1 && paper.double_lines[0] === 46,
            what + ': the first 25 rows and the last 5 with the overflow, the steps between said: ' + JSON.stringify(paper));
      check(paper.hexadecimal_lines === 1 && paper.frame_inside && !paper.hint,
            what + ': a hexadecimal form on one line, the frame whole, no screen hint: ' + JSON.stringify(paper));
      const folder = mkdtempSync(join(tmpdir(), 'print-'));
      try {
        await page.pdf({ path: join(folder, 'page.pdf'), format: 'A4', landscape: landscape, printBackground: false });
        const first_page = execFileSync('pdftotext', ['-f', '1', '-l', '1', join(folder, 'page.pdf'), '-'], { encoding: 'utf8' });
        check(first_page.split('(behalten)').length - 1 >= 2 && first_page.includes('Link zu diesem Lauf'),
              what + ': the first page holds both legends and the link: ' + JSON.stringify(first_page.slice(0, 600)));
        if (screenshots.pdf !== undefined && !landscape) {
          copyFileSync(join(folder, 'page.pdf'), screenshots.pdf);
        }
        if (screenshots.print !== undefined && !landscape) {
          execFileSync('pdftoppm', ['-png', '-r', '70', '-f', '1', '-l', '1', '-singlefile', join(folder, 'page.pdf'),
                                    screenshots.print.replace(/\.png$/, '')]);
        }
      } finally {
        rmSync(folder, { recursive: true });
      }
    }
    await page.emulateMediaType(null);
    await page.setViewport({ width: 1100, height: 760 });
  });
}
