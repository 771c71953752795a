// The playback routine: which commands a file name gives, the boxes of failures, the pointer.
#include "doubles/media/fabriquefactice.h"
#include "doubles/plateforme/boiteenregistree.h"
#include "media/lecteurmedia.h"

#include <QApplication>
#include <QTest>

namespace {

// Writes down each command, and whether the busy pointer was up when it was sent.
class MciEspion : public Mci
{
public:
    explicit MciEspion(std::unique_ptr<FabriquePeripheriques> fabrique) : Mci(std::move(fabrique))
    {
    }

    // Writes the command down before anything can fail, so the lists also hold refused commands.
    // The real layer then answers, unless a code is forced.
    quint32 mciSendString(const QString &commande) override
    {
        // Null when no override is set, hence the test before shape() below; such a command is
        // recorded as sent without the busy pointer.
        const QCursor *curseur = QGuiApplication::overrideCursor();
        commandes.append(commande);
        curseurOccupe.append(curseur && curseur->shape() == Qt::WaitCursor);
        // Zero stands for "not forced", so a success cannot be imposed. While a code is forced the
        // command stops here and no device changes state.
        return codeForce ? codeForce : Mci::mciSendString(commande);
    }

    QStringList commandes;
    // Runs in step with commandes: entry i tells the pointer's state when command i was sent.
    QList<bool> curseurOccupe;
    // A code the real layer never gives, such as one beyond 16 bits.
    quint32 codeForce = 0;
};

} // namespace

class TestLecteurMedia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandesSelonLExtension_data();
    void commandesSelonLExtension();
    void rienPourLesAutresNoms_data();
    void rienPourLesAutresNoms();
    void sonIntrouvableDonneTroisBoites();
    void chaqueEchecASaBoiteEtLaSuiteContinue();
    void codeHorsDeSeizeBitsMontreSaBoite();
    void curseurOccupePendantEtRenduApres_data();
    void curseurOccupePendantEtRenduApres();
    void envoyerCommandeSansEchecNeMontreRien();

private:
    // Not owned: the factory belongs to m_mci, so this is valid only from init() to cleanup().
    FabriqueFactice *m_fabrique = nullptr;
    std::unique_ptr<MciEspion> m_mci;
    BoiteEnregistree m_boite;
    // Built on m_mci and m_boite, and declared after both so that it is destroyed before them.
    std::unique_ptr<LecteurMedia> m_lecteur;
};

// Qt Test calls this before each test function and again for each data row, so no alias left open
// by one row reaches the next.
void TestLecteurMedia::init()
{
    auto fabrique = std::make_unique<FabriqueFactice>();
    // Taken before the move, which leaves the local pointer null.
    m_fabrique = fabrique.get();
    m_mci = std::make_unique<MciEspion>(std::move(fabrique));
    // The box recorder lives as long as the test object, unlike the layer and the player rebuilt
    // here, so its boxes would pile up from test to test.
    m_boite.boites.clear();
    m_lecteur = std::make_unique<LecteurMedia>(*m_mci, m_boite);
}

void TestLecteurMedia::cleanup()
{
    // The player goes before the layer it was given.
    m_lecteur.reset();
    m_mci.reset();
    m_fabrique = nullptr;
}

void TestLecteurMedia::commandesSelonLExtension_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("commandes");

    // Mixed case on purpose: the extension is recognised whatever its case, while the command
    // keeps the name as written.
    QTest::newRow("win sound") << "Paironde1.Wav"
                               << QStringList{"open Paironde1.Wav alias wave", "play wave wait",
                                              "close wave"};
    QTest::newRow("WAV") << "FIN.WAV"
                         << QStringList{"open FIN.WAV alias wave", "play wave wait", "close wave"};
    QTest::newRow("mid") << "Air.Mid"
                         << QStringList{"open Air.Mid type sequencer alias song", "play song wait",
                                        "close song"};
    // A film takes a single command, with no alias and no wait.
    QTest::newRow("avi") << "Film.AVI" << QStringList{"play Film.AVI fullscreen"};
    // Quotes appear only when the name holds a blank, and they enclose the folder as well.
    QTest::newRow("blank quoted") << "mes sons/la fin.wav"
                                  << QStringList{"open \"mes sons/la fin.wav\" alias wave",
                                                 "play wave wait", "close wave"};
    QTest::newRow("blank quoted film")
        << "un film.avi" << QStringList{"play \"un film.avi\" fullscreen"};
    QTest::newRow("blank quoted midi") << "mon air.mid"
                                       << QStringList{"open \"mon air.mid\" type sequencer alias "
                                                      "song",
                                                      "play song wait", "close song"};
}

