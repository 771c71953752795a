"""Films played by the media layer on a real display: the film cases of the GStreamer playback
test program, run on the platform the caller names."""

import os
import subprocess
import sys

import bureau

# Full screen in our own window, then closed at the end, on Esc, on a click, by "close".
CAS_FILMS = ("filmDemarreSansAttendreEtSeFermeALaFin", "filmFermeParEchap", "filmFermeParUnClic",
             "fermerToutDetruitLaFenetre", "destructionDuLecteurDetruitLaFenetre")


def programme_films():
    programme = os.environ.get("PAIRONDE_TEST_FILMS")
    if not programme or not os.access(programme, os.X_OK):
        sys.exit("PAIRONDE_TEST_FILMS does not name the playback test program: %r" % programme)
    return programme


def jouer_films(cas, environnement):
    """Runs the film cases with `environnement`; fails `cas` with their output if one fails."""
    processus = bureau.lancer([programme_films(), *CAS_FILMS], env=environnement,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        sortie, _ = processus.communicate(timeout=90)
    finally:
        bureau.arreter(processus)
    texte = sortie.decode(errors="replace")
    cas.assertEqual(processus.returncode, 0, texte)
    # Every case ran on the platform asked for, none was skipped or left out.
    cas.assertRegex(texte, r"Totals: %d passed, 0 failed, 0 skipped" % (len(CAS_FILMS) + 2))
    # Full screen, activation and closing pass without a complaint from the platform.
    cas.assertNotRegex(texte, r"qt\.qpa|QWARN|Warning")
    return texte
