// Thousands of seeded games played to the win through the window's handlers, with random
// presses, cheats, pauses, timer ticks and new games, the board checked after every event.
#include "doubles/game/banc.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>

#include <optional>
#include <random>

namespace {

// The two pictures a face-down card may show. verifier() compares them with what each cell
// reports, and takes anything else but the card's own face for an error.
const QString Dos = QStringLiteral("CARTE.Ico");
const QString DosAppuye = QStringLiteral("CARTEC.Ico");

// What the clock must read after `ecoule` of play: hours, minutes and seconds, as a wall clock
// would show a time of day within the first day.
QString lectureAttendue(std::chrono::milliseconds ecoule)
{
    // Milliseconds are dropped, not rounded: 59,999 gives "0:00:59" and 3,661,000 gives "1:01:01".
    // From 24 hours on, QTime is invalid and the text empty, so tic() turns such times away before
    // calling this.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ecoule.count()))
        .toString(QStringLiteral("H:mm:ss"));
}

// One player's session: one window, many games, one random stream.
class Session
{
public:
    // One seed feeds both the bench and the event stream, so the seed printed with a failure names
    // the whole session.
    explicit Session(std::uint32_t graine)
        : m_banc(QStringLiteral(DOSSIER_DONNEES), graine), m_alea(graine)
    {
        Jeu &jeu = *m_banc.jeu;
        // Looked up once and kept through every game of the session: a new game is expected to
        // reuse these same widgets, not to make others.
        for (int c = 0; c < NbCartes; ++c)
            m_cartes[c] = m_banc.carte(c);
        m_score = m_banc.etiquette("AfficheSco");
        m_coup = m_banc.etiquette("Coup");
        m_temps = m_banc.etiquette("temps");
        m_pause = m_banc.controle<QCheckBox>("Pause");
        m_boutonAide = m_banc.controle<QPushButton>("BoutonAide");
        m_nouvPartie = m_banc.controle<QPushButton>("BoutonNouvPartie");
        m_option1 = m_banc.controle<QRadioButton>("Option1");
        // Actions and timers are found by object name, and findChild gives null for a name it does
        // not find: a renaming in the window has to be followed here.
        m_menuTricher = jeu.findChild<QAction *>(QStringLiteral("MenuFichTricher"));
        m_menuRecom = jeu.findChild<QAction *>(QStringLiteral("MenuFichRecom"));
        m_menuFacile = jeu.findChild<QAction *>(QStringLiteral("MenuFiciNivFac"));
        m_minuterie4 = jeu.findChild<QTimer *>(QStringLiteral("Minuterie4"));
        m_timer1 = jeu.findChild<QTimer *>(QStringLiteral("Timer1"));
        m_timer2 = jeu.findChild<QTimer *>(QStringLiteral("Timer2"));
    }

    // Plays until `parties` games have been won; the first broken rule is returned.
    QString jouer(int parties)
    {
        // The board is checked before any event, so a bad first deal is reported as such and not
        // blamed on an event.
        if (QString e = verifier(); !e.isEmpty())
            return e;
        while (m_gagnees < parties) {
            // The three texts go in through one arg() call, which fills %3, %4 and %5 in a single
            // pass: a percent sign inside the error or the journal is not taken for a place to
            // fill.
            if (QString e = evenement(); !e.isEmpty())
                return QStringLiteral("game %1, event %2 (%3): %4\nlast events: %5")
                    .arg(m_gagnees + 1)
                    .arg(m_evenements)
                    .arg(m_journal.isEmpty() ? QString() : m_journal.last(), e,
                         m_journal.join(QStringLiteral(", ")));
        }
        return {};
    }

    int evenements() const { return m_evenements; }

private:
    const Partie &partie() const { return m_banc.jeu->partie(); }
    // isHidden() tells whether the card itself was hidden, whatever the state of the window around
    // it. A card taken off the board is hidden; a frozen one is still shown but disabled.
    bool cliquable(int c) const { return !m_cartes[c]->isHidden() && m_cartes[c]->isEnabled(); }
    bool gagnee() const { return partie().NbPaires() == NbPairesParPartie; }
    // Draws from 0 to n - 1, so n must be at least 1. Every draw moves the one stream on: adding
    // or removing a call changes all that a given seed plays afterwards.
    int au(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_alea); }

