// A spoilt win sound, played through GStreamer on a silent output: each failed command gets its
// box, nothing hangs, and the next game plays. A long one keeps the window drawn, lets nothing
// else run, and gives way to the close box.
#include "bancsonore.h"
#include "doubles/media/fixtureswav.h"
#include "fichiersabimes.h"
#include "media/commandes/erreurmci.h"

#include <QAccessible>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

Q_DECLARE_METATYPE(ErreurMci)

namespace {

const QString Son = QStringLiteral("Paironde1.Wav");
const QString Ouvrir = QStringLiteral("open Paironde1.Wav alias wave");
const QString Jouer = QStringLiteral("play wave wait");
const QString Fermer = QStringLiteral("close wave");
const QString TitreMci = QStringLiteral("Erreur MCI");

// The command a box of the media layer names, or nothing when it names none.
QString commandeDe(const QString &texte)
{
    const qsizetype debut = texte.lastIndexOf(QStringLiteral(" [Commande: "));
    if (debut <= 0 || !texte.endsWith(u']'))
        return {};
    return texte.mid(debut + 12).chopped(1);
}

// The box of `commande` failed for `e`.
QString boiteMci(ErreurMci e, const QString &commande)
{
    return texteErreurMci(quint32(e)) + QStringLiteral(" [Commande: ") + commande + u']';
}

// Wins a game with the sound in `dossier`, and gives the texts of the media layer's boxes, in
// order, each checked for its form on the way.
QStringList gagnerAvecLeSon(const QString &dossier)
{
    BancSonore b(dossier);
    for (int paire = 0; paire < NbPairesParPartie; ++paire)
        b.jouerUnePaire();
    if (b.jeu->partie().NbPaires() != NbPairesParPartie || b.boite.boites.isEmpty()
        || b.boite.boites[0].titre != QStringLiteral("Bravo !"))
        return {QStringLiteral("the game was not won")};
    if (QGuiApplication::overrideCursor())
        return {QStringLiteral("the busy pointer stayed")};

    QStringList echecs;
    for (const BoiteEnregistree::Boite &boite : std::as_const(b.boite.boites)) {
        if (boite.titre != TitreMci)
            continue;
        if (boite.style != BoiteMessage::Information || commandeDe(boite.texte).isEmpty()
            || boite.texte.startsWith(QStringLiteral("Erreur inconnue")))
            return {QStringLiteral("a box that does not say what failed: ") + boite.texte};
        echecs.append(boite.texte);
    }

    // The program carries on: a new game, and a pair in it.
    b.boite.boites.clear();
    b.jeu->MenuFichRecom_Click();
    b.jouerUnePaire();
    if (b.jeu->partie().NbPaires() != 1 || b.boite.boites.size() != 1)
        return {QStringLiteral("the next game does not play")};
    return echecs;
}

// A sound file whose header says something no sound can be.
bool ecrireEnTete(const QString &chemin, quint16 voies, quint32 frequence, quint16 bits,
                  quint16 alignement, quint32 donnees)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream flux(&f);
    flux.setByteOrder(QDataStream::LittleEndian);
    flux.writeRawData("RIFF", 4);
    flux << quint32(36 + 4000);
    flux.writeRawData("WAVEfmt ", 8);
    flux << quint32(16) << quint16(1) << voies << frequence << quint32(frequence * alignement)
         << alignement << bits;
    flux.writeRawData("data", 4);
    flux << donnees;
    const QByteArray silence(4000, '\0');
    flux.writeRawData(silence.constData(), int(silence.size()));
    return flux.status() == QDataStream::Ok;
}

// Watches, from the application, what reaches the program while a command waits: what it lets
// through, it writes down. At its first paint there it runs what the test gives.
class Temoin : public QObject
{
public:
    explicit Temoin(const bool &attente) : m_attente(attente)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Temoin() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList pendant;
    QStringList apres;
    std::function<void()> aLaPremierePeinture;

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        const char *quoi = nullptr;
        switch (e->type()) {
        case QEvent::Paint:
            quoi = "paint";
            break;
        case QEvent::MouseButtonPress:
            quoi = "press";
            break;
        case QEvent::KeyPress:
            quoi = "key";
            break;
        case QEvent::Shortcut:
            quoi = "shortcut";
            break;
        case QEvent::Timer:
            quoi = "timer";
            break;
        case QEvent::Close:
            quoi = "close";
            break;
        default:
            return false;
        }
        // An object without a name is told by its class.
        const QString nom = objet->objectName().isEmpty()
            ? QString::fromLatin1(objet->metaObject()->className())
            : objet->objectName();
        (m_attente ? pendant : apres).append(QLatin1String(quoi) + u' ' + nom);
        if (m_attente && e->type() == QEvent::Paint && aLaPremierePeinture)
            std::exchange(aLaPremierePeinture, nullptr)();
        return false;
    }

