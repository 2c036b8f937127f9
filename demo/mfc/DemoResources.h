// DemoResources.h — the numbers of the demo's resources and its commands.
#pragma once

#include <windows.h>

enum DemoResource : WORD {
    frameResources = 128, // the frame's icon, menu and accelerator table
    aboutDialog = 130,    // "About MFC Example"
    titleString = 128,    // " Dizivava: MFC Example"
    sceneNameString = 129 // "MfcDemo Windows!", the scene's name
};

// The scene menu's commands, which the frame forwards to the library.
constexpr UINT firstSceneCommand = 20000, lastSceneCommand = 20500;

// The demo's resource tables, registered with the program's module.
extern const HOSTRESOURCES demoResources;
