// The command interpreter over recording devices: aliases, automatic opening, closing, failures.
#include "doubles/media/fabriquefactice.h"
#include "media/commandes/mci.h"

#include <QTest>

namespace {

// Runs command strings through Mci over a factory of fake devices that write each open, play and
// close in a journal. init builds a new factory and interpreter before each test and cleanup drops
// them, so no alias outlives its test. The tests check the returned number, where 0 is success,
// and often the journal, which shows what reached a device and in what order. This helper turns an
// ErreurMci into the quint32 that QCOMPARE needs, as it compares two values of the same type.
quint32 code(ErreurMci e)
{
    return static_cast<quint32>(e);
}

} // namespace

class TestMci : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouvrirJouerFermer();
    void aliasSansDistinctionDeCasse();
    void aliasDejaOuvert();
    void aliasInconnu_data();
    void aliasInconnu();
    void fichierIntrouvable();
    void formatIllisible();
    void extensionSansPeripherique();
    void typeImposeMalgreLExtension();
    void ouvrirSansAliasPrendLeNomDuFichier();
    void jouerUnFichierLOuvreEtLeFerme();
    void jouerUnFichierQuiAttendLeFermeAussitot();
    void fermerTout();
    void nomsAvecBlancs();
    void erreurDAnalyseNeTouchePasAuxPeripheriques();

private:
    // Borrowed, not owned: the factory is handed over to m_mci, so this pointer is good only while
    // the interpreter lives.
    FabriqueFactice *m_fabrique = nullptr;
    std::unique_ptr<Mci> m_mci;
};

void TestMci::init()
{
    auto fabrique = std::make_unique<FabriqueFactice>();
    // Must be taken before the move below, which leaves the local unique_ptr null.
    m_fabrique = fabrique.get();
    m_mci = std::make_unique<Mci>(std::move(fabrique));
}

void TestMci::cleanup()
{
    m_mci.reset();
    m_fabrique = nullptr;
}