    // The card already turned is not left out: a press on it is a legal event that must count no
    // move. jouerUnePaire() filters it out itself.
    QList<int> cliquables() const
    {
        QList<int> l;
        for (int c = 0; c < NbCartes; ++c)
            if (cliquable(c))
                l.append(c);
        return l;
    }

    // Keeps the last twelve entries, the thirteenth pushing out the first: enough to read what led
    // to a failure without listing the whole session.
    void noter(const QString &quoi)
    {
        m_journal.append(quoi);
        if (m_journal.size() > 12)
            m_journal.removeFirst();
    }

    // The handlers the window would call for a press and a release that reach card c.
    void appuyer(int c)
    {
        noter(QStringLiteral("press %1").arg(c));
        // Set before the handler runs, as verifier() allows the pressed back on this card alone.
        // It stays set until relacher(), and agir() then limits what may happen meanwhile.
        m_appuyee = c;
        m_banc.jeu->Carte_MouseDown(c);
    }
    void relacher()
    {
        const int c = std::exchange(m_appuyee, -1);
        noter(QStringLiteral("release %1").arg(c));
        // Compared before the handler, which may change the card turned last. Releasing on that
        // very card is no move; any other release is one, so a card and then its partner add two.
        if (c != partie().CarteRetournee())
            ++m_coups;
        m_banc.jeu->Carte_MouseUp(c);
    }

    QString evenement()
    {
        // One event and the checks common to all. The boxes are emptied first, so that those found
        // afterwards were opened by this event; the sound journal is left to grow over the
        // session.
        ++m_evenements;
        const qint16 pairesAvant = partie().NbPaires();
        m_nouvellePartie = false;
        m_banc.boite.boites.clear();

        if (QString e = agir(); !e.isEmpty())
            return e;

        if (const QString e = verifier(); !e.isEmpty())
            return e;
        // A request for a new game opens a question and may take the score from 12 to 0, which the
        // checks below would refuse. nouvellePartie() has already checked both in its own way.
        if (m_nouvellePartie)
            return {};
        // An event makes one pair at most: a score of 5 may stay at 5 or become 6.
        if (partie().NbPaires() != pairesAvant && partie().NbPaires() != pairesAvant + 1)
            return QStringLiteral("score went from %1 to %2")
                .arg(pairesAvant)
                .arg(partie().NbPaires());
        // A won board stays won until a new game, so gagnee() alone would count the same win again
        // at each later event. Only the event that brought the score to its maximum goes past this
        // test.
        if (!gagnee() || pairesAvant == NbPairesParPartie) {
            if (!m_banc.boite.boites.isEmpty())
                return QStringLiteral("a box opened outside a win or a new game: %1")
                    .arg(m_banc.boite.boites.last().texte);
            return {};
        }

        // This very event won the game: one box, then the sound, then a frozen board.
        ++m_gagnees;
        if (m_banc.boite.boites.size() != 1
            || m_banc.boite.boites[0].titre != QStringLiteral("Bravo !"))
            return QStringLiteral("the win did not give exactly one Bravo box");
        const QStringList attendu{QStringLiteral("open Paironde1.Wav"),
                                  QStringLiteral("play Paironde1.Wav"),
                                  QStringLiteral("close Paironde1.Wav")};
        // The journal covers all the wins so far, three entries each. At the second win it must
        // hold 6 entries, and those from index 3 on must be this win's; a sound played twice or
        // left out shows in the size.
        if (m_banc.fabrique->journal().size() != 3 * m_gagnees
            || m_banc.fabrique->journal().mid(3 * (m_gagnees - 1)) != attendu)
            return QStringLiteral("the win sound was not opened, played and closed once: %1")
                .arg(m_banc.fabrique->journal().join(u'|'));
        for (Cellule *c : m_cartes)
            if (c->isEnabled())
                return QStringLiteral("card %1 still reacts after the win").arg(c->index());
        if (m_minuterie4->isActive() || !m_banc.jeu->chronometre().arrete())
            return QStringLiteral("the clock still runs after the win");
        if (m_boutonAide->isEnabled() || m_menuTricher->isEnabled())
            return QStringLiteral("the cheat is still offered at the win");
        return {};
    }

