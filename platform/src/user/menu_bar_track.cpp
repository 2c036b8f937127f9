// Using a menu bar: a click on an item opens its popup; Alt or F10 selects the bar for the keyboard
// (Left and Right move, Enter, Down or an underlined letter open, Escape, Alt or F10 leave); Alt
// with an underlined letter opens that item at once. The popups are asked for as TrackPopupMenu
// asks (the responder, else the display), below their bar item; while the bar is selected for the
// keyboard a modal loop takes the thread's input, as the OS's menu loop does.
#include "user/menu_bar.h"

#include "user/menu.h"
#include "user/modal_loop.h"
#include "user/responder.h"

#include <cctype>

namespace dzhost {
namespace {

// Whether Alt went down and up with no other key between: its release selects the bar.
thread_local bool altAlone = false;

bool isButtonPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

class MenuBarTracker {
public:
    explicit MenuBarTracker(HWND window) : window_(window), items_(layoutMenuBar(window)) {}
    ~MenuBarTracker() { selectMenuBarItem(window_, -1); }
    MenuBarTracker(const MenuBarTracker &) = delete;
    MenuBarTracker &operator=(const MenuBarTracker &) = delete;

    bool empty() const { return items_.empty(); }
    // Opens the item's popup (or sends the command of an item without one) and waits for the choice.
    void open(int index);
    // Selects the item for the keyboard and runs the loop until the bar is left.
    void runKeyboard(int index);
    int itemOfMnemonic(WPARAM character) const;

private:
    void onKey(WPARAM key);
    void onCharacter(WPARAM character);

    HWND window_;
    std::vector<MenuBarItem> items_;
    int selected_ = -1;
    bool done_ = false;
};

void MenuBarTracker::open(int index) {
    done_ = true;
    if (index < 0 || index >= static_cast<int>(items_.size()) ||
        !items_[static_cast<size_t>(index)].isEnabled())
        return;
    const MenuBarItem &item = items_[static_cast<size_t>(index)];
    selected_ = index;
    selectMenuBarItem(window_, index);
    UINT command = item.id;
    if (item.submenu) {
        SendMessageA(window_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenu),
                     MAKELPARAM(index, FALSE));
        POINT below{item.rect.left, item.rect.bottom + 1};
        RECT whole{};
        GetWindowRect(window_, &whole);
        command = askPopupMenu(item.submenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON,
                               whole.left + below.x, whole.top + below.y, window_);
        MenuLock lock = lockMenus();
        std::shared_ptr<Menu> shown = findHandle<Menu>(item.submenu);
        if (!shown || !offersCommand(*shown, command))
            command = 0;
    }
    if (command)
        PostMessageA(window_, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void MenuBarTracker::runKeyboard(int index) {
    selected_ = index;
    selectMenuBarItem(window_, index);
    MSG message;
    while (!done_ && IsWindow(window_) && nextModalMessage(message)) {
        switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            TranslateMessage(&message); // for the underlined letters
            onKey(message.wParam);
            break;
        case WM_CHAR:
        case WM_SYSCHAR:
            onCharacter(message.wParam);
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            break;
        case WM_NCLBUTTONDOWN:
            if (message.hwnd == window_ && message.wParam == HTMENU) {
                POINT at{static_cast<short>(LOWORD(message.lParam)),
                         static_cast<short>(HIWORD(message.lParam))};
                open(menuBarItemAt(window_, at));
            }
            done_ = true;
            break;
        default:
            // A click anywhere else leaves the bar and is taken by it, as the OS's menu loop does.
            if (isButtonPress(message.message))
                done_ = true;
            else
                DispatchMessageA(&message);
            break;
        }
    }
}

void MenuBarTracker::onKey(WPARAM key) {
    int count = static_cast<int>(items_.size());
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        selected_ = (selected_ + (key == VK_RIGHT ? 1 : count - 1)) % count;
        selectMenuBarItem(window_, selected_);
        break;
    case VK_RETURN:
    case VK_DOWN:
    case VK_UP:
        if (items_[static_cast<size_t>(selected_)].isEnabled())
            open(selected_);
        break;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
        done_ = true;
        break;
    default:
        break;
    }
}

void MenuBarTracker::onCharacter(WPARAM character) {
    int index = itemOfMnemonic(character);
    if (index >= 0)
        open(index);
}

int MenuBarTracker::itemOfMnemonic(WPARAM character) const {
    if (character < 0x20 || character > 0xFF)
        return -1;
    char wanted = static_cast<char>(std::tolower(static_cast<int>(character)));
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].mnemonic() == wanted)
            return static_cast<int>(i);
    return -1;
}

// The top-level window whose bar a message to `window` is about.
HWND topLevelOf(HWND window) {
    for (HWND parent = GetParent(window); parent && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
         parent = GetParent(window))
        window = parent;
    return window;
}

} // namespace

LRESULT menuBarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool altReleased = message == WM_SYSKEYUP && wParam == VK_MENU && altAlone;
    if (message == WM_SYSKEYDOWN || message == WM_NCLBUTTONDOWN)
        altAlone = message == WM_SYSKEYDOWN && wParam == VK_MENU;
    bool keyboard = (message == WM_SYSKEYDOWN && wParam == VK_F10) || altReleased;
    bool click = message == WM_NCLBUTTONDOWN && wParam == HTMENU;
    if (!keyboard && !click && message != WM_SYSCHAR)
        return 0;
    altAlone = false;
    HWND top = topLevelOf(window);
    HMENU menu = GetMenu(top);
    if (!menu)
        return 0;
    MenuBarTracker tracker(top);
    int mnemonicItem = message == WM_SYSCHAR ? tracker.itemOfMnemonic(wParam) : -1;
    if (tracker.empty() || (message == WM_SYSCHAR && mnemonicItem < 0))
        return 0;
    SendMessageA(top, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    if (keyboard)
        tracker.runKeyboard(0);
    else if (click)
        tracker.open(menuBarItemAt(
            top, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}));
    else
        tracker.open(mnemonicItem);
    return 0;
}

} // namespace dzhost
