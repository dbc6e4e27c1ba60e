// What the test tools that send to a real X server share: atoms, a window manager's close
// request, and the round trip that makes sure the server has everything before they disconnect.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

inline xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// WM_DELETE_WINDOW of the WM_PROTOCOLS kind, as a window manager sends when its close box is
// clicked.
inline void SendClose(xcb_connection_t* c, xcb_window_t window, xcb_atom_t protocols,
                      xcb_atom_t deleteWindow) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

// One round trip, then the connection ends; a request still in flight when a connection closes
// may be dropped with it. Gives the tool's exit status: 1 when the connection broke.
inline int RoundTripAndDisconnect(xcb_connection_t* c) {
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const int failed = xcb_connection_has_error(c) != 0 ? 1 : 0;
    xcb_disconnect(c);
    return failed;
}
