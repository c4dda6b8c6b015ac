// Every German text of the page that its code writes, in one place; the fixed texts of the page
// itself stand in index.html. A text with a part that varies is a function of that part.

const german_number = count => count.toLocaleString('de-DE');

export const texts = {
  // The console.
  program_aborted: '[Programm abgebrochen]\n',
  program_ended: status =>
    '[Programm beendet mit Status ' + status + '; RETURN oder eine Eingabe startet es neu]\n',
  line_not_shown: left_out => ' … [' + german_number(left_out) + ' Zeichen hier nicht gezeigt] … ',
  held_paste: characters => german_number(characters) +
    ' eingefügte Zeichen warten vor der Eingabezeile: RETURN schickt sie mit ihr ab, Esc verwirft sie.',
  result_lines_so_far: lines => lines + ' Ergebniszeilen bisher',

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
  distance_legend: fixed_point => 'Abstand des Floats xₙ zum Fixpunkt x* = ' + fixed_point,

  // What the run did.
  overflow: (step, printed) => 'Überlauf: ab Schritt ' + step + ' ' + printed,
  not_a_number: (step, printed) => 'Keine Zahl: ab Schritt ' + step + ' ' + printed,
  no_step_yet: 'Noch kein Schritt gerechnet.',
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
  measured_factor: (factor, first, last) =>
    ' Gemessen: der Abstand wird je Schritt mit etwa ' + factor + ' malgenommen (Mittel der Schritte ' +
    first + ' bis ' + last + ').',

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
};
