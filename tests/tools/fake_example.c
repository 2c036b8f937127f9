/* fake_example.c — stands in for an example program when the setup's demo step is tested: it
 * writes "start <argument count> <argv[0]>" to the file named by DZ_EXAMPLES_LOG, stays a moment,
 * and writes "end <argv[0]>". A setup that did not wait for each program would let the next one
 * start within that moment, which the log shows.
 */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void logLine(const char *what, int count, const char *program) {
    const char *path = getenv("DZ_EXAMPLES_LOG");
    FILE *file = path ? fopen(path, "a") : NULL;
    if (!file)
        return;
    if (count >= 0)
        fprintf(file, "%s %d %s\n", what, count, program);
    else
        fprintf(file, "%s %s\n", what, program);
    fclose(file);
}

int main(int argc, char **argv) {
    const struct timespec moment = {0, 100 * 1000 * 1000};
    logLine("start", argc, argv[0]);
    nanosleep(&moment, NULL);
    logLine("end", -1, argv[0]);
    return 3; /* the setup does not look at the exit code */
}
