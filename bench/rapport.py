#!/usr/bin/env python3
"""Reads what bench/run.sh gathered in one folder and prints the tables and the goals.

usage: rapport.py FOLDER
FOLDER holds premier.txt, demarrage.txt and repos.txt (bench_demarrage), etapes.txt
(bench_etapes), son.txt (bench_son), jeu.json (bench_jeu) and touches.txt (bench_touches).
Exits 1 when a figure a goal needs is missing. Programs named "paironde@NAME" are builds of a
changed tree, measured in the same run: each gets the goals too, and its difference from
paironde.
"""
import json
import statistics
import sys
from pathlib import Path

# The goals, as ratios or figures measured in one run. The floor of the ratios is a bare
# window with one line of text: any program that shows text pays for the font stack.
PLANCHER = "plancher+texte"
DEMARRAGE_MAX = 1.10      # exec to the first complete frame, game over floor
MEMOIRE_MAX = 1.05        # peak resident memory, game over floor
REVEILS_MAX = 1.2         # context switches a second while idle
CPU_REPOS_MAX = 20.0      # CPU milliseconds a minute while idle, the clock running
RELACHE_MAX_US = 1000.0   # median of one card release
TOUCHES_MAX = 3.0         # key presses a card for a whole game by ear, perfect memory, every key
JOUEURS = {"parfait": "perfect", "oublieux": "forgetful"}
TOUCHES = {"toutes": "every key", "sans_I": "all but I", "fleches_I": "arrows, I",
           "fleches": "arrows"}


def lignes(chemin, etiquette):
    """The "key=value" lines of a file whose first word is `etiquette`."""
    if not chemin.exists():
        return []
    resultat = []
    for ligne in chemin.read_text().splitlines():
        mots = ligne.split()
        if mots and mots[0] == etiquette:
            resultat.append(dict(m.split("=", 1) for m in mots[1:] if "=" in m))
    return resultat


def par_programme(entrees):
    groupes = {}
    for e in entrees:
        if "echec" not in e:
            groupes.setdefault(e["programme"], []).append(e)
    return groupes


def mediane(valeurs):
    return statistics.median(valeurs) if valeurs else float("nan")


def verdict(ok):
    return "OK" if ok else "NOT MET"


