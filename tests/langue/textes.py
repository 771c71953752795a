"""The game's texts and their translations, checked from the source.

  textes.py hors-traduction SRC ALLOWED   every string literal of the program that reads as a
      text for the player (words with blanks, or accented letters) goes through the translation
      system (tr, translate, traduire, QT_TRANSLATE_NOOP), or is named in ALLOWED with why
  textes.py a-jour LUPDATE SRC TS          TS holds every text the program has, each translated,
      and nothing the program no longer has
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TRADUCTEURS = ("tr", "translate", "traduire", "QT_TRANSLATE_NOOP", "QT_TR_NOOP",
               "QT_TRANSLATE_N_NOOP")
LITTERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
MOT = re.compile(r"[A-Za-zÀ-ÿ]{2,}")


def sans_commentaires(texte):
    """The source with its comments blanked, literals kept, lines kept in place."""
    sortie, i, n = [], 0, len(texte)
    while i < n:
        c = texte[i]
        if texte.startswith("//", i):
            fin = texte.find("\n", i)
            fin = n if fin < 0 else fin
            sortie.append(" " * (fin - i))
            i = fin
        elif texte.startswith("/*", i):
            fin = texte.find("*/", i + 2)
            fin = n if fin < 0 else fin + 2
            sortie.append("".join(ch if ch == "\n" else " " for ch in texte[i:fin]))
            i = fin
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and texte[j] != c:
                j += 2 if texte[j] == "\\" else 1
            # A character literal, u'"' say, is blanked: it holds no text, and its quote would
            # open one.
            sortie.append(texte[i:j + 1] if c == '"' else "'" + " " * (j - i - 1) + "'")
            i = j + 1
        else:
            sortie.append(c)
            i += 1
    return "".join(sortie)


def appel_ouvert(texte, position):
    """The name of the call whose parenthesis holds `position`, or ''."""
    profondeur = 0
    i = position - 1
    while i >= 0:
        c = texte[i]
        if c == ")":
            profondeur += 1
        elif c == "(":
            if profondeur == 0:
                m = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", texte[:i])
                return m.group(1) if m else ""
            profondeur -= 1
        elif c in ";{}" and profondeur == 0:
            return ""
        i -= 1
    return ""


def lit_comme_un_texte(chaine):
    if not MOT.search(chaine):
        return False
    return " " in chaine or any(ord(c) > 127 for c in chaine)


def hors_traduction(src, permis):
    autorises = {}
    with open(permis, encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            fichier, _, chaine = ligne.partition(": ")
            autorises.setdefault(fichier, set()).add(chaine)
    fautes, vus = [], set()
    for racine, _, noms in os.walk(src):
        for nom in sorted(noms):
            if not nom.endswith((".cpp", ".h")):
                continue
            chemin = os.path.join(racine, nom)
            relatif = os.path.relpath(chemin, src)
            with open(chemin, encoding="utf-8") as f:
                texte = sans_commentaires(f.read())
            for m in LITTERAL.finditer(texte):
                chaine = m.group(1)
                debut = texte.rfind("\n", 0, m.start()) + 1
                if texte[debut:m.start()].lstrip().startswith("#"):
                    continue
                if not lit_comme_un_texte(chaine):
                    continue
                if appel_ouvert(texte, m.start()) in TRADUCTEURS:
                    continue
                if chaine in autorises.get(relatif, ()):
                    vus.add((relatif, chaine))
                    continue
                ligne = texte.count("\n", 0, m.start()) + 1
                fautes.append("%s:%d: \"%s\"" % (relatif, ligne, chaine))
    for fichier, chaines in sorted(autorises.items()):
        for chaine in sorted(chaines - {c for f, c in vus if f == fichier}):
            fautes.append("%s: \"%s\" is allowed but no longer in the program" % (fichier, chaine))
    for faute in fautes:
        print(faute)
    if fautes:
        print("%d text(s) outside the translation system: wrap them in tr() or translate(), "
              "or name them in %s with why" % (len(fautes), permis))
        return 1
    print("ok")
    return 0


def messages(ts):
    sortie = {}
    for contexte in ET.parse(ts).getroot().iter("context"):
        nom = contexte.findtext("name")
        for m in contexte.iter("message"):
            t = m.find("translation")
            sortie[(nom, m.findtext("source"), m.findtext("comment"))] = (t.get("type"), t.text or
                                                   "".join(x.text or "" for x in t))
    return sortie


def a_jour(lupdate, src, ts):
    avec = messages(ts)
    with tempfile.TemporaryDirectory() as dossier:
        copie = os.path.join(dossier, os.path.basename(ts))
        shutil.copy(ts, copie)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        "-source-language", "fr", "-tr-function-alias",
                        "translate+=traduire", src, "-ts", copie], check=True)
        extraits = messages(copie)
    fautes = []
    for cle in sorted(set(extraits) - set(avec)):
        fautes.append("new in the program, not in %s: %s %r" % (os.path.basename(ts), *cle[:2]))
    for cle in sorted(set(avec) - set(extraits)):
        fautes.append("no longer in the program: %s %r" % cle[:2])
    for cle, (sorte, traduction) in sorted(avec.items()):
        if cle in extraits and (sorte in ("unfinished", "vanished", "obsolete")
                                or not traduction.strip()):
            fautes.append("not translated: %s %r" % cle[:2])
    for faute in fautes:
        print(faute)
    if fautes:
        print("run translations/mettre_a_jour.sh, then translate what it marks unfinished")
        return 1
    print("ok: %d texts, each translated" % len(extraits))
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "hors-traduction":
        sys.exit(hors_traduction(sys.argv[2], sys.argv[3]))
    sys.exit(a_jour(*sys.argv[2:5]))
