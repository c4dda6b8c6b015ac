# The programs, one entry each. Everything that lists the programs follows this list: the build,
# the installation and the packages (with their descriptions and LIESMICH files), the manual
# pages, the pictures, the tests' table of programs and the page's programs. A program's own
# files lie in the folder of its name:
#   CMakeLists.txt   its step (the library STEP) and the executable <name> from main.cpp;
#   <STEP>.h         declares the step, float STEP(float);
#   main.cpp         runs the dialogue with PROGRAM_TITLE (from this entry) and its step;
#   <name>.1.in      its German manual page (@dialogue_sections@ is the part all share);
#   page_entry.js    what the web page knows of its step: the curve, the fixed point, the words
#                    (a program without one is not on the page).
#
# program(<name>
#     TITLE <the first line it prints, ASCII, ending in its equation "x = ...">
#     STEP <the step function's name, which is also its library's>
#     [FUNCTION <g(x) of the sample run, for a program that asks for g(x) before the start value>]
#     SAMPLE <start value> <count> FIGURES <the result lines of that run>
#     PICTURE <start value> <count> <curve in gnuplot's terms> <low> <high>
#     DESCRIPTION <lines of the Debian package's description, at most 76 characters each>
#     LIESMICH <lines of the German LIESMICH files, at most 58 characters each>)
# SAMPLE is the run every test, package check, manual page and LIESMICH shows; a new program's
# FIGURES may stay empty until it is built and prints them (the configuration says how).
# PICTURE is the README's cobweb diagram, whose heading is TITLE with the start value and the
# count and whose legend is the title's equation. No word may hold a ; (CMake would split it
# there); the configuration refuses one.

program(attractor
    TITLE "anziehender Fixpunkt x = cos(x)"
    STEP cosine_step
    SAMPLE 1 5 FIGURES 0.540302 0.857553 0.654290 0.793480 0.701369
    PICTURE 1 12 "cos(x)" 0 1.1
    DESCRIPTION
        "attractor steps x = cos(x), whose iterates close in on 0.739085 (from 1 they"
        "end in a cycle of two floats)."
    LIESMICH
        "iteriert x = cos(x). Die Werte naehern sich dem Fixpunkt"
        "0.739085. Ein Float dort, 0.7390851378, bleibt beim"
        "Schritt unveraendert, seine beiden Nachbarn tauscht er:"
        "vom Startwert 1 aus pendeln die Werte zuletzt zwischen"
        "diesen beiden.")

program(repeller
    TITLE "abstossender Fixpunkt x = 11 x - 2"
    STEP linear_step
    SAMPLE 0.2 10 FIGURES 0.200000 0.200000 0.200004 0.200044 0.200480 0.205280 0.258076
                          0.838839 7.227233 77.499565
    PICTURE 0.2 9 "11*x - 2" 0 1
    DESCRIPTION
        "repeller steps x = 11 x - 2 and shows how a rounding error of one float near"
        "0.2 grows elevenfold per step until the values overflow."
    LIESMICH
        "iteriert x = 11 x - 2. Die Werte entfernen sich vom"
        "Fixpunkt 0.2, auch vom Startwert 0.2 aus, bis inf.")

program(iteration
    TITLE "eigene Iteration x = g(x)"
    STEP iteration_step
    FUNCTION "x/2 + 1/x"
    SAMPLE 1 5 FIGURES 1.500000 1.416667 1.414216 1.414214 1.414214
    PICTURE 1 5 "x/2 + 1/x" 0.5 2
    DESCRIPTION
        "iteration steps x = g(x) for a g(x) typed in (numbers, x, + - * /, ^2, ^3,"
        "sqrt, abs, cos, sin, exp, log), in single precision as C computes it, with"
        "correctly rounded functions."
    LIESMICH
        "iteriert x = g(x) fuer eine eingegebene Funktion g(x),"
        "etwa x/2 + 1/x (Newton fuer die Wurzel aus 2) oder"
        "(x + 2)/11 (der Fixpunkt 0.2 zieht hier an).")
