// Scene menu 1: the popup the right mouse button opens. Its "Viewpoints" popup starts with the
// separator; the scene inserts one item per viewpoint above it (ids from 20200).
#include "resources.h"

namespace {

// Each item is flags, command id, text and submenu; every list ends with an all-zero item.
const HOSTMENUITEM viewpointItems[] = {
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_STRING, 20001, "Add Viewpoint", nullptr},
    {MF_STRING, 20002, "Delete Viewpoint", nullptr},
    {0, 0, nullptr, nullptr},
};
// Each choice group starts with one item checked: Smooth, Filled, Rotate and Perspective.
const HOSTMENUITEM shadeItems[] = {
    {MF_STRING | MF_CHECKED, 20018, "Smooth", nullptr},
    {MF_STRING, 20004, "Flat", nullptr},
    {MF_STRING, 20011, "None", nullptr},
    {0, 0, nullptr, nullptr},
};
const HOSTMENUITEM drawingItems[] = {
    {MF_STRING | MF_CHECKED, 20003, "Filled", nullptr},
    {MF_STRING, 20010, "Lines", nullptr},
    {MF_STRING, 20015, "Points", nullptr},
    {0, 0, nullptr, nullptr},
};
const HOSTMENUITEM actionItems[] = {
    {MF_STRING | MF_CHECKED, 20016, "Rotate", nullptr},
    {MF_STRING, 20005, "Fly", nullptr},
    {MF_STRING, 20021, "Walk", nullptr},
    {0, 0, nullptr, nullptr},
};
const HOSTMENUITEM projectionItems[] = {
    {MF_STRING | MF_CHECKED, 20014, "Perspective", nullptr},
    {MF_STRING, 20013, "Orthogonal", nullptr},
    {0, 0, nullptr, nullptr},
};
const HOSTMENUITEM dialogItems[] = {
    {MF_STRING, 20020, "View Setting", nullptr},
    {MF_STRING, 20009, "Light Setting", nullptr},
    {0, 0, nullptr, nullptr},
};
// saveItems and helpItems are shared by both popups, so a change to either shows under "3D" and
// "2D".
const HOSTMENUITEM saveItems[] = {
    {MF_STRING, 20017, "Bitmap File *.bmp", nullptr},
    {0, 0, nullptr, nullptr},
};
// The same five help items under "3D" and "2D".
const HOSTMENUITEM helpItems[] = {
    {MF_STRING, 20006, "Help for 3D Control", nullptr},
    {MF_STRING, 20007, "Help for Keyboard / Mouse", nullptr},
    {MF_STRING, 20022, "Welcome to Dizivava", nullptr},
    {MF_STRING, 20008, "Dizivava Homepage (WWW)", nullptr},
    {MF_STRING, 20000, "About Dizivava", nullptr},
    {0, 0, nullptr, nullptr},
};
// Separators split the 3D popup into viewpoints and motion, the mode and dialog choices, saving,
// and help.
const HOSTMENUITEM items3D[] = {
    {MF_POPUP, 0, "Viewpoints", viewpointItems},
    {MF_STRING, 20019, "Stop Motion", nullptr},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_POPUP, 0, "Shade Mode", shadeItems},
    {MF_POPUP, 0, "Drawing Mode", drawingItems},
    {MF_POPUP, 0, "Action Mode", actionItems},
    {MF_POPUP, 0, "Projection Mode", projectionItems},
    {MF_POPUP, 0, "Setting Dialogs", dialogItems},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_POPUP, 0, "Save As ", saveItems},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_POPUP, 0, "Help", helpItems},
    {0, 0, nullptr, nullptr},
};
// The 2D popup offers only saving and help.
const HOSTMENUITEM items2D[] = {
    {MF_POPUP, 0, "Save As ", saveItems},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_POPUP, 0, "Help", helpItems},
    {0, 0, nullptr, nullptr},
};
const HOSTMENUITEM sceneMenu[] = {
    {MF_POPUP, 0, "3D", items3D},
    {MF_POPUP, 0, "2D", items2D},
    {0, 0, nullptr, nullptr},
};

} // namespace

// One menu with id 1. The count below is written by hand and must match this array.
const HOSTMENURESOURCE sceneMenuResources[] = {{1, sceneMenu}};
const int sceneMenuResourceCount = 1;
