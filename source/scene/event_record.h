// The process-wide snapshot that swWaitForEvent hands out: every render writes the camera into
// it (and a pick frame the hit), the input handlers the event itself. Fields keep their last
// values until written again.
#pragma once

#include <Dizivava.h>

extern EventRecord eventRecord;
