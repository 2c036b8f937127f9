/* windows.h — the host's umbrella header.
 *
 * Sources written for the original system include <windows.h>; with the host's include
 * folder on the path they get the host's interface, area by area. Only what the system's
 * parts call is here: this is a host for Dizivava, not a general emulator.
 */
#ifndef DZHOST_WINDOWS_H
#define DZHOST_WINDOWS_H

#include "host_types.h"
#include "host_resources.h"
#include "host_kernel.h"
#include "host_user.h"
#include "host_controls.h"
#include "host_dialogs.h"
#include "host_gdi.h"
#include "host_wgl.h"
#include "host_registry.h"
#include "host_commdlg.h"
#include "host_shell.h"

#endif /* DZHOST_WINDOWS_H */
