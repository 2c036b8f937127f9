// The X cursors behind the host's cursors: a font cursor for each system cursor, a pixmap
// cursor for each module cursor, made on first use and kept, as the host keeps its cursors.
// Calls are made under the connection's lock.
#pragma once

#include "display/x11/x11_connection.h"
#include "host_types.h"

#include <map>

namespace dzhost {

struct CursorObject;

class X11Cursors {
public:
    explicit X11Cursors(XConnection &connection) : connection_(connection) {}

    // The X cursor for `cursor`; for null an invisible one (the OS hides the pointer then).
    Cursor cursorFor(const CursorObject *cursor);

private:
    Cursor systemCursor(WORD systemId);
    Cursor moduleCursor(const CursorObject &cursor);
    Cursor blankCursor();

    XConnection &connection_;
    std::map<const CursorObject *, Cursor> made_; // the host's cursor objects live as long as the process
    Cursor blank_ = 0;
};

} // namespace dzhost