void TestLecteurMedia::commandesSelonLExtension()
{
    QFETCH(QString, fichier);
    m_lecteur->FichierMedia = fichier;
    m_lecteur->JouerFichier();
    QTEST(m_mci->commandes, "commandes");
    if (!fichier.contains(u'.')) {
        QCOMPARE(m_boite.boites.size(), 3);
        QVERIFY(m_boite.boites.at(0).texte.startsWith(
            texteErreurMci(quint32(ErreurMci::ExtensionInconnue))));
        return;
    }
    // For a film the only command is a play, yet the journal starts with an open: "play Film.AVI
    // fullscreen" gives "open Film.AVI", the layer opening the file by itself.
    QVERIFY(m_boite.boites.isEmpty());
    // The quoted name reached the device whole.
    QCOMPARE(m_fabrique->journal().first(), QStringLiteral("open ") + fichier);
}

void TestLecteurMedia::rienPourLesAutresNoms_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("empty") << "";
    // Names shorter than an extension must be handled too.
    QTest::newRow("one letter") << "a";
    QTest::newRow("two letters") << "av";
    QTest::newRow("text") << "notes.txt";
    // "midi" and "wave" begin with a known extension or resemble it; only an exact one counts.
    QTest::newRow("midi spelt long") << "air.midi";
    QTest::newRow("wave in a longer extension") << "son.wave";
    QTest::newRow("no dot") << "sonwav0";
}

