#!/usr/bin/env python3
"""Splits the samples of perf script by the phase of the start each stack is in.

usage: profil.py FREQUENCY STARTS PAIRONDE.txt FLOOR.txt
A sample goes to the first phase, in the order below, one of whose functions is on its stack;
the milliseconds are samples / FREQUENCY / STARTS, CPU time of every thread up to the second
after each exec, perf's own overhead included (it makes every figure larger, alike for both).
"""
import re
import sys

# (phase, functions whose presence on the stack puts a sample in it), innermost phases first.
PHASES = [
    # perf cannot unwind out of expat: its samples are fontconfig reading its configuration.
    ("fontconfig's start (its configuration)", ["FcInit", "FcConfigParseAndLoad", "FcConfigGetFilename",
                                                "XML_Parse"]),
    ("font engines and glyphs", ["QFontDatabasePrivate::load", "QFontEngineFT::", "FT_Load_Glyph",
                                 "QFontconfigDatabase::", "FcFontMatch", "FcFontSort"]),
    ("pictures read", ["images::charger", "QImageReader::read"]),
    ("the menu bar", ["QMenuBar::", "QMainWindow::menuBar"]),
    ("Jeu: widgets, menus, deal", ["Jeu::Jeu"]),
    ("first frame (paint and flush)", ["QWidgetRepaintManager::paintAndFlush"]),
    ("show and the first events", ["QWidget::setVisible", "QWidgetPrivate::setVisible",
                                   "QCoreApplication::exec", "QGuiApplication::exec"]),
    ("QApplication", ["QApplicationPrivate::init", "QGuiApplicationPrivate::init",
                      "QApplication::QApplication"]),
    ("loading and linking the libraries", ["_dl_start", "dl_main", "_dl_relocate_object",
                                           "_dl_map_object", "_dl_init", "call_init"]),
]


def piles(chemin):
    pile = []
    with open(chemin, errors="replace") as f:
        for ligne in f:
            if not ligne.strip():
                if pile:
                    yield pile
                pile = []
            elif ligne[0] in " \t":
                m = re.match(r"\s+[0-9a-f]+\s+(.*?)\s+\(", ligne)
                if m:
                    pile.append(m.group(1))
    if pile:
        yield pile


def repartir(chemin):
    comptes = {nom: 0 for nom, _ in PHASES}
    comptes["the rest"] = 0
    total = 0
    for pile in piles(chemin):
        total += 1
        for nom, fonctions in PHASES:
            if any(f in cadre for cadre in pile for f in fonctions):
                comptes[nom] += 1
                break
        else:
            comptes["the rest"] += 1
    return comptes, total


def main():
    frequence, essais = float(sys.argv[1]), int(sys.argv[2])
    jeu, total_jeu = repartir(sys.argv[3])
    plancher, total_plancher = repartir(sys.argv[4])
    ms = lambda n: n / frequence / essais * 1000
    print(f"CPU time of a start by phase, ms ({essais} starts of each, perf at {frequence:.0f} Hz)")
    print(f"{'phase':40} {'paironde':>9} {'floor+text':>11} {'more':>7}")
    for nom in list(jeu):
        print(f"{nom:40} {ms(jeu[nom]):9.1f} {ms(plancher[nom]):11.1f} "
              f"{ms(jeu[nom]) - ms(plancher[nom]):+7.1f}")
    print(f"{'all':40} {ms(total_jeu):9.1f} {ms(total_plancher):11.1f} "
          f"{ms(total_jeu) - ms(total_plancher):+7.1f}")


if __name__ == "__main__":
    main()
