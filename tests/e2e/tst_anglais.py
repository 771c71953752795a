"""The installed program on a desktop that speaks English, as a screen reader meets it through
AT-SPI: it finds its English translation where it is installed, and the window, its menus, the
cards and the score read in English; a card pressed says its face in English."""

import re

import bureau
import lecteur_ecran

NOM_CARTE = re.compile(r"^Card row (\d), column (\d): (.+)$")


class Anglais(lecteur_ecran.CasLecteurEcran):

    def setUp(self):
        self.jeu, self.application = self.demarrer_lu({"LANG": "en_US.UTF-8", "LANGUAGE": "en"})

    def noms(self):
        return [e.name for e in lecteur_ecran.elements(self.application) if e.name]

    def cartes(self):
        """(row, column) -> (accessible, what its name says), from the English names."""
        sortie = {}
        for e in lecteur_ecran.elements(self.application):
            m = NOM_CARTE.match(e.name or "")
            if m:
                sortie[(int(m.group(1)), int(m.group(2)))] = (e, m.group(3))
        return sortie

    def test_tout_en_anglais(self):
        noms = self.noms()
        for attendu in ("Score: 0", "Restart", "Cheat", "Easy", "Game", "Pause"):
            self.assertIn(attendu, noms)
        francais = [n for n in noms if re.search(r"[éèàç«»]|\b(Jeu|Recommencer|Tricher|Coup)\b", n)]
        self.assertEqual(francais, [])

        cartes = bureau.attendre(lambda: (lambda c: c if len(c) == 40 else None)(self.cartes()),
                                 quoi="the forty cards named in English")
        self.assertEqual({etat for _, etat in cartes.values()}, {"face down"})
        element, _ = cartes[(1, 1)]
        action = element.queryAction()
        noms_actions = [action.getName(i) for i in range(action.nActions)]
        self.assertTrue(action.doAction(noms_actions.index("Press")))
        bureau.attendre(lambda: NOM_CARTE.match(element.name or "")
                        and NOM_CARTE.match(element.name).group(3) != "face down",
                        quoi="the card pressed named by its face")
        face = NOM_CARTE.match(element.name).group(3)
        self.assertNotRegex(face, r"[éèàçœ]|\b(carré|soleil|goutte|sur fond)\b")


if __name__ == "__main__":
    bureau.principal()