void TestLecteurMedia::rienPourLesAutresNoms()
{
    QFETCH(QString, fichier);
    m_lecteur->FichierMedia = fichier;
    m_lecteur->JouerFichier();
    QVERIFY(m_mci->commandes.isEmpty());
    QVERIFY(m_boite.boites.isEmpty());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// The failed open leaves no device named wave, so play and close fail in their turn: the player
// sends all three commands whatever the earlier answers.
void TestLecteurMedia::sonIntrouvableDonneTroisBoites()
{
    m_fabrique->rendreIntrouvable("Paironde1.Wav");
    m_lecteur->FichierMedia = "Paironde1.Wav";
    m_lecteur->JouerFichier();

    QCOMPARE(m_boite.textes(),
             QStringList({"Le fichier est introuvable. [Commande: open Paironde1.Wav alias wave]",
                          "Aucun périphérique n'est ouvert sous ce nom. [Commande: play wave "
                          "wait]",
                          "Aucun périphérique n'est ouvert sous ce nom. [Commande: close wave]"}));
    for (const BoiteEnregistree::Boite &boite : std::as_const(m_boite.boites)) {
        QCOMPARE(boite.style, 64);
        QCOMPARE(boite.titre, QStringLiteral("Erreur MCI"));
    }
    // None of the three commands reached a device.
    QVERIFY(m_fabrique->journal().isEmpty());
}

void TestLecteurMedia::chaqueEchecASaBoiteEtLaSuiteContinue()
{
    // The alias is taken: open fails, but play and close still act on the device already there.
    QCOMPARE(m_mci->mciSendString("open autre.wav alias wave"), 0u);
    m_lecteur->FichierMedia = "Paironde1.Wav";
    m_lecteur->JouerFichier();
    QCOMPARE(m_boite.textes(),
             QStringList({"Ce nom d'alias est déjà pris par un périphérique ouvert. [Commande: "
                          "open Paironde1.Wav alias wave]"}));
    // Play and close went to autre.wav, the holder of the alias, not to the file requested.
    QCOMPARE(m_fabrique->journal(),
             QStringList({"open autre.wav", "play autre.wav", "close autre.wav"}));

    // The close above freed nothing this half relies on: it uses the alias song, and needs only an
    // empty box list.
    m_boite.boites.clear();
    m_fabrique->rendreIllisible("texte.mid");
    m_lecteur->FichierMedia = "texte.mid";
    m_lecteur->JouerFichier();
    QCOMPARE(m_boite.boites.size(), 3);
    QVERIFY(
        m_boite.boites.at(0).texte.startsWith(texteErreurMci(quint32(ErreurMci::FormatIllisible))));
    QVERIFY(m_boite.boites.at(0).texte.endsWith(
        " [Commande: open texte.mid type sequencer alias song]"));
}

void TestLecteurMedia::codeHorsDeSeizeBitsMontreSaBoite()
{
    // 0x12345 is 74565; cut to 16 bits it would be 9029, and the box would show another number.
    m_mci->codeForce = 0x12345;
    m_lecteur->EnvoyerCommandeMCI("play wave wait");
    // Fits in 16 unsigned bits but exceeds 32767, so a signed 16-bit value would turn it into
    // -25536.
    m_mci->codeForce = 40000;
    m_lecteur->EnvoyerCommandeMCI("close wave");
    QCOMPARE(m_boite.textes(),
             QStringList({m_mci->mciGetErrorString(0x12345) + " [Commande: play wave wait]",
                          m_mci->mciGetErrorString(40000) + " [Commande: close wave]"}));
    QVERIFY(m_boite.boites.at(0).texte.contains("74565"));
    QCOMPARE(m_boite.boites.at(1).style, 64);
    QCOMPARE(m_boite.boites.at(1).titre, QStringLiteral("Erreur MCI"));
}

void TestLecteurMedia::curseurOccupePendantEtRenduApres_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("introuvable");
    QTest::newRow("sound played") << "Paironde1.Wav" << false;
    QTest::newRow("sound missing") << "Paironde1.Wav" << true;
    QTest::newRow("midi played") << "air.mid" << false;
    QTest::newRow("film missing") << "film.avi" << true;
}

void TestLecteurMedia::curseurOccupePendantEtRenduApres()
{
    QFETCH(QString, fichier);
    QFETCH(bool, introuvable);
    // Has to come before the play, since the file is looked for when the command is sent.
    if (introuvable)
        m_fabrique->rendreIntrouvable(fichier);
    m_lecteur->FichierMedia = fichier;
    m_lecteur->JouerFichier();

    // Without this, an empty list would pass the next check, having no false in it.
    QVERIFY(!m_mci->curseurOccupe.isEmpty());
    QVERIFY(!m_mci->curseurOccupe.contains(false));
    // In the rows that fail, the pointer must still be busy while the box is up; in the others
    // there is no box to look at.
    for (const BoiteEnregistree::Boite &boite : std::as_const(m_boite.boites))
        QVERIFY(boite.curseurOccupe);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestLecteurMedia::envoyerCommandeSansEchecNeMontreRien()
{
    // Closing everything with nothing open counts as a success.
    m_lecteur->EnvoyerCommandeMCI("close all");
    m_lecteur->EnvoyerCommandeMCI("open son.wav alias wave");
    QVERIFY(m_boite.boites.isEmpty());
    // The alias wave is open by now, so the verb alone is at fault.
    m_lecteur->EnvoyerCommandeMCI("jouer wave");
    QCOMPARE(m_boite.textes(),
             QStringList(
                 {texteErreurMci(quint32(ErreurMci::VerbeInconnu)) + " [Commande: jouer wave]"}));
}

// Creates the application object, without which there is no override cursor to observe.
QTEST_MAIN(TestLecteurMedia)
#include "tst_lecteur_media.moc"