private:
    const bool &m_attente;
};

} // namespace

class TestSonAbime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sonAbime_data();
    void sonAbime();
    void enTeteAbsurde_data();
    void enTeteAbsurde();
    void sonLong_data();
    void sonLong();
};

void TestSonAbime::initTestCase()
{
    // The real sound plays without a box: the outputs work here.
    DossierAbime dossier;
    QCOMPARE(gagnerAvecLeSon(dossier.chemin()), QStringList());
}

void TestSonAbime::sonAbime_data()
{
    QTest::addColumn<Degat>("degat");
    // Why the open fails; Aucune: the sound plays.
    QTest::addColumn<ErreurMci>("cause");
    QTest::newRow("missing") << Degat::Manquant << ErreurMci::FichierIntrouvable;
    for (Degat d : {Degat::Vide, Degat::EnTeteCoupe, Degat::Texte, Degat::Binaire, Degat::PngGeant})
        QTest::addRow("%s", qPrintable(nomDegat(d))) << d << ErreurMci::FormatIllisible;
    // Refused before GStreamer reads a byte: a folder, a link to /dev/zero, a pipe.
    for (Degat d : {Degat::Dossier, Degat::Peripherique, Degat::Tube})
        QTest::addRow("%s", qPrintable(nomDegat(d))) << d << ErreurMci::PasUnFichierOrdinaire;
    // What is left of a cut sound still plays.
    QTest::addRow("%s", qPrintable(nomDegat(Degat::Tronque)))
        << Degat::Tronque << ErreurMci::Aucune;
}

void TestSonAbime::sonAbime()
{
    QFETCH(Degat, degat);
    QFETCH(ErreurMci, cause);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(Son, degat));
    // Once the open has failed, the alias does not exist: play and close fail too, each told.
    const QStringList echecs = cause == ErreurMci::Aucune
        ? QStringList()
        : QStringList{boiteMci(cause, Ouvrir), boiteMci(ErreurMci::AliasInconnu, Jouer),
                      boiteMci(ErreurMci::AliasInconnu, Fermer)};
    QCOMPARE(gagnerAvecLeSon(dossier.chemin()), echecs);
}

void TestSonAbime::enTeteAbsurde_data()
{
    QTest::addColumn<quint16>("voies");
    QTest::addColumn<quint32>("frequence");
    QTest::addColumn<quint16>("bits");
    QTest::addColumn<quint16>("alignement");
    QTest::addColumn<quint32>("donnees");
    QTest::newRow("no channel") << quint16(0) << 44100u << quint16(16) << quint16(2) << 4000u;
    QTest::newRow("65535 channels")
        << quint16(65535) << 44100u << quint16(16) << quint16(2) << 4000u;
    QTest::newRow("zero rate") << quint16(1) << 0u << quint16(16) << quint16(2) << 4000u;
    QTest::newRow("huge rate") << quint16(1) << 4000000000u << quint16(16) << quint16(2) << 4000u;
    QTest::newRow("zero bits") << quint16(1) << 44100u << quint16(0) << quint16(2) << 4000u;
    QTest::newRow("odd bits") << quint16(1) << 44100u << quint16(7) << quint16(1) << 4000u;
    QTest::newRow("zero block") << quint16(1) << 44100u << quint16(16) << quint16(0) << 4000u;
    QTest::newRow("4 GB of data claimed")
        << quint16(1) << 44100u << quint16(16) << quint16(2) << 0xffffffffu;
}