    // One random event, as a player or the timers would give it.
    QString agir()
    {
        // A press may last over several events. One draw in six ticks a timer, one cheats and four
        // release the card; no second press can start, so m_appuyee always names a single card.
        if (m_appuyee >= 0) {
            // Holding a card down, the player may still type a shortcut, and timers still tick.
            switch (au(6)) {
            case 0:
                return tic();
            case 1:
                noter(QStringLiteral("F3 while pressing"));
                m_menuTricher->trigger();
                return {};
            default:
                relacher();
                return {};
            }
        }

        const QList<int> libres = cliquables();
        // The limits below are cumulative, in thousandths: a pair is played for 0 to 349 (35%), a
        // card pressed for 350 to 559 (21%), and so on down to a new game for 990 to 999 (1%).
        // Moving one limit also changes the share of the next case.
        const int tirage = au(1000);
        // Has to come before the cases that draw from `libres`: with all cards frozen the list is
        // empty, and au(0) has no valid range. New games get 35% here, since only one answered Oui
        // lets the session go on to another win.
        if (gagnee()) {
            // The board is frozen: only commands and ticks, and clicks that must miss.
            if (tirage < 300)
                return cliquerParLaFenetre(au(NbCartes));
            if (tirage < 600)
                return tic();
            if (tirage < 650)
                return tricher();
            return nouvellePartie();
        }
        if (tirage < 350)
            return jouerUnePaire(libres);
        // Only the press: the card stays held, and a later event releases it.
        if (tirage < 560) {
            appuyer(libres[au(libres.size())]);
            return {};
        }
        // Both clicks fall within one event, with no timer tick between them.
        if (tirage < 610) {
            const int c = libres[au(libres.size())];
            noter(QStringLiteral("double-click %1").arg(c));
            // The second press and release find the card already turned.
            appuyer(c);
            relacher();
            appuyer(c);
            relacher();
            return {};
        }
        if (tirage < 660)
            return cliquerParLaFenetre(au(NbCartes));
        if (tirage < 680) {
            const int c = au(NbCartes);
            noter(QStringLiteral("window double-click %1").arg(c));
            // Counted before the click, which changes the card turned last. The two clicks of a
            // double-click are worth one move, and none on a hidden, frozen or already turned
            // card.
            if (cliquable(c) && c != partie().CarteRetournee())
                ++m_coups;
            QTest::mouseDClick(m_banc.jeu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               m_banc.centre(c));
            return {};
        }
        if (tirage < 850)
            return tic();
        if (tirage < 865)
            return tricher();
        if (tirage < 940) {
            noter(QStringLiteral("pause"));
            m_pause->click();
            const Chronometre &chrono = m_banc.jeu->chronometre();
            if (chrono.arrete())
                return {};
            const auto lu = chrono.lecture(m_banc.horloge.maintenant());
            if (m_pause->isChecked()) {
                if (m_minuterie4->isActive())
                    return QStringLiteral("the clock still ticks in a pause");
                // The reading is kept before the clock moves on by up to 99,999 ms. Paused at
                // 42,000 ms and left for 60,000 ms, the game must still read 42,000 ms when the
                // pause ends.
                m_lectureEnPause = lu;
                avancer(std::chrono::milliseconds(au(100000)));
            } else if (m_lectureEnPause && lu != *m_lectureEnPause) {
                // The pause neither loses time nor counts its own.
                return QStringLiteral("the clock resumed at %1 ms, paused at %2 ms")
                    .arg(lu.count())
                    .arg(m_lectureEnPause->count());
            }
            return {};
        }
        if (tirage < 990) {
            const bool parOption = au(2);
            noter(parOption ? QStringLiteral("Option1") : QStringLiteral("menu Facile"));
            if (parOption)
                m_option1->click();
            else
                m_menuFacile->trigger();
            // Holds at any moment of an unfinished game, a cool-down included.
            if (!m_boutonAide->isEnabled())
                return QStringLiteral("choosing Facile did not give the cheat button back");
            return {};
        }
        return nouvellePartie();
    }

