# The cobweb diagram of a fixed-point iteration x <- f(x), drawn from a program's own output.
# Given with -e: output_file; path_file, the path's corners (x y per line); values_file, one
# quoted line per iterate, the start value first; curve, f as gnuplot writes it; legend, f as
# the reader writes it; low and high, the range of both axes; heading, the title above the diagram.
set terminal svg size 800,520 font "sans,14" background "white" noenhanced
set output output_file
eval "f(x) = " . curve
set multiplot

# Left: the curve y = f(x), the diagonal y = x, and between them the path of the iterates: up or
# down from the diagonal to the curve, across from the curve back to the diagonal.
set origin 0, 0
set size 0.74, 1
set size ratio -1
set xrange [low:high]
set yrange [low:high]
set xlabel "x"
set ylabel "y"
set title heading
set key bottom right box opaque
set samples 500
plot f(x) title legend lw 2 lc "#1f4e99", \
     x title "y = x" lw 1.5 dt 2 lc "gray40", \
     path_file using 1:2 with lines title "Weg der Iterierten" lw 1.5 lc "#c0392b"

# Right: the values the path is drawn from, as the program printed them.
stats values_file using (1) nooutput
set origin 0.72, 0.06
set size 0.28, 0.88
set size noratio
unset border
unset tics
unset xlabel
unset ylabel
unset key
set title "Ausgabe"
set xrange [0:1]
set yrange [-STATS_records:0]
plot values_file using (0.05):(-0.5 - $0):1 with labels left

unset multiplot
