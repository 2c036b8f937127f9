// message_map.h — the table that routes a frame window's messages to its member functions.
//
// A frame class lists the messages it handles, each with the member function that handles it;
// the entry unpacks the message's parameters into the arguments the function takes:
//
//   const MessageMap &CMyFrame::messageMap() const {
//       static const MessageMap map = {
//           mapPaint<&CMyFrame::onPaint>(),                        // void onPaint()
//           mapKeyDown<&CMyFrame::onKeyDown>(),                    // void (key, repeats, keyFlags)
//           mapMouse<WM_LBUTTONDOWN, &CMyFrame::onLButtonDown>(), // void (keys, POINT)
//           mapCommand<57664, &CMyFrame::onAbout>(),               // void onAbout()
//           mapCommandRange<20000, 20500, &CMyFrame::onScene>(),   // void onScene(UINT id)
//       };
//       return map;
//   }
//
// The first entry that matches a message takes it; a message without an entry goes to the
// default window procedure. A WM_COMMAND entry matches by the command id (the low word of
// wParam), from the menu, an accelerator or a control alike.
#pragma once

#include <windows.h>

#include <vector>

class CFrameWnd;

// One entry: the message, the command ids it covers (WM_COMMAND only, inclusive; 0 and 0 for
// other messages) and the function that unpacks the parameters and calls the member function.
struct MessageMapEntry {
    UINT message;
    UINT firstId, lastId;
    LRESULT (*dispatch)(CFrameWnd &window, WPARAM wParam, LPARAM lParam);
};

// A frame class's entries, in the order they are tried.
using MessageMap = std::vector<MessageMapEntry>;

namespace message_map_detail {

// The class a member function belongs to: the frame class the entry casts the window to.
template <class Member> struct MemberClass;
template <class Function, class Class> struct MemberClass<Function Class::*> { using type = Class; };

template <auto Handler> auto &frameOf(CFrameWnd &window) {
    return static_cast<typename MemberClass<decltype(Handler)>::type &>(window);
}

} // namespace message_map_detail

// WM_CREATE: int (CREATESTRUCTA *create); 0 lets the creation go on, -1 stops it.
template <auto Handler> MessageMapEntry mapCreate() {
    return {WM_CREATE, 0, 0, [](CFrameWnd &window, WPARAM, LPARAM lParam) -> LRESULT {
                return (message_map_detail::frameOf<Handler>(window).*
                        Handler)(reinterpret_cast<CREATESTRUCTA *>(lParam));
            }};
}

// WM_PAINT: void (); the function paints itself (the frame validates nothing beforehand).
template <auto Handler> MessageMapEntry mapPaint() {
    return {WM_PAINT, 0, 0, [](CFrameWnd &window, WPARAM, LPARAM) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)();
                return 0;
            }};
}

// WM_ERASEBKGND: BOOL (HDC dc); its result is the message's result (non-zero: erased).
template <auto Handler> MessageMapEntry mapEraseBackground() {
    return {WM_ERASEBKGND, 0, 0, [](CFrameWnd &window, WPARAM wParam, LPARAM) -> LRESULT {
                return (message_map_detail::frameOf<Handler>(window).*Handler)(reinterpret_cast<HDC>(wParam));
            }};
}

// WM_SIZE: void (UINT sizeType, int width, int height), the new client size in pixels.
template <auto Handler> MessageMapEntry mapSize() {
    return {WM_SIZE, 0, 0, [](CFrameWnd &window, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)(UINT(wParam), LOWORD(lParam),
                                                                        HIWORD(lParam));
                return 0;
            }};
}

// WM_MOVE: void (int x, int y), the client area's new origin on the screen.
template <auto Handler> MessageMapEntry mapMove() {
    return {WM_MOVE, 0, 0, [](CFrameWnd &window, WPARAM, LPARAM lParam) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)(GET_X_LPARAM(lParam),
                                                                        GET_Y_LPARAM(lParam));
                return 0;
            }};
}

// WM_DESTROY: void ().
template <auto Handler> MessageMapEntry mapDestroy() {
    return {WM_DESTROY, 0, 0, [](CFrameWnd &window, WPARAM, LPARAM) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)();
                return 0;
            }};
}

namespace message_map_detail {

// A key message: void (UINT virtualKey, UINT repeatCount, UINT keyFlags). The key-flag word is
// the high word of lParam (scan code, extended key, context, previous state, transition); the
// repeat count its low word.
template <UINT Message, auto Handler> MessageMapEntry mapKey() {
    return {Message, 0, 0, [](CFrameWnd &window, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (frameOf<Handler>(window).*Handler)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
                return 0;
            }};
}

} // namespace message_map_detail

// WM_KEYDOWN: void (UINT virtualKey, UINT repeatCount, UINT keyFlags).
template <auto Handler> MessageMapEntry mapKeyDown() {
    return message_map_detail::mapKey<WM_KEYDOWN, Handler>();
}

// WM_KEYUP: void (UINT virtualKey, UINT repeatCount, UINT keyFlags).
template <auto Handler> MessageMapEntry mapKeyUp() {
    return message_map_detail::mapKey<WM_KEYUP, Handler>();
}

// A mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN …): void (UINT keys, POINT point). `keys` holds
// the MK_* flags; the point is in client pixels, both coordinates signed (a captured mouse left
// of or above the window has negative ones).
template <UINT Message, auto Handler> MessageMapEntry mapMouse() {
    return {Message, 0, 0, [](CFrameWnd &window, WPARAM wParam, LPARAM lParam) -> LRESULT {
                const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                (message_map_detail::frameOf<Handler>(window).*Handler)(UINT(wParam), point);
                return 0;
            }};
}

// WM_COMMAND with the command id `Id`: void ().
template <UINT Id, auto Handler> MessageMapEntry mapCommand() {
    return {WM_COMMAND, Id, Id, [](CFrameWnd &window, WPARAM, LPARAM) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)();
                return 0;
            }};
}

// WM_COMMAND with a command id from `FirstId` to `LastId`: void (UINT id).
template <UINT FirstId, UINT LastId, auto Handler> MessageMapEntry mapCommandRange() {
    static_assert(FirstId <= LastId, "a command range runs upwards");
    return {WM_COMMAND, FirstId, LastId, [](CFrameWnd &window, WPARAM wParam, LPARAM) -> LRESULT {
                (message_map_detail::frameOf<Handler>(window).*Handler)(LOWORD(wParam));
                return 0;
            }};
}

// The command id of a program's "About" item, shared by its menu and its accelerators.
constexpr UINT aboutCommand = 57664;