    // A player who remembers: a card, then its partner, each a whole click.
    QString jouerUnePaire(const QList<int> &libres)
    {
        // With card 4 turned and card 9 its partner, both are left out: 4 would count no move, and
        // 9 would make a pair at the first click.
        QList<int> candidates;
        for (int c : libres)
            if (c != partie().CarteRetournee() && m_banc.partenaire(c) != partie().CarteRetournee())
                candidates.append(c);
        // Happens when just the turned card and its partner can be clicked. A plain press on one
        // of the two keeps the game moving, and lets the last pair be completed.
        if (candidates.isEmpty()) {
            appuyer(libres[au(libres.size())]);
            return {};
        }
        const int a = candidates[au(candidates.size())];
        appuyer(a);
        relacher();
        // The board between the two clicks is checked here, as evenement() only sees it after the
        // second.
        if (QString e = verifier(); !e.isEmpty())
            return e;
        // Read after the first click, so that the increase required below can come from the
        // partner's click alone.
        const qint16 paires = partie().NbPaires();
        appuyer(m_banc.partenaire(a));
        relacher();
        if (partie().NbPaires() != paires + 1)
            return QStringLiteral("a card and its partner turned one after the other made no pair");
        return {};
    }

    // Time passes; it is play time while the game runs outside a pause.
    void avancer(std::chrono::milliseconds d)
    {
        // The test clock moves on in every case; m_ecoule follows only in an unfinished game
        // outside a pause, and is what the displayed time is compared with.
        m_banc.horloge.avancer(d);
        if (!gagnee() && !m_pause->isChecked())
            m_ecoule += d;
    }

    // Through the real window, aimed at a cell wherever it is: hidden and frozen cards are missed.
    QString cliquerParLaFenetre(int c)
    {
        noter(QStringLiteral("window click %1").arg(c));
        // Worked out before the press, as the click may change the card turned last. The button
        // drawn below plays no part in it: right and middle clicks are expected to turn a card as
        // the left one does.
        const bool tour = cliquable(c) && c != partie().CarteRetournee();
        if (tour)
            ++m_coups;
        const Qt::MouseButton bouton
            = std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[au(3)];
        m_banc.appuyer(c, bouton);
        // A press that should have missed must not leave the pressed back on the card; this can
        // only be seen before the release.
        if (m_cartes[c]->fichier() == DosAppuye && !tour)
            return QStringLiteral("a press reached card %1, which cannot be clicked").arg(c);
        m_banc.relacher(c, bouton);
        return {};
    }

    // A timer that is running fires, the test clock moving on by its interval.
    QString tic()
    {
        // The running timers are packed at the front and the first n entries drawn from. With none
        // running the event does nothing, as au(0) could not be called.
        std::array<QTimer *, 3> actifs{};
        int n = 0;
        for (QTimer *t : {m_minuterie4, m_timer1, m_timer2})
            if (t->isActive())
                actifs[n++] = t;
        if (n == 0)
            return {};
        QTimer *t = actifs[au(n)];
        noter(t->objectName());
        // The clock moves before the handler is called, so that the handler reads the time at
        // which the timer would have fired.
        avancer(std::chrono::milliseconds(t->interval()));
        if (t == m_minuterie4) {
            m_banc.jeu->Minuterie4_Timer();
            // Must stay ahead of the comparison, lectureAttendue() being able to write only times
            // below 24 hours.
            if (m_ecoule >= std::chrono::hours(24))
                return QStringLiteral("a game outlasted the day this check can write out");
            if (m_temps->text() != lectureAttendue(m_ecoule))
                return QStringLiteral("the clock shows %1 after %2 ms of play")
                    .arg(m_temps->text())
                    .arg(m_ecoule.count());
        } else if (t == m_timer1) {
            // A cheat ends in two steps: Timer1 closes the reveal and starts Timer2, whose own end
            // gives the button back. Each must leave its timer stopped.
            m_banc.jeu->Timer1_Timer();
            if (m_timer1->isActive() || !m_timer2->isActive())
                return QStringLiteral("the end of the reveal did not start the cool-down");
        } else {
            m_banc.jeu->Timer2_Timer();
            if (m_timer2->isActive() || !m_boutonAide->isEnabled())
                return QStringLiteral("the end of the cool-down did not give the button back");
        }
        return {};
    }

