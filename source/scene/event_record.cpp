/*
 * Zero-initialises the shared record, so fields read zero before their first write.
 */
#include "scene/event_record.h"

EventRecord eventRecord = {};
