// Every German text of the page that its code writes, in one place; the fixed texts of the page
// itself stand in index.html. A text with a part that varies is a function of that part.

import { formatLocale } from 'd3-format';

// A count as German writes it, its thousands grouped by points (2.147.483.647). No locale of the
// browser's: its first German number would load the locale's data, some 40 ms in Chromium on the
// way to the first prompt.
const german_number = formatLocale({ decimal: ',', thousands: '.', grouping: [3], currency: ['', ' €'] }).format(',d');

export const texts = {
  // The console.
  program_aborted: '[Programm abgebrochen]\n',
  program_failed: what => '[Programm abgebrochen: ' +
    (/OOM|memory|Speicher/i.test(what) ? 'nicht genug Arbeitsspeicher' : 'ein Fehler im Programm (' + what + ')') +
    '; RETURN oder eine Eingabe startet es neu]\n',
  program_not_started: why => '[Programm konnte nicht gestartet werden (' + why +
    '); RETURN oder eine Eingabe versucht es erneut]\n',
  program_ended: status =>
    '[Programm beendet mit Status ' + status + '; RETURN oder eine Eingabe startet es neu]\n',
  line_not_shown: left_out => ' … [' + german_number(left_out) + ' Zeichen hier nicht gezeigt] … ',
  held_paste: characters => german_number(characters) +
    ' eingefügte Zeichen warten vor der Eingabezeile: RETURN schickt sie mit ihr ab, Esc verwirft sie.',
  result_lines_so_far: lines => lines + ' Ergebniszeilen bisher',
  lines_left_out: lines => '[… ' + german_number(lines) + (lines === 1 ? ' Zeile' : ' Zeilen') +
    ' hier ausgelassen: die Konsole behält den Anfang und die letzten Zeilen …]\n',

  // The drawing's controls.
  play: 'Abspielen',
  pause: 'Anhalten',
  only_first_steps: (listed, total) => 'Gezeichnet und aufgelistet werden nur die ersten ' + listed +
    ' der ' + total + ' Schritte.',

  // The run, as the plots, the print and the exports name it.
  run_description: (title, start, steps) => title + ', Startwert ' + start + ', ' + steps +
    (steps === 1 ? ' Schritt' : ' Schritte'),
  run_started: title => title + ', noch kein Schritt',

  // The cobweb.
  cobweb_title: curve_name => 'Spinnwebdiagramm: ' + curve_name + ', y = x und der Pfad der Iteration',
  cobweb_empty_title: 'Spinnwebdiagramm: noch kein Schritt',
  path_legend: 'Pfad der Iteration (Floats)',
  diagonal_legend: 'y = x',

  // The distance plot.
  distance_title: 'Abstand zum Fixpunkt |xₙ − x*| je Schritt, logarithmisch',
  distance_empty_title: 'Abstand zum Fixpunkt: noch kein Schritt',
  step_axis: 'Schritt n',
  distance_axis: '|xₙ − x*|, logarithmisch',
  no_fixed_point_legend: 'kein Fixpunkt: die Werte kommen auf keinem Float zur Ruhe',
  distance_legend: fixed_point => 'Abstand des Floats xₙ zum Fixpunkt x* = ' + fixed_point,

  // What the run did.
  overflow: (step, printed) => 'Überlauf: ab Schritt ' + step + ' ' + printed,
  not_a_number: (step, printed) => 'Keine Zahl: ab Schritt ' + step + ' ' + printed,
  no_step_yet: 'Noch kein Schritt gerechnet.',
  start_drawn: 'Gezeichnet ist der Startwert; die Schritte folgen.',
  no_difference_drawn: steps => 'In den ' + steps + ' gezeichneten Schritten sind die gedruckten Werte gleich.',
  no_step_at_all: 'Kein Schritt gerechnet, darum kein Pfad.',
  start_not_a_number:
    'Der Startwert ist nan, keine Zahl: jeder Schritt ergibt wieder nan, darum gibt es keinen Pfad.',
  start_infinite: (start, what_follows) =>
    'Der Startwert ist ' + start + ': ' + what_follows + ', darum gibt es keinen Pfad.',
  runs_away: special_words => 'Der Wert läuft davon; ' + special_words + '.',
  stays: (printed, from_step) =>
    'Nähert sich ' + printed + '; ab Schritt ' + from_step + ' bleibt der Wert derselbe Float.',
  two_cycle: (printed, from_step, lower, upper) =>
    'Nähert sich ' + printed + '; ab Schritt ' + from_step + ' wechselt der Wert zwischen zwei Floats (' +
    lower + ' und ' + upper + ').',
  moves_away: (fixed_point, steps, printed) =>
    'Entfernt sich vom Fixpunkt ' + fixed_point + ': nach ' + steps + ' Schritten bei ' + printed + '.',
  approaches: (fixed_point, steps, printed) =>
    'Nähert sich dem Fixpunkt ' + fixed_point + ': nach ' + steps + ' Schritten bei ' + printed + '.',
  comes_to_no_rest: (steps, printed) =>
    'Nach ' + steps + ' Schritten bei ' + printed + '; kein Float, auf dem die Werte zur Ruhe kommen, ' +
    'darum kein Fixpunkt, zu dem ein Abstand gezeichnet würde.',
  measured_factor: (factor, first, last) =>
    ' Gemessen: der Abstand wird je Schritt mit etwa ' + factor + ' malgenommen (Mittel der Schritte ' +
    first + ' bis ' + last + ').',

  // Theory beside the measurement. Where f′(x*) = 0 there is no factor to predict: the distance
  // shrinks faster than by any fixed factor, and the measured mean is a passing value.
  theory: (slope, slope_text) => slope === 0
    ? ' Die Theorie sagt f′(x*) = 0 voraus: die Konvergenz ist schneller als linear, der Faktor je Schritt fällt gegen 0.'
    : ' Die Theorie sagt den Faktor |f′(x*)| = ' + slope_text + ' voraus.',
  // For any step whose slope exceeds 1: its fixed point and its slope as its page entry writes them.
  predicted_overflow: ({ fixed_point_text, slope_text }, { largest, distance, quotient }, step) =>
    ' Vorhergesagt aus dem Startabstand ' + distance + ' zu ' + fixed_point_text + ', der je Schritt ' + slope_text +
    '-mal so groß wird: Überlauf in Schritt ' + step + ' (log(' + largest + ' / ' + distance + ') / log ' + slope_text +
    ' = ' + quotient + ')',
  overflow_happened: step => '; geschehen in Schritt ' + step + '.',
  overflow_not_yet: steps => '; in den ' + steps + ' Schritten dieses Laufs noch nicht geschehen.',
  overflow_to_come: '.',

  // Links.
  link_names_no_program: (link, names) => '[Der Link #' + link + ' nennt kein Programm (' +
    names.map(name => '#' + name).join(', ') + '): ' + 'das erste wird gestartet]\n',
  link_cut: longest => '[Der Link ist länger als ' + longest + ' Zeichen: nur sein Anfang wird getippt]\n',
  link_more_runs: '[Der Link nennt mehr als zwei Läufe: die ersten beiden werden getippt]\n',
  link_two_programs: (first, second) => '[Der Link nennt Läufe von ' + first + ' und ' + second +
    '; verschiedene Programme lassen sich nicht vergleichen: nur der Lauf von ' + second + ' wird getippt]\n',
  link_copied: 'Link kopiert.',
  local_link: fragment => 'Diese Seite ist von der Festplatte geöffnet: der Link gilt nur auf diesem Rechner. ' +
    'In jeder Kopie der Seite, auch auf einem Server, öffnet der Teil ab # dieselben Läufe: ' + fragment,
  link_not_copied: 'Kopieren ging nicht: bitte den Link oben markieren und kopieren.',

  // Two runs side by side.
  keep_run: 'Zum Vergleich behalten',
  end_comparison: 'Vergleich beenden',
  kept_alone: description => 'Zum Vergleich behalten: ' + description +
    '. Der nächste Lauf wird daneben gezeichnet.',
  compared_with: description => 'Zum Vergleich daneben (gestrichelt): ' + description + '.',
  run_name: (short_title, start) => short_title + ', x₀ = ' + start,
  kept_run_name: (short_title, start) => short_title + ', x₀ = ' + start + ' (behalten)',
  first_difference: step => 'Die gedruckten Werte unterscheiden sich zuerst in Schritt ' + step + '.',
  no_difference: steps => 'In den ' + steps + ' gemeinsamen Schritten sind die gedruckten Werte gleich.',
  same_cycle: (period, begin, kept_begin) => (period === 1
    ? ' Beide erreichen denselben Float: dieser Lauf ab Schritt '
    : ' Beide enden im selben Zweierzyklus: dieser Lauf ab Schritt ') + begin +
    ', der behaltene ab Schritt ' + kept_begin + '.',
  difference_mark: ' ≠',

  // The run again in double.
  float_run_name: start => 'float, x₀ = ' + start,
  double_run_name: start => 'double, x₀ = ' + start,
  double_overflow: step => 'double: ab Schritt ' + step + ' unendlich',
  double_not_offered: why => 'In double nicht angeboten: ' + ({
    1: 'cos, sin, exp und log sind hier nur in float korrekt gerundet.',
    2: 'eine Zahl in g(x) hat mehr als 15 Stellen oder eine Zehnerpotenz unter 10⁻²² oder über 10³⁶; ' +
       'nur solche, die eine einzige Rundung liest, liest das Programm in double exakt.',
  }[why] ?? 'g(x) lässt sich nicht lesen.'),
  double_beside: (float_overflow, double_overflow, steps, first_difference, double_last) =>
    'Daneben gestrichelt: derselbe Startwert, jeder Schritt in double statt in float gerundet. ' +
    (first_difference === null ? 'Die sechs gedruckten Stellen sind in allen ' + steps + ' Schritten gleich. '
      : 'Die sechs gedruckten Stellen unterscheiden sich zuerst in Schritt ' + first_difference + '. ') +
    (float_overflow !== null || double_overflow !== null
      ? 'Nicht mehr endlich: in float ' + (float_overflow === null ? 'in keinem der ' + steps + ' Schritte'
        : 'ab Schritt ' + float_overflow) + ', in double ' + (double_overflow === null
        ? 'in keinem der ' + steps + ' Schritte' : 'ab Schritt ' + double_overflow) + '.'
      : 'Nach ' + steps + ' Schritten in double: ' + double_last + '.'),
  kept_mark: '(behalten)',
  column_of: (column, start) => column + ', x₀ = ' + start,

  // The start value among its neighbours.
  read_as: 'gelesen als',
  below: 'darunter',
  above: 'darüber',
  typed: 'getippt',
  typed_read_as: (typed, side) => 'Getippt: ' + typed + (side === 0 ? ', genau ein Float.'
    : ', gelesen als der nächste Float ' + (side > 0 ? 'darunter' : 'darüber') + '.'),
  typed_not_decimal: typed => 'Getippt: ' + typed + '.',
  number_line_title: 'Zahlengerade: der getippte Startwert zwischen den Floats',

  // The values table and its export.
  start_row: '0 (Start)',
  no_printed_value: '–',
  csv_header: 'Schritt,gedruckt,exakter Wert,hexadezimal',
  file_names: {
    transcript: program => program + '-protokoll.txt',
    cobweb: program => program + '-spinnweb.svg',
    distance: program => program + '-abstand.svg',
    values: program => program + '-werte.csv',
  },
  csv_link: 'Link',
  rows_not_printed: (first, last) => 'Nicht gedruckt: die Schritte ' + first + ' bis ' + last +
    ' (alle stehen in der Tabelle der Seite und in „Werte speichern (.csv)“).',
  plot_description: (runs, link) => runs + '. Link: ' + link,
  transcript_link: link => '[Link: ' + link + ']\n',
  columns: {
    step: 'Schritt', printed: 'gedruckt', exact: 'exakter Wert des Floats', hexadecimal: 'hexadezimal',
  },
};