    // Checks nothing itself: a click on a disabled button does nothing, and whatever a cheat
    // changes is judged by verifier() after the event.
    QString tricher()
    {
        if (au(2)) {
            noter(QStringLiteral("Tricher button"));
            m_boutonAide->click();
        } else {
            noter(QStringLiteral("Trichier menu"));
            m_menuTricher->trigger();
        }
        return {};
    }

    QString nouvellePartie()
    {
        const int reponse
            = std::array{BoiteMessage::Oui, BoiteMessage::Non, BoiteMessage::Annuler}[au(3)];
        // The answer has to be in place before the click, which opens the box.
        m_banc.boite.reponse = reponse;
        const bool parBouton = au(2);
        noter(QStringLiteral("new game by %1, answered %2")
                  .arg(parBouton ? "button" : "menu")
                  .arg(reponse));
        // Set whatever the answer: a refusal opens the question box too, and evenement() would
        // otherwise report it as out of place.
        m_nouvellePartie = true;
        const qint64 coups = partie().NbCoups();
        const auto paires = partie().PaireCarte();
        if (parBouton)
            m_nouvPartie->click();
        else
            m_menuRecom->trigger();
        if (m_banc.boite.boites.size() != 1
            || m_banc.boite.boites[0].texte != QStringLiteral("Voulez-vous vraiment recommencer ?"))
            return QStringLiteral("the new game did not ask once");
        // Non and Annuler must both leave the move count and the deal as they were.
        if (reponse != BoiteMessage::Oui) {
            if (partie().NbCoups() != coups || partie().PaireCarte() != paires)
                return QStringLiteral("answering %1 changed the game").arg(reponse);
            return {};
        }
        // The session's own counts restart with the game. The pause reading goes too, as it
        // belongs to the old game's clock. Wins and events run on over the session.
        m_lectureEnPause.reset();
        m_coups = 0;
        m_ecoule = {};
        if (partie().NbCoups() != 0 || partie().NbPaires() != 0
            || m_score->text() != QStringLiteral("0"))
            return QStringLiteral("the new game did not start at zero");
        for (Cellule *c : m_cartes)
            if (!cliquable(c->index()))
                return QStringLiteral("card %1 did not come back with the new game")
                    .arg(c->index());
        if (!m_minuterie4->isActive() || m_pause->isChecked())
            return QStringLiteral("the new game's clock does not run");
        return {};
    }

    // What must hold after every event, whatever happened before.
    QString verifier() const
    {
        const Partie &p = partie();
        const Jeu &jeu = *m_banc.jeu;

        // Indexed by pair number, 1 to NbPairesParPartie, place 0 staying unused. The range test
        // in the loop must come before the count, or a wrong number would write outside the array.
        std::array<int, NbPairesParPartie + 1> parPaire{};
        for (int c = 0; c < NbCartes; ++c) {
            if (p.PaireCarte(c) < 1 || p.PaireCarte(c) > NbPairesParPartie)
                return QStringLiteral("card %1 has pair number %2").arg(c).arg(p.PaireCarte(c));
            ++parPaire[p.PaireCarte(c)];
        }
        for (int n = 1; n <= NbPairesParPartie; ++n)
            if (parPaire[n] != 2)
                return QStringLiteral("pair number %1 is on %2 cards").arg(n).arg(parPaire[n]);
        // PaireCarte has one place more than there are cards; the deal must leave it at zero.
        if (p.PaireCarte(NbCartes) != 0)
            return QStringLiteral("the unused pair slot was written");

        if (p.CarteRetournee() != AucuneCarte
            && (p.CarteRetournee() < 0 || p.CarteRetournee() >= NbCartes))
            return QStringLiteral("the card turned last is %1").arg(p.CarteRetournee());

        int visibles = 0;
        for (int c = 0; c < NbCartes; ++c) {
            const Cellule *cell = m_cartes[c];
            // The two are opposites: being equal means that the game and the window disagree about
            // this card.
            if (p.surPlateau(c) == cell->isHidden())
                return QStringLiteral("card %1 is %2 on the board but %3")
                    .arg(c)
                    .arg(p.surPlateau(c) ? "still" : "no longer",
                         cell->isHidden() ? "hidden" : "shown");
            if (!cell->isHidden())
                ++visibles;
            const QString montre = cell->fichier();
            const QString face = jeu.TableIcones()[p.PaireCarte(c)];
            if (montre != Dos && montre != DosAppuye && montre != face)
                return QStringLiteral("card %1 shows %2, neither its back nor its face %3")
                    .arg(c)
                    .arg(montre, face);
            // Catches a pressed back left behind by a release, a cheat or a new game.
            if (montre == DosAppuye && c != m_appuyee)
                return QStringLiteral("card %1 shows the pressed back with no press on it").arg(c);
            // Outside a reveal only the card turned last shows its face.
            if (!cell->isHidden() && montre == face && !m_timer1->isActive()
                && c != p.CarteRetournee())
                return QStringLiteral("card %1 shows its face outside a reveal").arg(c);
        }

        const int score = m_score->text().toInt();
        if (m_score->text() != QString::number(p.NbPaires()))
            return QStringLiteral("the score reads %1 for %2 pairs")
                .arg(m_score->text())
                .arg(p.NbPaires());
        // Each pair takes two cards off the board: at a score of 3, six are hidden. The label was
        // matched with the game's count just above, so its number can be relied on here.
        if (visibles != NbCartes - 2 * score)
            return QStringLiteral("%1 cards on the board for a score of %2")
                .arg(visibles)
                .arg(score);
        // Every completed turn counts one move, anything else none.
        if (p.NbCoups() != m_coups)
            return QStringLiteral("the game counts %1 moves, %2 were played")
                .arg(p.NbCoups())
                .arg(m_coups);
        if (m_coup->text() != QStringLiteral("Coup %1").arg(m_coups))
            return QStringLiteral("the move counter reads %1 after %2 moves")
                .arg(m_coup->text())
                .arg(m_coups);
        if (p.NbPaires() == NbPairesParPartie)
            for (const Cellule *cell : m_cartes)
                if (cell->isEnabled())
                    return QStringLiteral("card %1 reacts on a won board").arg(cell->index());
        return {};
    }