void TestMci::ouvrirJouerFermer()
{
    QCOMPARE(m_mci->mciSendString("open Paironde1.Wav alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
    QCOMPARE(m_fabrique->journal(),
             QStringList({"open Paironde1.Wav", "play Paironde1.Wav", "close Paironde1.Wav"}));
    // Closed means gone: the alias no longer answers.
    QCOMPARE(m_mci->mciSendString("play wave"), code(ErreurMci::AliasInconnu));
}

void TestMci::aliasSansDistinctionDeCasse()
{
    QCOMPARE(m_mci->mciSendString("open air.mid type sequencer alias Song"), 0u);
    QCOMPARE(m_mci->mciSendString("PLAY SONG WAIT"), 0u);
    QCOMPARE(m_mci->mciSendString("Close song"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open air.mid", "play air.mid", "close air.mid"}));
}

void TestMci::aliasDejaOuvert()
{
    QCOMPARE(m_mci->mciSendString("open un.wav alias wave"), 0u);
    // Aliases ignore case, so WAVE is already taken. The refusal comes before any device is
    // opened: the journal below has no trace of deux.wav.
    QCOMPARE(m_mci->mciSendString("open deux.wav alias WAVE"), code(ErreurMci::AliasDejaOuvert));
    // The first device is untouched and still plays its own file.
    QCOMPARE(m_mci->mciSendString("play wave"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open un.wav", "play un.wav"}));
    // Once closed, the alias can be taken again.
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
    QCOMPARE(m_mci->mciSendString("open deux.wav alias wave"), 0u);
}

void TestMci::aliasInconnu_data()
{
    QTest::addColumn<QString>("commande");
    QTest::newRow("play") << "play wave wait";
    QTest::newRow("close") << "close wave";
    // The word all has a special meaning only after close. Here it is looked up as an ordinary
    // alias, and none has that name.
    QTest::newRow("play all") << "play all";
    // play can open a file by itself, but close never does: it needs something already open under
    // that name.
    QTest::newRow("close of a file never opened") << "close son.wav";
}

void TestMci::aliasInconnu()
{
    QFETCH(QString, commande);
    QCOMPARE(m_mci->mciSendString(commande), code(ErreurMci::AliasInconnu));
    QVERIFY(m_fabrique->journal().isEmpty());
}

void TestMci::fichierIntrouvable()
{
    m_fabrique->rendreIntrouvable("absent.wav");
    QCOMPARE(m_mci->mciSendString("open absent.wav alias wave"),
             code(ErreurMci::FichierIntrouvable));
    // Playing a file directly opens it first, so the failure to open is what comes back, not an
    // unknown alias.
    QCOMPARE(m_mci->mciSendString("play absent.wav"), code(ErreurMci::FichierIntrouvable));
    QCOMPARE(m_mci->mciSendString("play wave wait"), code(ErreurMci::AliasInconnu));
    QVERIFY(m_fabrique->journal().isEmpty());
}

void TestMci::formatIllisible()
{
    m_fabrique->rendreIllisible("texte.wav");
    QCOMPARE(m_mci->mciSendString("open texte.wav alias wave"), code(ErreurMci::FormatIllisible));
    // A device that failed to open holds no alias.
    QCOMPARE(m_mci->mciSendString("close wave"), code(ErreurMci::AliasInconnu));
    QCOMPARE(m_mci->mciSendString("open autre.wav alias wave"), 0u);
}

void TestMci::extensionSansPeripherique()
{
    QCOMPARE(m_mci->mciSendString("open notes.txt alias x"), code(ErreurMci::ExtensionInconnue));
    // A name with an extension is tried as a file, hence this error; play wave, with no extension,
    // gives AliasInconnu.
    QCOMPARE(m_mci->mciSendString("play notes.txt"), code(ErreurMci::ExtensionInconnue));
    QVERIFY(m_fabrique->journal().isEmpty());
}

void TestMci::typeImposeMalgreLExtension()
{
    // The extension .dat is not one that typeDepuisExtension is tested to know; the explicit type
    // is what chooses the device.
    QCOMPARE(m_mci->mciSendString("open musique.dat type sequencer alias song"), 0u);
    QCOMPARE(m_mci->mciSendString("play song wait"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open musique.dat", "play musique.dat"}));
}

void TestMci::ouvrirSansAliasPrendLeNomDuFichier()
{
    QCOMPARE(m_mci->mciSendString("open son.wav"), 0u);
    // The file name serves as the alias and follows the same rule on case. The device already open
    // is played, so the journal shows a single open.
    QCOMPARE(m_mci->mciSendString("play SON.WAV wait"), 0u);
    QCOMPARE(m_mci->mciSendString("close son.wav"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open son.wav", "play son.wav", "close son.wav"}));
}

void TestMci::jouerUnFichierLOuvreEtLeFerme()
{
    // Without wait the command returns with the film still open, so the journal has no close yet.
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open film.avi", "play film.avi"}));
    // A fake film is over at once: the next command finds it done and closes it.
    QCOMPARE(m_mci->mciSendString("open son.wav alias wave"), 0u);
    QCOMPARE(m_fabrique->journal(),
             QStringList({"open film.avi", "play film.avi", "close film.avi", "open son.wav"}));
    // The name stopped answering when the previous command closed the finished film.
    QCOMPARE(m_mci->mciSendString("close film.avi"), code(ErreurMci::AliasInconnu));
}

void TestMci::jouerUnFichierQuiAttendLeFermeAussitot()
{
    // With wait the sound is over before the command returns, so the close belongs to this same
    // command and needs no later one.
    QCOMPARE(m_mci->mciSendString("play son.wav wait"), 0u);
    QCOMPARE(m_fabrique->journal(), QStringList({"open son.wav", "play son.wav", "close son.wav"}));
}

void TestMci::fermerTout()
{
    // Closing everything when nothing is open is a success, not an unknown alias.
    QCOMPARE(m_mci->mciSendString("close all"), 0u);
    QCOMPARE(m_mci->mciSendString("open un.wav alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("open air.mid type sequencer alias song"), 0u);
    QCOMPARE(m_mci->mciSendString("close ALL"), 0u);
    // mid(2) skips the two open entries. The sequencer, opened second, is closed first, and the
    // test holds that order fixed.
    QCOMPARE(m_fabrique->journal().mid(2), QStringList({"close air.mid", "close un.wav"}));
    QCOMPARE(m_mci->mciSendString("play wave"), code(ErreurMci::AliasInconnu));
    QCOMPARE(m_mci->mciSendString("play song"), code(ErreurMci::AliasInconnu));
}

void TestMci::nomsAvecBlancs()
{
    QCOMPARE(m_mci->mciSendString("open \"la fin.wav\" alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
    QCOMPARE(m_mci->mciSendString("play \"un film.avi\" fullscreen"), 0u);
    QCOMPARE(m_fabrique->journal(),
             QStringList({"open la fin.wav", "play la fin.wav", "close la fin.wav",
                          "open un film.avi", "play un film.avi"}));
    // Unquoted, the blank splits the name and the rest is no keyword.
    QCOMPARE(m_mci->mciSendString("open la fin.wav alias x"), code(ErreurMci::MotCleInconnu));
}

void TestMci::erreurDAnalyseNeTouchePasAuxPeripheriques()
{
    QCOMPARE(m_mci->mciSendString("open un.wav alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("stop wave"), code(ErreurMci::VerbeInconnu));
    // The start of this command is valid by itself, but the extra word must stop it before
    // anything is closed. The play that follows succeeds only because wave is still open.
    QCOMPARE(m_mci->mciSendString("close wave song"), code(ErreurMci::MotCleInconnu));
    QCOMPARE(m_mci->mciSendString("play wave"), 0u);
    // Neither refused command left a trace: the journal holds just the open and the play.
    QCOMPARE(m_fabrique->journal(), QStringList({"open un.wav", "play un.wav"}));
}

QTEST_GUILESS_MAIN(TestMci)
#include "tst_mci.moc"
