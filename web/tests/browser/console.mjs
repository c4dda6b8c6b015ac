// The console and what the page keeps: runs below each other, a RETURN typed while a run ends,
// export of the transcript, the plots and the values, a pasted line of a megabyte, the largest
// count, and axe-core's accessibility rules.

import { copy_to_clipboard, paste_from_clipboard } from '../clipboard.mjs';
import { axe_violations } from './session.mjs';

export async function console_and_export(session) {
  const { page, check, section } = session;

  await section('a heading and an introduction', async () => {
    await session.open('attractor');
    check((await session.text_of('h1')).length > 10, 'the heading');
    const introduction = await session.text_of('header');
    for (const wanted of ['0.2', '0.19999999', '0,5', 'cos(x)', '11 x − 2']) {
      check(introduction.includes(wanted), 'the introduction mentions ' + wanted);
    }
  });

  await section('nothing lost: the next run below the finished one, a typed line as its first input, a button clears', async () => {
    await session.open('attractor');
    await session.type_lines(['1', '5', '']);
    await session.wait_for_end();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').textContent.split('anziehender Fixpunkt').length === 3,
                               { polling: 50, timeout: 10000 });
    let text = await session.console_text();
    check(text.includes('0.540302 \n0.857553 \n') && text.indexOf('0.540302') < text.lastIndexOf('anziehender'),
          'the finished run stays above the next one: ' + JSON.stringify(text.slice(0, 400)));
    await session.type_lines(['0', '2', '']);
    await session.wait_for_end(2);
    await page.type('#typed', '1 3');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('line-count').textContent === '3', { polling: 50, timeout: 10000 });
    text = await session.console_text();
    check(text.endsWith('1 3\nanziehender Fixpunkt x = cos(x)\nden Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n' +
                        'die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen \n' +
                        '0.540302 \n0.857553 \n0.654290 \nZum Beenden RETURN-Taste druecken . . .'),
          'a line typed after the end is the next run\'s input: ' + JSON.stringify(text.slice(-300)));
    await page.click('#clear');
    check(await session.console_text() === '', 'the button clears the console');
  });

  await section('two quick RETURNs at the pause: the second starts the next run', async () => {
    await session.open('attractor');
    await session.type_lines(['1', '2']);
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken'),
                               { polling: 50, timeout: 10000 });
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').textContent.split('anziehender Fixpunkt').length === 3,
                               { polling: 50, timeout: 10000 });
    const text = await session.console_text();
    check(text.endsWith('[Programm beendet mit Status 0; RETURN oder eine Eingabe startet es neu]\n' +
                        'anziehender Fixpunkt x = cos(x)\nden Startwert eingeben;Eingabe mit RETURN-Taste abschliessen \n'),
          'the next run waits for its start value: ' + JSON.stringify(text.slice(-250)));
  });

  await section('a program that cannot start, or that aborts, says so in German; RETURN starts it anew', async () => {
    await session.open('attractor');
    await session.type_lines(['1', '3']);
    const ended = () => page.waitForFunction(() => document.body.dataset.program === 'ended', { polling: 'mutation', timeout: 10000 });
    // The browser refuses the next module, as it does when it cannot reserve a new memory.
    await page.evaluate(() => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = () => {
        WebAssembly.instantiate = instantiate;
        return Promise.reject(new RangeError('WebAssembly.Memory(): could not allocate memory'));
      };
    });
    await session.type_lines(['']);  // RETURN at the pause ends the run,
    await ended();
    await page.keyboard.press('Enter');  // and another starts the next one
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('konnte nicht gestartet'),
                               { polling: 'mutation', timeout: 10000 });
    await ended();
    check((await session.console_text()).includes('[Programm konnte nicht gestartet werden (RangeError: ' +
          'WebAssembly.Memory(): could not allocate memory); RETURN oder eine Eingabe versucht es erneut]'),
          'the refused start is said: ' + JSON.stringify((await session.console_text()).slice(-300)));
    // A module that aborts when asked for a float's exact text, as when its memory runs out.
    await page.evaluate(() => {
      const make = window.make_program;
      window.make_program = options => make(options).then(module => {
        window.make_program = make;
        module._page_exact_decimal = () => {
          options.onAbort('OOM');
          throw new WebAssembly.RuntimeError('Aborted(OOM)');
        };
        return module;
      });
    });
    await page.keyboard.press('Enter');  // RETURN tries again
    await session.type_lines(['1 3']);
    await ended();
    // The exact texts are asked for when the table is drawn, a frame or more after the run ends.
    const abort_note = '[Programm abgebrochen: nicht genug Arbeitsspeicher; RETURN oder eine Eingabe startet es neu]';
    const noted = await page.waitForFunction(note => document.getElementById('console').textContent.includes(note),
                                             { polling: 'mutation', timeout: 10000 }, abort_note)
      .then(() => true, () => false);
    check(noted, 'the abort is said: ' + JSON.stringify((await session.console_text()).slice(-300)));
    await page.keyboard.press('Enter');  // and a RETURN starts it anew
    await session.type_lines(['1', '3']);
    await page.waitForFunction(() => document.getElementById('console').textContent.endsWith('druecken . . .'),
                               { polling: 'mutation', timeout: 10000 });
    check((await session.text_of('#read-exact')).startsWith('1'), 'the new run has its exact texts again');
  });

  await section('export from the page itself: transcript, both plots as files of their own, the values', async () => {
    await session.run('attractor', ['1', '40', '']);
    const transcript = await session.downloaded('#save-transcript');
    const link = await page.evaluate(() => location.href);
    check(link.endsWith('#attractor/1/40'), 'the address names the run: ' + link);
    check(transcript.text === await session.console_text() + '[Link: ' + link + ']\n',
          'the transcript is the console\'s text and the run\'s link: ' + JSON.stringify(transcript.text.slice(-200)));
    const cobweb = await session.downloaded('#save-cobweb');
    check(cobweb.type === 'image/svg+xml' && cobweb.text.startsWith('<?xml') && cobweb.text.includes('y = cos(x)') &&
          cobweb.text.includes('xmlns="http://www.w3.org/2000/svg"'), 'the cobweb as SVG: ' + cobweb.text.slice(0, 120));
    for (const [name, file] of [['cobweb', cobweb], ['distance', await session.downloaded('#save-distance')]]) {
      const root = file.text.slice(file.text.indexOf('<svg'), file.text.indexOf('>', file.text.indexOf('<svg')));
      check(/font-family="[^"]*sans-serif"/.test(root) && /width="520"/.test(root),
            name + ': its type and size named: ' + root);
      check(!/tabindex|aria-describedby/.test(file.text), name + ': no attribute of the page: ' + root);
      check(file.text.includes('<desc>anziehender Fixpunkt x = cos(x), Startwert 1, 40 Schritte. Link: ' + link + '</desc>'),
            name + ': the run it shows: ' + file.text.slice(0, 600));
    }
    const values = await session.downloaded('#save-values');
    const lines = values.text.split('\r\n');
    check(lines[0] === 'Schritt,gedruckt,exakter Wert,hexadezimal' && lines[41] === '40,0.739085,0.73908519744873046875,0x1.7a696p-1' &&
          lines[42] === 'Link,"' + link + '"', 'the values as CSV, and the link: ' + JSON.stringify(lines.slice(0, 2).concat(lines.slice(40, 43))));
  });

  await section('a pasted line of a megabyte: held beside the input line, the second prompt, the line shortened in view and whole in the transcript', async () => {
    await session.open('attractor');
    await session.page_ready();
    await page.type('#typed', '0.');
    await copy_to_clipboard(page, '11111\n11111', 100000);  // its line breaks are left out
    await paste_from_clipboard(page);
    check(await page.$eval('#held-paste', note => !note.hidden && note.textContent.startsWith('1.000.002 eingefügte Zeichen')),
          'the paste waits beside the input line: ' + await session.text_of('#held-paste'));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').lastChild.textContent.includes('ANzahl'),
                               { polling: 100, timeout: 60000 });
    const shown = await session.console_text();
    check(shown.includes(' Zeichen hier nicht gezeigt] … ') && shown.length < 20000, 'the long line is shortened in view');
    const transcript = await session.downloaded('#save-transcript');
    check(transcript.text.includes('0.' + '1'.repeat(1000000) + '\n'), 'the transcript keeps the whole line');
    await session.type_lines(['2', '']);
    await session.wait_for_end();
    check((await session.console_text()).includes('\n2\n0.993833 \n0.545481 \n'), 'the pasted start value was read: ' +
          JSON.stringify((await session.console_text()).slice(-300)));
  });

  await section('the largest count: its line count, at most 10,000 lines kept, the live region told a summary, the drawn steps said', async () => {
    await session.open('attractor');
    await session.page_ready();
    await page.evaluate(() => {
      window.announced = 0;
      new MutationObserver(records => {
        for (const record of records) {
          window.announced += [...record.addedNodes].reduce((sum, node) => sum + node.textContent.length, 0);
        }
      }).observe(document.getElementById('announce'), { childList: true, subtree: true, characterData: true });
    });
    await page.type('#typed', '1');
    await page.keyboard.press('Enter');
    await page.type('#typed', '2147483647');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('console').textContent.includes('druecken'),
                               { polling: 50, timeout: 60000 });
    await page.waitForFunction(() => document.getElementById('line-count').textContent === '2147483647',
                               { polling: 50, timeout: 10000 });
    const screen = await session.console_text();
    const kept = screen.split('\n').length;
    check(kept <= 10000 + 2, 'the console keeps at most 10,000 lines, not ' + kept);
    // The beginning stays (the title, the prompts, the first steps), and a line says how many
    // lines stand between it and the last ones: with those held, every line of the run.
    const left_out = screen.match(/\[… ([0-9.]+) Zeilen hier ausgelassen: die Konsole behält den Anfang und die letzten Zeilen …\]\n/);
    const before_results = screen.slice(0, screen.search(/^0\.540302 $/m)).split('\n').length - 1;
    const held = screen.split('\n').length - 1 - 1;  // line breaks, less the note's own
    const written = before_results + 2147483647;
    check(screen.startsWith('anziehender Fixpunkt x = cos(x)\n') && left_out !== null &&
          Number(left_out[1].replace(/\./g, '')) + held === written,
          'the beginning kept and the lines left out counted: ' + JSON.stringify({ start: screen.slice(0, 200),
            note: left_out?.[0], held, written }));
    await page.waitForFunction(() => document.getElementById('drawn-count').textContent === '1000', { polling: 100, timeout: 60000 });
    check(await session.text_of('#listed-note') ===
          'Gezeichnet und aufgelistet werden nur die ersten 1000 der 2147483647 Schritte.',
          'only the first steps drawn, said: ' + await session.text_of('#listed-note'));
    await page.waitForFunction(() => document.getElementById('announce').textContent.includes('2147483647'),
                               { polling: 'mutation', timeout: 10000 }).catch(() => {});  // the last summary
    const announced = await page.evaluate(() => window.announced);
    check(announced > 0 && announced < 5000, 'the live region was handed ' + announced + ' characters');
    check((await session.text_of('#announce')).includes('2147483647'), 'the summary gives the line count: ' + await session.text_of('#announce'));
  });

  await section('accessible: axe-core finds nothing at load, after a run and after bad input', async () => {
    await session.open('attractor');
    await session.page_ready();
    let violations = await axe_violations(page);
    check(violations.length === 0, 'at load: ' + violations.join('; '));
    await session.run('attractor', ['1', '40', '']);
    await page.click('#console .result[data-step="3"]');
    await session.after_frames();
    violations = await axe_violations(page);
    check(violations.length === 0, 'after a run: ' + violations.join('; '));
    await session.screen_of('repeller', ['abc', '']);
    violations = await axe_violations(page);
    check(violations.length === 0, 'after bad input: ' + violations.join('; '));
    const described = await page.$eval('#cobweb', svg => document.getElementById(svg.getAttribute('aria-describedby')).textContent);
    check(described.includes('Kein Schritt'), 'the plot\'s description after bad input: ' + described);
  });
}
