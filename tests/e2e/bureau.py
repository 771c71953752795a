"""What the end-to-end tests share: a private X server, the installed program started on it,
the mouse and keyboard through xdotool, screenshots, and the program's own pictures."""

import contextlib
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The main window's client area on the screen, and the board inside it.
GAUCHE_CLIENT, HAUT_CLIENT = 65, 110
LARGEUR_CLIENT, HAUTEUR_CLIENT = 537, 324
TAILLE_CARTE = 33
INDEX_CARTES = (
    (38, 28, 27, 26, 15, 12, 30, 35),
    (0, 1, 4, 11, 14, 13, 31, 36),
    (7, 8, 2, 21, 17, 22, 32, 37),
    (25, 3, 10, 9, 6, 18, 33, 29),
    (24, 5, 20, 23, 16, 19, 34, 39),
)
NB_CARTES = 40
TITRE = "Paironde v2.0"

DOS = "CARTE.Ico"
DOS_APPUYE = "CARTEC.Ico"
FACES = (
    "Jaune.Ico", "Noir.Ico", "Bleu.Ico", "Rougef.Ico", "Vertf.Ico",
    "Violetf.Ico", "Bleum.Ico", "Bleuf.Ico", "Gris.Ico", "Grisc.Ico",
    "Rouge.Ico", "Vert.Ico", "Noirble.Ico", "VertBla.Ico", "Vertrou.Ico",
    "Noirr.Ico", "Noirblan.Ico", "Marjau.Ico", "ViolGri.Ico", "Vertfj.Ico",
)
TEXTURE = "Paves.Bmp"

# Display numbers of our own, clear of the other tests under X.
NUMEROS_AFFICHAGE = range(200, 300)
LARGEUR_ECRAN, HAUTEUR_ECRAN = 800, 600

NOIR = (0, 0, 0)

# Client points over the score label and the move counter, and the left status panel.
SURVOL_SCORE = (470, 90)
SURVOL_COUP = (480, 137)
ETAT = (0, 297, 400, 27)
# The middle of the About window's OK button, from the window's top left.
BOUTON_OK = (259, 379)


def case_de_carte(carte):
    for r, rangee in enumerate(INDEX_CARTES):
        if carte in rangee:
            return r, rangee.index(carte)
    raise ValueError(carte)


def place_de_carte(carte):
    """Left and top of a card's cell on the screen."""
    r, k = case_de_carte(carte)
    # Card 26 stands one pixel left of its column.
    gauche = 151 if carte == 26 else 8 + 48 * k
    return GAUCHE_CLIENT + gauche, HAUT_CLIENT + 16 + 48 * r


def centre_de_carte(carte):
    x, y = place_de_carte(carte)
    return x + TAILLE_CARTE // 2, y + TAILLE_CARTE // 2


# --- Tools -------------------------------------------------------------------------------

def outil(variable, nom):
    """The path CMake found for a tool, or the one on PATH."""
    chemin = os.environ.get(variable) or shutil.which(nom)
    return chemin if chemin and os.access(chemin, os.X_OK) else None


def exiger(outils):
    """Leaves the test out when a tool is missing, except in CI, where that is a failure."""
    manquants = [nom for nom, chemin in outils.items() if not chemin]
    if not manquants:
        return
    message = "missing for the end-to-end tests: " + ", ".join(manquants)
    if os.environ.get("CI"):
        sys.exit(message)
    print(message + "; left out", file=sys.stderr)
    sys.exit(77)


XVFB = outil("XVFB", "Xvfb")
XDOTOOL = outil("XDOTOOL", "xdotool")
XWD = outil("XWD", "xwd")
XDPYINFO = outil("XDPYINFO", "xdpyinfo")
XWININFO = outil("XWININFO", "xwininfo")
DBUS_DAEMON = outil("DBUS_DAEMON", "dbus-daemon")
SETPRIV = outil("SETPRIV", "setpriv")


def dossier_installe():
    dossier = os.environ.get("PAIRONDE_INSTALLE")
    if not dossier or not os.access(os.path.join(dossier, "bin", "paironde"), os.X_OK):
        sys.exit("PAIRONDE_INSTALLE does not name an installed program: %r" % dossier)
    # The program starts in a folder of its own: a relative name would no longer lead to it.
    return os.path.abspath(dossier)


