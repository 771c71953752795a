"""A Wayland compositor of the tests' own: Weston on its headless back end, which needs no
graphics card, no input device and no seat, and runs as root as well as as a user."""

import contextlib
import os
import socket
import tempfile
import time

import bureau

WESTON = bureau.outil("WESTON", "weston")
LARGEUR_ECRAN, HAUTEUR_ECRAN = 1024, 768


class Weston:
    """Listens on a socket of its own name in the session's runtime directory, where the
    programs find it through XDG_RUNTIME_DIR and WAYLAND_DISPLAY."""

    def __init__(self, bus):
        self.bus = bus
        self.processus = None
        self.socket = "paironde-e2e-%d" % os.getpid()
        self._journal = tempfile.TemporaryFile()

    def demarrer(self):
        commande = [WESTON, "--backend=headless-backend.so", "--socket=" + self.socket,
                    "--width=%d" % LARGEUR_ECRAN, "--height=%d" % HAUTEUR_ECRAN,
                    # No user's weston.ini, and no screen lock while the tests wait.
                    "--no-config", "--idle-time=0"]
        env = dict(os.environ, XDG_RUNTIME_DIR=self.bus.runtime)
        for variable in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"):
            env.pop(variable, None)
        self.processus = bureau.lancer(commande, env=env, stdout=self._journal,
                                       stderr=self._journal)
        try:
            bureau.attendre(self._pret, 15, quoi="Weston's socket")
        except AssertionError:
            raise RuntimeError("Weston did not start:\n" + self.journal()) from None
        return self

    def _pret(self):
        if self.processus.poll() is not None:
            raise RuntimeError("Weston ended with code %d:\n%s"
                               % (self.processus.returncode, self.journal()))
        with contextlib.suppress(OSError), \
                socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as essai:
            essai.connect(os.path.join(self.bus.runtime, self.socket))
            return True
        return False

    def journal(self):
        self._journal.seek(0)
        return self._journal.read().decode(errors="replace")

    def arreter(self):
        bureau.arreter(self.processus)
        self.processus = None
        self._journal.close()

    def environnement(self):
        """What a Wayland desktop session gives its programs, and nothing of X: Qt is not told
        which platform to take."""
        env = dict(os.environ)
        for variable in ("DISPLAY", "XAUTHORITY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                         "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                         "QT_AUTO_SCREEN_SCALE_FACTOR", "NO_AT_BRIDGE"):
            env.pop(variable, None)
        env.update({"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": self.socket,
                    "XDG_RUNTIME_DIR": self.bus.runtime,
                    "DBUS_SESSION_BUS_ADDRESS": self.bus.adresse})
        return env
