// The plain loop the programs are measured against: the same dialogue with scanf, one printf per
// result line and stdio's own buffering. Built only for the benchmarks.
#include <cstdio>

#include "cosine_step.h"

int main()
{
    std::puts("anziehender Fixpunkt x = cos(x)");
    std::puts("den Startwert eingeben;Eingabe mit RETURN-Taste abschliessen ");
    float value = 0.0F;
    if (std::scanf("%f", &value) != 1) {  // NOLINT(cert-err34-c)
        return 1;
    }
    std::puts("die ANzahl von Iterationen eingeben;Eingabe mit RETURN-Taste abschliessen ");
    int count = 0;
    if (std::scanf("%i", &count) != 1) {  // NOLINT(cert-err34-c)
        return 1;
    }
    for (int step = 0; step < count; ++step) {
        value = cosine_step(value);
        std::printf("%f \n", static_cast<double>(value));
    }
    return 0;
}
