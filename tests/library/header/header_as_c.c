/* The public header as a C99 application sees it: it compiles as C, and the records have the
 * same layout as in C++ (the C++ test compares these sizes with its own). */
#include <Dizivava.h>

size_t eventRecordSizeInC(void) {
    return sizeof(EventRecord);
}
size_t eventRecordPickedInC(void) {
    return offsetof(EventRecord, picked);
}
size_t fontRecordSizeInC(void) {
    return sizeof(FontEXTInfo);
}
