"""Reads what bench/memoire.sh gathered for the game and the floor and prints where their
memory goes, side by side: the peak RSS, the resident memory of each kind of mapping, the
libraries that differ most, and the heap's peak with its largest allocation sites."""

import collections
import os
import re
import sys

ENTETE = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$")
CHAMP = re.compile(r"^(\w+):\s+(\d+) kB$")
PROGRAMMES = ("paironde", "plancher")


def genre(chemin):
    """The kind of a mapping, or the library's name for a library."""
    if chemin in ("", "[heap]"):
        return "heap and anonymous memory"
    if chemin.startswith("["):
        return "stacks and kernel pages"
    if re.search(r"\.so(\.|$)", chemin):
        return os.path.basename(chemin)
    if chemin.startswith("/usr/share/fonts") or re.search(r"\.(ttf|otf|pcf|pfb)(\.gz)?$", chemin):
        return "fonts"
    if chemin.startswith(("/SYSV", "/memfd:", "/dev/shm")):
        return "shared memory (MIT-SHM, memfd)"
    return "other files (executable, caches, locale)"


def lire_smaps(fichier):
    """Resident kB by kind of mapping."""
    rss = collections.Counter()
    courant = None
    with open(fichier) as f:
        for ligne in f:
            entete = ENTETE.match(ligne)
            if entete:
                courant = genre(entete.group(1).strip())
                continue
            champ = CHAMP.match(ligne)
            if champ and champ.group(1) == "Rss" and courant:
                rss[courant] += int(champ.group(2))
    return rss


SOURCE = re.compile(r"^\s+at \./((?:src|bench)/\S+)$")


def lire_tas(fichier):
    """The heap's peak, and its largest allocation sites, each with the first function of the
    program's own sources on its way: (size, calls, allocator, own function or "")."""
    with open(fichier, errors="replace") as f:
        lignes = f.read().splitlines()
    pic = next((l.split(": ")[1] for l in lignes if "peak heap memory consumption" in l), "?")
    sites = []
    allocateur = ""
    for i, ligne in enumerate(lignes):
        tete = re.match(r"^(\S+) peak memory consumed over (\d+) calls from$", ligne)
        if tete:
            allocateur = lignes[i + 1].strip()
            if allocateur.startswith("0x") and i + 2 < len(lignes):
                allocateur = lignes[i + 2].strip()
            continue
        branche = re.match(r"^(\S+) consumed over (\d+) calls from:$", ligne)
        if not branche:
            continue
        propre = ""
        for j in range(i + 1, min(i + 40, len(lignes))):
            if re.match(r"^\S", lignes[j]):
                break
            if SOURCE.match(lignes[j]):
                propre = lignes[j - 1].strip() if not lignes[j - 1].strip().startswith("at ") \
                    else SOURCE.match(lignes[j]).group(1)
                break
        sites.append((branche.group(1), branche.group(2), allocateur[:40], propre[:60]))
    return pic, sites


def mio(kib):
    return "%.2f" % (kib / 1024)


def principal(dossier):
    rss = {p: lire_smaps(os.path.join(dossier, p + ".smaps")) for p in PROGRAMMES}
    hwm = {}
    for p in PROGRAMMES:
        with open(os.path.join(dossier, p + ".hwm")) as f:
            hwm[p] = int(f.read().split()[1])
    print("Peak RSS (VmHWM): game %s MiB, floor with one line of text %s MiB, %.3fx"
          % (mio(hwm["paironde"]), mio(hwm["plancher"]), hwm["paironde"] / hwm["plancher"]))
    print()
    genres = ["heap and anonymous memory", "stacks and kernel pages", "fonts",
              "shared memory (MIT-SHM, memfd)", "other files (executable, caches, locale)"]
    bibliotheques = sorted({g for r in rss.values() for g in r if g not in genres},
                           key=lambda g: rss["paironde"][g] - rss["plancher"][g], reverse=True)
    print("%-44s %9s %9s %9s" % ("resident, drawn and idle (MiB)", "game", "floor", "more"))
    lignes = [("libraries, all", *[sum(rss[p][g] for g in bibliotheques) for p in PROGRAMMES])]
    lignes += [(g, rss["paironde"][g], rss["plancher"][g]) for g in genres]
    lignes.append(("total", sum(rss["paironde"].values()), sum(rss["plancher"].values())))
    for nom, jeu, plancher in lignes:
        print("%-44s %9s %9s %9s" % (nom, mio(jeu), mio(plancher), mio(jeu - plancher)))
    print()
    print("the libraries the game holds most more of (MiB):")
    for g in bibliotheques[:12]:
        print("  %-42s %9s %9s %9s" % (g, mio(rss["paironde"][g]), mio(rss["plancher"][g]),
                                        mio(rss["paironde"][g] - rss["plancher"][g])))
    print()
    for p, titre in zip(PROGRAMMES, ("game", "floor")):
        pic, sites = lire_tas(os.path.join(dossier, p + ".tas"))
        print("heap of the %s at its peak, heaptrack: %s; its largest sites, by allocator and "
              "the program's own function on the way:" % (titre, pic))
        for taille, appels, allocateur, propre in sites:
            print("  %8s %6s calls  %-40s %s" % (taille, appels, allocateur, propre or "-"))
        print()


if __name__ == "__main__":
    principal(sys.argv[1])