def lancer(commande, **options):
    """Starts a process in a session of its own, which dies with the test even when a timeout
    kills the test outright."""
    return subprocess.Popen([SETPRIV, "--pdeathsig", "KILL", "--", *commande],
                            start_new_session=True, **options)


def arreter(processus, delai=5):
    """Ends a process started by `lancer` and everything it started in its session."""
    if processus is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        if processus.poll() is not None:
            break
        with contextlib.suppress(ProcessLookupError):
            os.killpg(processus.pid, sig)
        with contextlib.suppress(subprocess.TimeoutExpired):
            processus.wait(delai)
    # Children left in the session once its leader has gone.
    with contextlib.suppress(ProcessLookupError):
        os.killpg(processus.pid, signal.SIGKILL)


def attendre(condition, delai=30, pas=0.05, quoi="the condition"):
    """Polls until `condition` returns something true, and returns it; fails after `delai` s."""
    fin = time.monotonic() + delai
    while True:
        valeur = condition()
        if valeur:
            return valeur
        if time.monotonic() > fin:
            raise AssertionError("timed out after %g s waiting for %s" % (delai, quoi))
        time.sleep(pas)


# --- The X server ------------------------------------------------------------------------

class _MessageClient(ctypes.Structure):
    """Xlib's XClientMessageEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


class ServeurX:
    """An Xvfb of its own on a free display number."""

    def __init__(self, bus=None):
        self.processus = None
        self.affichage = None
        self.bus = bus
        self._journal = tempfile.TemporaryFile()

    def demarrer(self):
        depart = os.getpid() % len(NUMEROS_AFFICHAGE)
        numeros = list(NUMEROS_AFFICHAGE[depart:]) + list(NUMEROS_AFFICHAGE[:depart])
        for n in numeros:
            if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
                continue
            # No reset when the last client leaves: a reset refuses the next program.
            commande = [XVFB, ":%d" % n, "-screen", "0",
                        "%dx%dx24" % (LARGEUR_ECRAN, HAUTEUR_ECRAN), "-nolisten", "tcp", "-noreset"]
            processus = lancer(commande, stdout=self._journal, stderr=self._journal)
            if self._pret(n, processus):
                self.processus, self.affichage = processus, ":%d" % n
                return self
            # Another test took this number at the same moment.
            arreter(processus)
        self._journal.seek(0)
        raise RuntimeError("no display number in %s would do; Xvfb said:\n%s"
                           % (NUMEROS_AFFICHAGE, self._journal.read().decode(errors="replace")))

    def _pret(self, n, processus):
        fin = time.monotonic() + 15
        while time.monotonic() < fin:
            if processus.poll() is not None:
                return False
            if self._verrou_a(n, processus.pid):
                essai = subprocess.run([XDPYINFO, "-display", ":%d" % n], capture_output=True,
                                       timeout=10)
                if essai.returncode == 0:
                    return True
            time.sleep(0.05)
        return False

    @staticmethod
    def _verrou_a(n, pid):
        try:
            with open("/tmp/.X%d-lock" % n) as verrou:
                return verrou.read().strip() == str(pid)
        except OSError:
            return False

    def arreter(self):
        arreter(self.processus)
        self.processus = None
        self._journal.close()

    def environnement(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.affichage
        env.pop("XAUTHORITY", None)
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.adresse
            env["XDG_RUNTIME_DIR"] = self.bus.runtime
        return env

    # Mouse and keyboard, as a player's hands: xdotool through the XTEST extension.
    def xdotool(self, *arguments, delai=10):
        resultat = subprocess.run([XDOTOOL, *map(str, arguments)], env=self.environnement(),
                                  capture_output=True, text=True, timeout=delai)
        if resultat.returncode != 0:
            raise AssertionError("xdotool %s failed: %s" % (" ".join(map(str, arguments)),
                                                            resultat.stderr.strip()))
        return resultat.stdout

    def fenetres(self, titre):
        """Visible windows whose title is exactly `titre`."""
        resultat = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--name",
                                   "^%s$" % re.escape(titre)],
                                  env=self.environnement(), capture_output=True, text=True,
                                  timeout=10)
        return [int(w) for w in resultat.stdout.split()]

    def fenetres_de_classe(self, classe):
        resultat = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--classname",
                                   "^%s$" % re.escape(classe)],
                                  env=self.environnement(), capture_output=True, text=True,
                                  timeout=10)
        return [int(w) for w in resultat.stdout.split()]

    def empilement(self):
        """The top-level windows, the topmost first."""
        resultat = subprocess.run([XWININFO, "-root", "-children", "-display", self.affichage],
                                  capture_output=True, text=True, timeout=10)
        return [int(m, 16) for m in re.findall(r"^\s+(0x[0-9a-f]+) ", resultat.stdout, re.M)]

    def hors_gestionnaire(self, fenetre):
        resultat = subprocess.run([XWININFO, "-id", str(fenetre), "-display", self.affichage],
                                  capture_output=True, text=True, timeout=10)
        return "Override Redirect State: yes" in resultat.stdout

    def demander_fermeture(self, fenetre):
        """What a window manager sends a window whose close box the player clicks."""
        x11 = _xlib()
        affichage = x11.XOpenDisplay(self.affichage.encode())
        if not affichage:
            raise AssertionError("cannot open the display %s" % self.affichage)
        try:
            message = _MessageClient(type=33, send_event=1, display=affichage, window=fenetre,
                                     message_type=x11.XInternAtom(affichage, b"WM_PROTOCOLS", 0),
                                     format=32)
            message.data[0] = x11.XInternAtom(affichage, b"WM_DELETE_WINDOW", 0)
            # Xlib reads a whole XEvent, 24 longs, whatever the kind.
            evenement = (ctypes.c_long * 24)()
            ctypes.memmove(evenement, ctypes.byref(message), ctypes.sizeof(message))
            if not x11.XSendEvent(affichage, fenetre, 0, 0, evenement):
                raise AssertionError("XSendEvent failed")
            x11.XFlush(affichage)
        finally:
            x11.XCloseDisplay(affichage)

    def geometrie(self, fenetre):
        """Left, top, width and height of a window on the screen."""
        sortie = self.xdotool("getwindowgeometry", fenetre)
        x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", sortie).groups())
        l, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", sortie).groups())
        return x, y, l, h

    def capturer(self):
        resultat = subprocess.run([XWD, "-root", "-silent", "-display", self.affichage],
                                  capture_output=True, timeout=20)
        if resultat.returncode != 0:
            raise AssertionError("xwd failed: %s" % resultat.stderr.decode(errors="replace"))
        return Capture(resultat.stdout)


# --- The session bus -------------------------------------------------------------------

class BusSession:
    """A D-Bus session bus of its own, as a desktop session gives its programs. Without one a
    program would start a bus of its own through the X server, and leave it behind."""

    def __init__(self):
        self.processus = None
        self.adresse = None
        # The session's runtime directory, where the accessibility bus puts its socket.
        self._runtime = tempfile.TemporaryDirectory(prefix="paironde-e2e-session-")
        self.runtime = self._runtime.name

    def demarrer(self):
        self.processus = lancer([DBUS_DAEMON, "--session", "--nofork", "--nopidfile",
                                 "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        pret, _, _ = select.select([self.processus.stdout], [], [], 15)
        ligne = self.processus.stdout.readline().decode().strip() if pret else ""
        if not ligne:
            arreter(self.processus)
            raise RuntimeError("the session bus did not start")
        self.adresse = ligne
        return self

    def arreter(self):
        if self.processus:
            arreter(self.processus)
            self.processus.stdout.close()
            self.processus = None
        self._runtime.cleanup()


# --- Screenshots ---------------------------------------------------------------------------

class Capture:
    """A screenshot in the XWD format: a big-endian header, then the ZPixmap rows."""

    def __init__(self, donnees):
        champs = [int.from_bytes(donnees[i:i + 4], "big") for i in range(0, 100, 4)]
        (taille_entete, version, format_, _profondeur, self.largeur, self.hauteur, _decalage,
         ordre, _unite, _ordre_bits, _bourrage, self._bits, self._par_ligne, _classe,
         masque_r, masque_v, masque_b, _bits_rgb, _entrees, nb_couleurs) = champs[:20]
        if version != 7 or format_ != 2 or self._bits not in (24, 32):
            raise AssertionError("unexpected screenshot: version %d, format %d, %d bits"
                                 % (version, format_, self._bits))
        self._octets = self._bits // 8
        self._ordre = "little" if ordre == 0 else "big"
        self._masques = [(m, (m & -m).bit_length() - 1) for m in (masque_r, masque_v, masque_b)]
        debut = taille_entete + 12 * nb_couleurs
        self._donnees = donnees[debut:debut + self._par_ligne * self.hauteur]

    def brut(self, x, y, l, h):
        """A region's rows as they are, for comparing regions with each other."""
        o = self._octets
        return b"".join(
            self._donnees[(y + j) * self._par_ligne + x * o:(y + j) * self._par_ligne + (x + l) * o]
            for j in range(h))

    def pixel(self, x, y):
        debut = y * self._par_ligne + x * self._octets
        valeur = int.from_bytes(self._donnees[debut:debut + self._octets], self._ordre)
        return tuple((valeur & m) >> d for m, d in self._masques)

    def region(self, x, y, l, h):
        """A region as rows of RGB triples."""
        return [[self.pixel(x + i, y + j) for i in range(l)] for j in range(h)]

    def cellule(self, carte):
        return self.brut(*place_de_carte(carte), TAILLE_CARTE, TAILLE_CARTE)