void TestSonAbime::enTeteAbsurde()
{
    QFETCH(quint16, voies);
    QFETCH(quint32, frequence);
    QFETCH(quint16, bits);
    QFETCH(quint16, alignement);
    QFETCH(quint32, donnees);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(Son, Degat::Manquant));
    QVERIFY(ecrireEnTete(dossier.chemin(Son), voies, frequence, bits, alignement, donnees));

    // Played or refused, but each failure told once, and an open refused takes the rest with it.
    const QStringList boites = gagnerAvecLeSon(dossier.chemin());
    QStringList echecs;
    for (const QString &texte : boites)
        echecs.append(commandeDe(texte));
    QVERIFY2(QSet<QString>(echecs.cbegin(), echecs.cend()).size() == echecs.size()
                 && (echecs.isEmpty() || echecs == QStringList{Jouer}
                     || echecs == QStringList{Ouvrir, Jouer, Fermer}),
             qPrintable(boites.join(QStringLiteral(" | "))));
}

void TestSonAbime::sonLong_data()
{
    QTest::addColumn<quint32>("secondes");
    QTest::addColumn<bool>("fermer");
    QTest::newRow("played to its end") << 2u << false;
    // Some forty minutes, as a header can claim; the close box ends it.
    QTest::newRow("closed meanwhile") << 2400u << true;
}

void TestSonAbime::sonLong()
{
    QFETCH(quint32, secondes);
    QFETCH(bool, fermer);
    DossierAbime dossier;
    QVERIFY(dossier.abimer(Son, Degat::Manquant));
    QVERIFY(fixtures::ecrireWavSilencieux(dossier.chemin(Son), int(secondes)));
    BancSonore b(dossier.chemin());
    Jeu &jeu = *b.jeu;
    QVERIFY(QTest::qWaitForWindowExposed(&jeu));
    QCoreApplication::processEvents();
    const auto *horloge = jeu.findChild<QTimer *>(QStringLiteral("Minuterie4"));
    QVERIFY(horloge && horloge->isActive());

    Temoin temoin(b.mci.attente);
    // The box goes: the board under it is drawn again.
    b.boite.pendant = [&] { jeu.update(); };
    temoin.aLaPremierePeinture = [&] {
        // A click on one of the last two cards, still face up, and a key for the window.
        for (Cellule *c : jeu.findChildren<Cellule *>())
            if (c->isVisible())
                QTest::mouseClick(jeu.windowHandle(), Qt::LeftButton, {},
                                  c->mapTo(&jeu, c->rect().center()));
        QTest::keyClick(&jeu, Qt::Key_A);
        // And a screen reader's press on "Recommencer", which comes as a call.
        auto *recommencer = jeu.findChild<QPushButton *>(QStringLiteral("BoutonNouvPartie"));
        QAccessible::queryAccessibleInterface(recommencer)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        if (fermer)
            jeu.windowHandle()->close();
    };
    for (int paire = 0; paire < NbPairesParPartie; ++paire)
        b.jouerUnePaire();

    // The new game's question only once the sound is over.
    QCOMPARE(b.boite.boites.size(), 1);
    QCOMPARE(b.boite.boites[0].titre, QStringLiteral("Bravo !"));
    // Drawn while the sound played, and nothing else reached the program.
    QVERIFY2(!temoin.pendant.isEmpty()
                 && temoin.pendant.filter(QStringLiteral("paint")) == temoin.pendant,
             qPrintable(temoin.pendant.join(QStringLiteral(", "))));
    QVERIFY(temoin.pendant.contains(QStringLiteral("paint Jeu")));
    // The win went through to its end, the clock stopped before it could tick.
    QVERIFY(!horloge->isActive());
    for (Cellule *c : jeu.findChildren<Cellule *>())
        QVERIFY(!c->isEnabled());
    QCOMPARE(jeu.isVisible(), true);

    // What the player gave comes after, in its order: the click, the key, then the close.
    QTRY_VERIFY(temoin.apres.contains(QStringLiteral("key Jeu")));
    const qsizetype clic = temoin.apres.indexOf(QStringLiteral("press JeuClassWindow"));
    QVERIFY2(clic >= 0 && clic < temoin.apres.indexOf(QStringLiteral("key Jeu")),
             qPrintable(temoin.apres.join(QStringLiteral(", "))));
    QTRY_COMPARE(jeu.isVisible(), !fermer);
    QTRY_COMPARE(b.boite.boites.size(), 2);
    QCOMPARE(b.boite.boites[1].titre, QStringLiteral("Attention"));
}

QTEST_MAIN(TestSonAbime)
#include "tst_son_abime.moc"
