"""Films played by the media layer under a real X server, full screen in our own window with no
window manager to help, and closed at the end, on Esc or on a click."""

import unittest

import bureau
import films


class FilmsX11(unittest.TestCase):

    def test_films(self):
        bureau.exiger({"Xvfb": bureau.XVFB, "xdpyinfo": bureau.XDPYINFO,
                       "dbus-daemon": bureau.DBUS_DAEMON, "setpriv": bureau.SETPRIV})
        bus = bureau.BusSession().demarrer()
        self.addCleanup(bus.arreter)
        serveur = bureau.ServeurX(bus).demarrer()
        self.addCleanup(serveur.arreter)
        env = serveur.environnement()
        env.pop("WAYLAND_DISPLAY", None)
        env["QT_QPA_PLATFORM"] = "xcb"
        films.jouer_films(self, env)


if __name__ == "__main__":
    bureau.principal()