# --- The program's pictures ----------------------------------------------------------------

def _lire_dib(donnees, debut, hauteur_double):
    """A palette bitmap (1, 4 or 8 bits a pixel) as rows of RGB triples, top row first;
    None stands for a pixel that an icon's mask leaves transparent."""
    def u32(i):
        return int.from_bytes(donnees[i:i + 4], "little")

    def u16(i):
        return int.from_bytes(donnees[i:i + 2], "little")

    taille_entete, largeur, hauteur = u32(debut), u32(debut + 4), u32(debut + 8)
    bits, compression, nb_couleurs = u16(debut + 14), u32(debut + 16), u32(debut + 32)
    if bits not in (1, 4, 8) or compression != 0:
        raise ValueError("only uncompressed palette bitmaps are read, not %d bits" % bits)
    if hauteur_double:
        hauteur //= 2
    nb_couleurs = nb_couleurs or 1 << bits
    p = debut + taille_entete
    palette = [(donnees[p + 4 * i + 2], donnees[p + 4 * i + 1], donnees[p + 4 * i])
               for i in range(nb_couleurs)]
    points = p + 4 * nb_couleurs
    par_ligne = (largeur * bits + 31) // 32 * 4
    masque = points + par_ligne * hauteur
    par_ligne_masque = (largeur + 31) // 32 * 4
    lignes = []
    for j in range(hauteur):
        # Rows are stored bottom up.
        ligne = points + (hauteur - 1 - j) * par_ligne
        ligne_masque = masque + (hauteur - 1 - j) * par_ligne_masque
        rangee = []
        for i in range(largeur):
            bit = i * bits
            index = (donnees[ligne + bit // 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1)
            transparent = hauteur_double and donnees[ligne_masque + i // 8] >> (7 - i % 8) & 1
            rangee.append(None if transparent else palette[index])
        lignes.append(rangee)
    return lignes


def lire_icone(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    if donnees[:4] != b"\0\0\1\0":
        raise ValueError("%s is not an icon" % chemin)
    # The first image of the directory, as the program shows it.
    return _lire_dib(donnees, int.from_bytes(donnees[18:22], "little"), True)


def lire_bmp(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    if donnees[:2] != b"BM":
        raise ValueError("%s is not a bitmap" % chemin)
    return _lire_dib(donnees, 14, False)


def montre_image(pixels, image):
    """Whether a cell's pixels (with its border) show `image` stretched inside a black frame.
    Stretching without smoothing takes every pixel from one of the nearest source pixels;
    transparent source pixels show the cell's black."""
    n = len(pixels)
    cadre = pixels[0] + pixels[-1] + [r[0] for r in pixels] + [r[-1] for r in pixels]
    if any(p != NOIR for p in cadre):
        return False
    interieur = n - 2
    hauteur, largeur = len(image), len(image[0])

    def sources(i, m):
        premier = i * m // interieur
        dernier = min(m - 1, -(-(i + 1) * m // interieur) - 1)
        return range(premier, dernier + 1)

    for y in range(interieur):
        for x in range(interieur):
            possibles = {image[sy][sx] or NOIR for sy in sources(y, hauteur)
                         for sx in sources(x, largeur)}
            if pixels[y + 1][x + 1] not in possibles:
                return False
    return True


# --- The program ---------------------------------------------------------------------------

class Programme:
    """The installed program, started from a neutral directory on a given X server."""

    def __init__(self, serveur, environnement=None, installe=None):
        self.serveur = serveur
        self.installe = installe or dossier_installe()
        self._dossier = tempfile.TemporaryDirectory(prefix="paironde-e2e-")
        self._journal = open(os.path.join(self._dossier.name, "journal"), "w+b")
        env = serveur.environnement()
        env.update(environnement or {})
        # On this X server, with the screen reader's bridge, and one screen pixel per picture
        # pixel so that cells compare with the picture files.
        for variable in ("QT_QPA_PLATFORM", "NO_AT_BRIDGE", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(variable, None)
        neutre = os.path.join(self._dossier.name, "ailleurs")
        os.mkdir(neutre)
        self.processus = lancer([os.path.join(self.installe, "bin", "paironde")], cwd=neutre,
                                env=env, stdout=self._journal, stderr=subprocess.STDOUT)
        self.fenetre = None
        self._images = {}
        self._jugees = {}
        self._etats = None
        self._survol = 0

    def journal(self):
        self._journal.flush()
        self._journal.seek(0)
        return self._journal.read().decode(errors="replace")

    def attendre_fenetre(self, delai=20):
        def trouvee():
            if self.processus.poll() is not None:
                raise AssertionError("the program ended at start-up with code %d:\n%s"
                                     % (self.processus.returncode, self.journal()))
            return self.serveur.fenetres(TITRE)
        fenetres = attendre(trouvee, delai, quoi="the main window")
        # A box of the program may bear the same title; the main window has its own width.
        self.fenetre = next((w for w in fenetres
                             if self.serveur.geometrie(w)[2] == LARGEUR_CLIENT), fenetres[0])
        # The window is drawn in one go: once its first and last cards show, it all shows.
        def dessine():
            capture = self.serveur.capturer()
            return self.montre(capture, 38, DOS) and self.montre(capture, 39, DOS)
        attendre(dessine, delai, quoi="the board drawn")
        return self.fenetre

    def image(self, fichier):
        if fichier not in self._images:
            self._images[fichier] = self.lire(fichier)
        return self._images[fichier]

    def lire(self, fichier):
        chemin = os.path.join(self.installe, "share", "paironde", fichier)
        return lire_bmp(chemin) if fichier.lower().endswith(".bmp") else lire_icone(chemin)

    def piles(self):
        """Where each of the program's threads stands, as gdb sees it, for failure messages."""
        gdb = shutil.which("gdb")
        if self.processus.poll() is not None:
            return "the program has ended with code %d" % self.processus.returncode
        if not gdb:
            return "no gdb to show the program's threads"
        # setpriv execs the program: the process started is the program itself.
        resultat = subprocess.run([gdb, "-p", str(self.processus.pid), "-batch", "-nx",
                                   "-ex", "thread apply all bt 25"],
                                  capture_output=True, text=True, timeout=120)
        return "threads of the program:\n" + resultat.stdout[-20000:]

    def arreter(self):
        arreter(self.processus)
        self.journal_final = self.journal()
        self._journal.close()
        self._dossier.cleanup()

    # A player's gestures.
    def touche(self, *touches, fenetre=None):
        """Types keys into a window of the program, the main one unless told."""
        self.serveur.xdotool("windowfocus", "--sync", fenetre or self.fenetre)
        self.serveur.xdotool("key", *touches)

    def fenetres_visibles(self):
        """Every visible window of the program, menus included."""
        return self.serveur.fenetres_de_classe("paironde")

    def menus_ouverts(self):
        # Menus are the program's only windows that bypass the window manager.
        return [w for w in self.fenetres_visibles() if self.serveur.hors_gestionnaire(w)]

    def menu(self, ouverture, *touches):
        """Opens a menu with a key, then walks it with keys; returns once it has closed."""
        self.touche(ouverture)
        attendre(self.menus_ouverts, quoi="the menu to open")
        self.serveur.xdotool("key", *touches)
        attendre(lambda: not self.menus_ouverts(), quoi="the menu to close")

    def fenetres_a_propos(self):
        # The About window bears the main window's title.
        return [w for w in self.serveur.fenetres(TITRE) if w != self.fenetre]

    def ouvrir_a_propos(self):
        """Opens the About window from the "?" menu and returns it."""
        self.menu("alt+j", "Right", "Return")
        fenetres = attendre(self.fenetres_a_propos, quoi="the About window")
        if len(fenetres) != 1:
            raise AssertionError("%d About windows" % len(fenetres))
        return fenetres[0]

    def attendre_fermeture_a_propos(self, fenetre):
        attendre(lambda: fenetre not in self.fenetres_a_propos(), quoi="the About window to close")

    def fermer_a_propos(self, fenetre):
        """Clicks the About window's OK button and waits for the window to go."""
        x, y, _, _ = self.serveur.geometrie(fenetre)
        self.serveur.xdotool("mousemove", x + BOUTON_OK[0], y + BOUTON_OK[1])
        self.serveur.xdotool("click", 1)
        self.attendre_fermeture_a_propos(fenetre)

    def survoler(self, x, y):
        """Moves the pointer to a point of the client area."""
        self.serveur.xdotool("mousemove", GAUCHE_CLIENT + x, HAUT_CLIENT + y)

    def appuyer(self, carte, bouton=1):
        self.serveur.xdotool("mousemove", *centre_de_carte(carte))
        self.serveur.xdotool("mousedown", bouton)

    def relacher(self, bouton=1):
        self.serveur.xdotool("mouseup", bouton)

    def cliquer(self, carte, bouton=1):
        self.serveur.xdotool("mousemove", *centre_de_carte(carte))
        self.serveur.xdotool("click", bouton)

    def cliquer_client(self, x, y):
        self.survoler(x, y)
        self.serveur.xdotool("click", 1)

    def synchroniser(self):
        """Returns once the program has handled every gesture sent before: a move over the
        score label, then over the move counter, each write their own text into the status
        line, and that text only shows once the events before it have been handled."""
        if self._etats is None:
            self._etats = []
            for x, y in (SURVOL_SCORE, SURVOL_COUP):
                avant = self._etat(self.serveur.capturer())
                self.survoler(x, y)
                apres = attendre(lambda: self._etat_stable(avant), quoi="the status line")
                self._etats.append(apres)
            self._survol = 1
            return
        self._survol = 1 - self._survol
        attendu = self._etats[self._survol]
        self.survoler(*(SURVOL_SCORE, SURVOL_COUP)[self._survol])
        attendre(lambda: self._etat(self.serveur.capturer()) == attendu,
                 quoi="the status line to follow the pointer")

    @staticmethod
    def _etat(capture):
        return capture.brut(GAUCHE_CLIENT + ETAT[0], HAUT_CLIENT + ETAT[1], ETAT[2], ETAT[3])

    def _etat_stable(self, avant):
        premier = self._etat(self.serveur.capturer())
        if premier == avant:
            return None
        # The new text is drawn in one paint; two equal screenshots in a row confirm it.
        return premier if self._etat(self.serveur.capturer()) == premier else None

    # What the screen shows.
    def pixels_carte(self, capture, carte):
        return capture.region(*place_de_carte(carte), TAILLE_CARTE, TAILLE_CARTE)

    def montre(self, capture, carte, fichier):
        # Screenshots are polled again and again: a cell already judged is not judged twice.
        cle = (capture.cellule(carte), fichier)
        if cle not in self._jugees:
            self._jugees[cle] = montre_image(self.pixels_carte(capture, carte),
                                             self.image(fichier))
        return self._jugees[cle]

    def face_de(self, capture, carte):
        """The face file a cell shows, or None."""
        return next((f for f in FACES if self.montre(capture, carte, f)), None)

    def montre_fond(self, capture, carte):
        """Whether a card's place shows the bare background texture."""
        x, y = place_de_carte(carte)
        return capture.region(x, y, TAILLE_CARTE, TAILLE_CARTE) == self.fond(x, y, TAILLE_CARTE,
                                                                              TAILLE_CARTE)

    def decrire(self, capture, carte):
        """What a card's place shows, in words, for failure messages."""
        for fichier in (DOS, DOS_APPUYE, *FACES):
            if self.montre(capture, carte, fichier):
                return fichier
        return "the background" if self.montre_fond(capture, carte) else "something else"

    def tout_montre(self, capture, fichier, cartes=range(NB_CARTES)):
        return all(self.montre(capture, c, fichier) for c in cartes)

    def attendre_faces(self, cartes=range(NB_CARTES), delai=10):
        """Waits for every given card to show a face, and returns that screenshot."""
        def faces():
            capture = self.serveur.capturer()
            return capture if all(self.face_de(capture, c) for c in cartes) else None
        return attendre(faces, delai, quoi="the faces")

    def attendre_dos(self, cartes=range(NB_CARTES), delai=10):
        """Waits for every given card to show the back; a reveal takes seconds to end."""
        def dos():
            capture = self.serveur.capturer()
            return capture if self.tout_montre(capture, DOS, cartes) else None
        return attendre(dos, delai, pas=0.2, quoi="the backs")

    def reveler(self):
        """Shows every face with F3; returns the screenshot and the 20 pairs it shows."""
        self.touche("F3")
        capture = self.attendre_faces()
        return capture, paires_identiques(capture)

    def fond(self, x, y, l, h):
        """The background texture over a screen region, as the client area draws it."""
        texture = self.image(TEXTURE)
        gx, gy = x - GAUCHE_CLIENT, y - HAUT_CLIENT
        return [[texture[gy + j][gx + i] for i in range(l)] for j in range(h)]


def autres(*cartes):
    """Every card but these."""
    return [c for c in range(NB_CARTES) if c not in cartes]


def partenaire(montrees, carte):
    """The other card that shows what `carte` shows, `montrees` giving what each card shows (its
    face, or its pair): None if no other card does."""
    return next((c for c, montree in montrees.items()
                 if c != carte and montree == montrees[carte]), None)


def paires_identiques(capture, cartes=range(NB_CARTES)):
    """Groups cards whose cells hold exactly the same pixels."""
    groupes = {}
    for c in cartes:
        groupes.setdefault(capture.cellule(c), []).append(c)
    return sorted(groupes.values())


class CasBureau(unittest.TestCase):
    """A test case with an X server for its module and a fresh program for every test."""

    serveur = None
    bus = None

    @classmethod
    def setUpClass(cls):
        exiger({"Xvfb": XVFB, "xdotool": XDOTOOL, "xwd": XWD, "xdpyinfo": XDPYINFO,
                "xwininfo": XWININFO, "dbus-daemon": DBUS_DAEMON, "setpriv": SETPRIV})
        try:
            cls.bus = BusSession().demarrer()
            cls.serveur = ServeurX(cls.bus).demarrer()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        if cls.serveur:
            cls.serveur.arreter()
        if cls.bus:
            cls.bus.arreter()

    def setUp(self):
        self.jeu = self.demarrer()

    def demarrer(self, environnement=None, installe=None):
        jeu = Programme(self.serveur, environnement, installe)
        self.addCleanup(self._fin, jeu)
        jeu.attendre_fenetre()
        return jeu

    def _fin(self, jeu):
        jeu.arreter()
        # What the program said helps whoever reads a failure; ctest shows it only then.
        sortie = jeu.journal_final
        if sortie.strip():
            print("--- program output ---\n" + sortie, file=sys.stderr)

    def capture(self):
        return self.serveur.capturer()

    def assert_montre(self, capture, fichier, cartes):
        ecarts = {c: self.jeu.decrire(capture, c) for c in cartes
                  if not self.jeu.montre(capture, c, fichier)}
        self.assertEqual(ecarts, {}, "cards not showing %s" % fichier)

    def assert_dos(self, capture, cartes=range(NB_CARTES)):
        self.assert_montre(capture, DOS, cartes)

    def assert_fond(self, capture, *cartes):
        ecarts = {c: self.jeu.decrire(capture, c) for c in cartes
                  if not self.jeu.montre_fond(capture, c)}
        self.assertEqual(ecarts, {}, "places not showing the background")

    def attendre_ecran(self, condition, delai=10, quoi="the screen"):
        """Polls screenshots until `condition(capture)` holds, and returns that capture. A
        timeout says what every card showed last and where the program's threads stood."""
        derniere = []
        def essai():
            capture = self.capture()
            derniere[:] = [capture]
            return capture if condition(capture) else None
        try:
            return attendre(essai, delai, quoi=quoi)
        except AssertionError as echec:
            cartes = ", ".join("%d: %s" % (c, self.jeu.decrire(derniere[0], c))
                               for c in range(NB_CARTES)) if derniere else "no screenshot"
            raise AssertionError("%s\nlast screenshot: %s\n%s"
                                 % (echec, cartes, self.jeu.piles())) from None


def principal():
    unittest.main(verbosity=2)
