"""A stand-in for the desktop's screen-cast portal (org.freedesktop.portal.ScreenCast),
on a test session's bus, over Mutter's own screen cast: what xdg-desktop-portal and
its GNOME backend do, with the consent dialog replaced by a file's answer. The real
backend's dialog needs GNOME Shell, which a headless Mutter does not run.

    fake_portal.py STATE_FILE

STATE_FILE holds JSON: {"answer": "allow" | "refuse"} is read at each dialog; the
portal writes back "dialogs" (how many times it asked) and "tokens_given" (every
restore token it was handed). A restore token is good for one start, as the real
portal's is; a start with a good one asks nothing.
"""

import json
import os
import secrets
import socket
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
MUTTER = "org.gnome.Mutter.ScreenCast"
CURSOR_METADATA = 4
MUTTER_CURSOR_METADATA = 2


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, bus, path):
        super().__init__(bus, path)
        self.options = {}
        self.mutter_session = None

    @dbus.service.method("org.freedesktop.portal.Session")
    def Close(self):
        if self.mutter_session:
            self.connection.get_object(MUTTER, self.mutter_session).Stop(
                dbus_interface=MUTTER + ".Session", ignore_reply=True)
        self.remove_from_connection()


class ScreenCast(dbus.service.Object):
    def __init__(self, bus, state_file):
        super().__init__(bus, PATH)
        self.bus = bus
        self.state_file = state_file
        self.sessions = {}
        self.good_tokens = set()
        self.requests = []

    def state(self):
        with open(self.state_file) as f:
            return json.load(f)

    def save(self, **changes):
        state = self.state()
        state.update(changes)
        with open(self.state_file + ".new", "w") as f:
            json.dump(state, f)
        os.replace(self.state_file + ".new", self.state_file)

    def answer(self, sender, options, response, results):
        """The answer comes as a signal of a request object, as the real portal sends it."""
        name = sender[1:].replace(".", "_")
        request = Request(self.bus, f"{PATH}/request/{name}/{options['handle_token']}")
        self.requests.append(request)
        GLib.idle_add(lambda: request.Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv")) and False)
        return dbus.ObjectPath(request._object_path)

    @dbus.service.method("org.freedesktop.portal.ScreenCast", in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender):
        name = sender[1:].replace(".", "_")
        path = f"{PATH}/session/{name}/{options['session_handle_token']}"
        self.sessions[path] = Session(self.bus, path)
        return self.answer(sender, options, 0, {"session_handle": dbus.String(path)})

    @dbus.service.method("org.freedesktop.portal.ScreenCast", in_signature="oa{sv}", out_signature="o",
                         sender_keyword="sender")
    def SelectSources(self, session, options, sender):
        self.sessions[str(session)].options = dict(options)
        return self.answer(sender, options, 0, {})

    @dbus.service.method("org.freedesktop.portal.ScreenCast", in_signature="osa{sv}", out_signature="o",
                         sender_keyword="sender")
    def Start(self, session, parent_window, options, sender):
        chosen = self.sessions[str(session)].options
        token = str(chosen.get("restore_token", ""))
        if token:
            self.save(tokens_given=self.state().get("tokens_given", []) + [token])
        if token not in self.good_tokens:
            self.save(dialogs=self.state().get("dialogs", 0) + 1)
            if self.state().get("answer") != "allow":
                return self.answer(sender, options, 1, {})
        self.good_tokens.discard(token)
        if int(chosen.get("cursor_mode", 0)) != CURSOR_METADATA:
            return self.answer(sender, options, 2, {})
        name = sender[1:].replace(".", "_")
        request = Request(self.bus, f"{PATH}/request/{name}/{options['handle_token']}")
        self.requests.append(request)

        def started(node):
            results = {"streams": dbus.Array([dbus.Struct((dbus.UInt32(node), dbus.Dictionary(
                {"position": dbus.Struct((dbus.Int32(0), dbus.Int32(0)), signature="ii")}, signature="sv")),
                signature="ua{sv}")], signature="(ua{sv})")}
            if int(chosen.get("persist_mode", 0)) == 2:
                new = secrets.token_hex(8)
                self.good_tokens.add(new)
                results["restore_token"] = dbus.String(new)
            request.Response(dbus.UInt32(0), dbus.Dictionary(results, signature="sv"))

        self.cast(self.sessions[str(session)], started)
        return dbus.ObjectPath(request._object_path)

    def cast(self, session, started):
        """Mutter's cast of the primary monitor, its cursor as metadata; `started` gets its PipeWire node."""
        mutter = self.bus.get_object(MUTTER, "/org/gnome/Mutter/ScreenCast")
        session.mutter_session = mutter.CreateSession({}, dbus_interface=MUTTER)
        cast = self.bus.get_object(MUTTER, session.mutter_session)
        stream = cast.RecordMonitor("", {"cursor-mode": dbus.UInt32(MUTTER_CURSOR_METADATA)},
                                    dbus_interface=MUTTER + ".Session")
        self.bus.add_signal_receiver(lambda node: started(int(node)), "PipeWireStreamAdded", MUTTER + ".Stream",
                                     MUTTER, stream)
        cast.Start(dbus_interface=MUTTER + ".Session", ignore_reply=True)

    @dbus.service.method("org.freedesktop.portal.ScreenCast", in_signature="oa{sv}", out_signature="h")
    def OpenPipeWireRemote(self, session, options):
        remote = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        remote.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], "pipewire-0"))
        fd = dbus.types.UnixFd(remote.fileno())
        remote.close()
        return fd


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = ScreenCast(bus, sys.argv[1])
    name = dbus.service.BusName(PORTAL, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
