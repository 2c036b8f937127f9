/*
 * The single EventRecord, value-initialised with {}.
 */
#include "event_record.h"

EventRecord eventRecord = {};