def main():
    dossier = Path(sys.argv[1])
    manque = []

    premier = lignes(dossier / "premier.txt", "essai")
    if premier:
        p = premier[0]
        print(f"First start after the build (cold caches, not in the figures): "
              f"{float(p['peinte_ms']):.1f} ms to the first frame, VmHWM {int(p['vmhwm_ko']) / 1024:.1f} MiB")
        print()

    demarrages = par_programme(lignes(dossier / "demarrage.txt", "essai"))
    print("Start-up under Xvfb: exec to the first painted frame of the main window (ms), "
          "peak resident memory 0.5 s later")
    print(f"{'program':<36}{'runs':>5}{'min':>8}{'median':>8}{'max':>8}{'mapped':>8}"
          f"{'CPU ms':>8}{'VmHWM MiB':>11}{'threads':>9}")
    for nom, essais in demarrages.items():
        peintes = [float(e["peinte_ms"]) for e in essais]
        print(f"{nom:<36}{len(essais):>5}{min(peintes):>8.1f}{mediane(peintes):>8.1f}{max(peintes):>8.1f}"
              f"{mediane([float(e['carte_ms']) for e in essais]):>8.1f}"
              f"{mediane([float(e['cpu_demarrage_ms']) for e in essais]):>8.1f}"
              f"{mediane([int(e['vmhwm_ko']) for e in essais]) / 1024:>11.2f}"
              f"{mediane([int(e['fils']) for e in essais]):>9.0f}")
    print("mapped: exec to MapNotify; CPU ms: run time of every thread until 0.5 s after the frame.")
    print()

    etapes = lignes(dossier / "etapes.txt", "essai")
    if etapes:
        noms = [k[:-3] for k in etapes[0] if k.endswith("_ms")]
        avec = [e for e in etapes if e["polices"] == "1"]
        sans = [e for e in etapes if e["polices"] == "0"]
        print("The game's start step by step (bench_etapes, median ms); the frame itself is the "
              "rest of the start-up figure")
        print(f"{'step':<16}{'as main.cpp':>13}{'no fonts':>10}")
        for n in noms:
            print(f"{n:<16}{mediane([float(e[n + '_ms']) for e in avec]):>13.2f}"
                  f"{mediane([float(e[n + '_ms']) for e in sans]):>10.2f}")
        print()

    repos = {e["programme"]: e for e in lignes(dossier / "repos.txt", "repos")}
    if repos:
        duree = float(next(iter(repos.values()))["duree_s"])
        print(f"Idle, clock running, over {duree:.0f} s side by side")
        print(f"{'program':<36}{'CPU ms/min':>11}{'(utime+stime)':>15}{'wakeups/s':>11}"
              f"{'main thread':>13}{'threads':>9}")
        for nom, e in repos.items():
            s = float(e["duree_s"])
            print(f"{nom:<36}{float(e['cpu_sched_ms']) * 60 / s:>11.1f}{float(e['cpu_stat_ms']) * 60 / s:>15.0f}"
                  f"{(int(e['volontaires']) + int(e['involontaires'])) / s:>11.2f}"
                  f"{(int(e['volontaires_principal']) + int(e['involontaires_principal'])) / s:>13.2f}"
                  f"{e['fils']:>9}")
        partis = [nom for nom, e in repos.items() if int(e.get("fils_partis", "0"))]
        if partis:
            print("Threads ended during the span of " + ", ".join(partis)
                  + ": their share is missing from the sums over threads.")
        print("CPU ms/min sums every thread's run time from schedstat (nanoseconds); utime+stime "
              "counts 10 ms clock ticks, too coarse for this goal. Wakeups count the voluntary and "
              "involuntary context switches of every thread.")
        print()

    jeu = {}
    chemin_json = dossier / "jeu.json"
    if chemin_json.exists():
        for b in json.loads(chemin_json.read_text())["benchmarks"]:
            jeu[b["name"].removesuffix("/manual_time")] = b
        print("In process (bench_jeu, offscreen, pictures read from their files), per call")
        print(f"{'benchmark':<44}{'median us':>11}{'p90 us':>9}{'mean us':>9}")
        for nom, b in jeu.items():
            moyenne = b["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            if "mediane_us" in b:
                print(f"{nom:<44}{b['mediane_us']:>11.1f}{b['p90_us']:>9.1f}{moyenne:>9.1f}")
            else:
                print(f"{nom:<44}{'':>11}{'':>9}{moyenne:>9.3f}")
        print()

    sons = {}
    for e in lignes(dossier / "son.txt", "son"):
        sons.setdefault(e.get("programme", "paironde"), []).append(e)
    if sons:
        print("The win sound, from the win box's OK to the first sample reaching the output "
              "(bench_son, median ms of fresh processes)")
        print(f"{'program':<36}{'runs':>5}{'first':>9}{'second':>9}")
        for nom, essais in sons.items():
            premiers = [float(e["premier_ms"]) for e in essais if float(e["premier_ms"]) >= 0]
            seconds = [float(e["second_ms"]) for e in essais if float(e["second_ms"]) >= 0]
            print(f"{nom:<36}{len(premiers):>5}{mediane(premiers):>9.1f}{mediane(seconds):>9.1f}")
        print("first: the first sound of the process, GStreamer's start included; second: the "
              "next win's sound.")
        print()

    parties = lignes(dossier / "touches.txt", "touches")
    if parties:
        print(f"Key presses for a whole game by ear (bench_touches, {parties[0]['donnes']} deals "
              f"through the rules), presses per card: a game's / 40")
        print(f"{'player':<11}{'keys':<11}{'mean':>7}{'median':>8}{'min':>6}{'max':>6}"
              f"{'Spaces':>8}{'moves':>7}{'I':>6}")
        for e in parties:
            print(f"{JOUEURS[e['joueur']]:<11}{TOUCHES[e['jeu']]:<11}{float(e['moyenne']):>7.3f}"
                  f"{float(e['mediane']):>8.3f}{float(e['min']):>6.2f}{float(e['max']):>6.2f}"
                  f"{float(e['espaces']):>8.1f}{float(e['deplacements']):>7.1f}{float(e['i']):>6.1f}")
        oublis = [e["oubli"] for e in parties if e["joueur"] == "oublieux"]
        if oublis:
            print(f"forgetful: at each card it turns, forgets each face it holds with probability "
                  f"{oublis[0]}, but that of the card face up.")
        print()

    def temps(nom):
        essais = demarrages.get(nom, [])
        return mediane([float(e["peinte_ms"]) for e in essais]) if essais else None

    def memoire(nom):
        essais = demarrages.get(nom, [])
        return mediane([int(e["vmhwm_ko"]) for e in essais]) if essais else None

    def repos_de(nom):
        e = repos.get(nom)
        if not e:
            return None
        s = float(e["duree_s"])
        return ((int(e["volontaires"]) + int(e["involontaires"])) / s,
                float(e["cpu_sched_ms"]) * 60 / s)

    print(f"Goals (ratios to the floor \"{PLANCHER}\" of the same run)")
    plancher_t, plancher_m = temps(PLANCHER), memoire(PLANCHER)
    jeux = [n for n in list(demarrages) + list(repos) if n == "paironde" or n.startswith("paironde@")]
    jeux = list(dict.fromkeys(jeux)) or ["paironde"]
    for nom in jeux:
        print(f"  {nom}")
        jeu_t, jeu_m = temps(nom), memoire(nom)
        ecart = nom != "paironde" and temps("paironde")
        if jeu_t and plancher_t:
            r = jeu_t / plancher_t
            plus = f", {jeu_t - temps('paironde'):+.1f} ms" if ecart else ""
            print(f"    start-up:        {r:5.2f} x  ({jeu_t:.1f} / {plancher_t:.1f} ms{plus})"
                  f"   goal <= {DEMARRAGE_MAX:.2f}  {verdict(r <= DEMARRAGE_MAX)}")
        elif nom == "paironde":
            manque.append("start-up")
        if jeu_m and plancher_m:
            r = jeu_m / plancher_m
            plus = f", {(jeu_m - memoire('paironde')) / 1024:+.2f} MiB" if ecart else ""
            print(f"    peak memory:     {r:5.2f} x  ({jeu_m / 1024:.2f} / {plancher_m / 1024:.2f} MiB{plus})"
                  f"   goal <= {MEMOIRE_MAX:.2f}  {verdict(r <= MEMOIRE_MAX)}")
        elif nom == "paironde":
            manque.append("peak memory")
        r = repos_de(nom)
        if r:
            reveils, cpu = r
            print(f"    idle wakeups:    {reveils:5.2f} /s"
                  f"   goal <= {REVEILS_MAX:.1f}  {verdict(reveils <= REVEILS_MAX)}")
            print(f"    idle CPU:        {cpu:5.1f} ms/min"
                  f"   goal <= {CPU_REPOS_MAX:.0f}  {verdict(cpu <= CPU_REPOS_MAX)}")
        elif nom == "paironde":
            manque.append("idle")
    # The same kinds of controls as the game's, pictures drawn in memory: Qt's own cost of such
    # a window, against which the game's remaining distance to the floor is read.
    controles_t, controles_m = temps("plancher+controles"), memoire("plancher+controles")
    if controles_t and controles_m and plancher_t and plancher_m:
        print(f"  the floor with the game's controls (plancher+controles): "
              f"{controles_t / plancher_t:.2f} x start-up ({controles_t:.1f} ms), "
              f"{controles_m / plancher_m:.2f} x memory ({controles_m / 1024:.2f} MiB)")
    for nom in ("plancher+horloge,QT_XCB_NO_MITSHM", "plancher+horloge"):
        r = repos_de(nom)
        if r:
            print(f"  the floor with a ticking label ({nom}): {r[0]:.2f} wakeups/s, "
                  f"{r[1]:.1f} CPU-ms/min")
    relaches = [n for n in jeu if n.startswith("Carte_MouseUp/") and "+" not in n]
    for n in relaches:
        m = jeu[n]["mediane_us"]
        print(f"  {n + ', median:':<31}{m / 1000:6.3f} ms"
              f"   goal < {RELACHE_MAX_US / 1000:.0f} ms  {verdict(m < RELACHE_MAX_US)}")
    if not relaches:
        manque.append("card release")
    parfait = next((e for e in parties if e["joueur"] == "parfait" and e["jeu"] == "toutes"),
                   None)
    if parfait:
        m = float(parfait["moyenne"])
        print(f"  {'key presses a card by ear:':<31}{m:6.3f}"
              f"      goal <= {TOUCHES_MAX:.0f}     {verdict(m <= TOUCHES_MAX)}"
              "  (perfect memory, every key)")
    else:
        manque.append("key presses")

    if manque:
        print("Could not be measured: " + ", ".join(manque))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
