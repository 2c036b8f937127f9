// The controls of the light dialog (1) and the view dialog (2), which dialogs.cpp makes into
// templates. The counts are constants so that the library's resource table is complete before
// any code runs.
#pragma once

#include <windows.h>

constexpr WORD lightDialogId = 1;
constexpr WORD viewDialogId = 2;

constexpr int lightDialogItemCount = 74;
constexpr int viewDialogItemCount = 45;
extern const HOSTDIALOGITEM lightDialogItems[];
extern const HOSTDIALOGITEM viewDialogItems[];