    // Declared first, so destroyed last: the widget, action and timer pointers below belong to its
    // window and are not deleted here.
    Banc m_banc;
    std::mt19937 m_alea;
    std::array<Cellule *, NbCartes> m_cartes{};
    QLabel *m_score = nullptr;
    QLabel *m_coup = nullptr;
    QLabel *m_temps = nullptr;
    QCheckBox *m_pause = nullptr;
    QPushButton *m_boutonAide = nullptr;
    QPushButton *m_nouvPartie = nullptr;
    QRadioButton *m_option1 = nullptr;
    QAction *m_menuTricher = nullptr;
    QAction *m_menuRecom = nullptr;
    QAction *m_menuFacile = nullptr;
    QTimer *m_minuterie4 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;

    // The card held down, or -1 for none, 0 being a real card.
    int m_appuyee = -1;
    // The moves played and the time of play in this game, as the player counts them.
    qint64 m_coups = 0;
    std::chrono::milliseconds m_ecoule{};
    bool m_nouvellePartie = false;
    // Empty until a pause is taken in the current game; the resume check is skipped while it is.
    std::optional<Chronometre::Duree> m_lectureEnPause;
    int m_gagnees = 0;
    int m_evenements = 0;
    QStringList m_journal;
};

} // namespace

class TestEndurance : public QObject
{
    Q_OBJECT
private slots:
    void partiesJusquALaVictoire_data();
    void partiesJusquALaVictoire();
};

// Each row gets its own Session, hence a fresh window and random stream. The column names must
// match those fetched in the test.
void TestEndurance::partiesJusquALaVictoire_data()
{
    QTest::addColumn<std::uint32_t>("graine");
    QTest::addColumn<int>("parties");
    // Sessions of many games in one window: what one game leaves behind meets the next.
    for (std::uint32_t graine : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::addRow("session %u", graine) << graine << PARTIES_PAR_SESSION;
}

void TestEndurance::partiesJusquALaVictoire()
{
    QFETCH(std::uint32_t, graine);
    QFETCH(int, parties);
    Session session(graine);
    const QString erreur = session.jouer(parties);
    // The first broken rule ends the session, as the counts kept here could no longer be compared
    // with the game's.
    if (!erreur.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(graine).arg(erreur)));
    qInfo("%d games won in %d events", parties, session.evenements());
}

QTEST_MAIN(TestEndurance)
#include "tst_endurance.moc"
