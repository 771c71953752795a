// Real playback through GStreamer on silent outputs that keep real time: no sound card needed.
#include "doubles/plateforme/boiteenregistree.h"
#include "fixturesmedia.h"
#include "media/fabriquemodule.h"
#include "media/lecteurmedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// With sync=true the sink takes each buffer at its time on the pipeline's clock, so a play lasts
// as long as its sound. Without it the data would be swallowed as fast as it is decoded, and the
// checks on elapsed time would fail.
constexpr char sortieMuette[] = "fakesink sync=true";
constexpr int dureeSonMs = 600;
constexpr int imagesFilm = 45;
// Multiplied before it is divided, so that a whole-number rate costs less than a millisecond: at
// 30 pictures a second 1000 * 45 / 30 gives 1500.
constexpr int dureeFilmMs = 1000 * imagesFilm / fixtures::imagesParSeconde;

// QCOMPARE wants both sides of one type, so an expected error is turned into the number that
// mciSendString returns, where 0 is success.
quint32 code(ErreurMci e)
{
    return static_cast<quint32>(e);
}

// The film window comes from the GStreamer module, whose classes the test does not share: it is
// known by its class name and its picture read as a property.
QPointer<QWidget> fenetreVisible(bool visible = true)
{
    // The list of top-level widgets holds hidden ones too. With false only a hidden film window
    // matches, not just any film window, and the first match is returned. Being a QPointer, the
    // result turns null when the window is destroyed, which lets a test tell a closed window from
    // a deleted one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("FenetreVideo") && w->isVisible() == visible)
            return w;
    return nullptr;
}

// Shows the windows and lets them be drawn a first time, so that a test starts from still screens.
bool montrer(std::initializer_list<QWidget *> fenetres)
{
    for (QWidget *w : fenetres) {
        w->show();
        // A window that is not exposed gets no paint event, and a probe armed on it would never
        // run.
        if (!QTest::qWaitForWindowExposed(w))
            return false;
    }
    // Delivers the first paints now. Left pending, they would set off a probe armed afterwards,
    // before the command under test.
    QCoreApplication::processEvents();
    return true;
}

// A missing property gives a null image rather than an error, so a test that relies on the picture
// also checks its size.
QImage imageDe(const QWidget *fenetre)
{
    return fenetre->property("image").value<QImage>();
}

// Runs once what a test gives it when it is next painted: the one piece of a test that runs inside
// a play that waits.
class Sonde : public QWidget
{
public:
    Sonde() { resize(80, 60); }
    // Empty means that a paint does nothing. It is armed after the first paints, then set off by
    // an update().
    std::function<void()> aLaPeinture;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The member is emptied before the call, so a paint that comes while the function runs
        // cannot start it again. The function itself lives on in the temporary until it returns.
        if (aLaPeinture)
            std::exchange(aLaPeinture, nullptr)();
    }
};

} // namespace

class TestLectureGStreamer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test and each data row, so no alias or device
    // passes from one to the next.
    void init();
    void cleanup();

    void sonAttenduJusquaSaFin();
    void attenteDessineEtRetientLeReste();
    void ouvertureDessineEtRetientLeReste_data();
    void ouvertureDessineEtRetientLeReste();
    void fermetureDuranteLOuverture();
    void fermetureArreteLeSon();
    void midiJoueJusquaSaFin();
    void fichierIllisibleRefuseALOuverture_data();
    void fichierIllisibleRefuseALOuverture();
    void fichierIntrouvable();
    void sortieIndisponible();
    void nomAvecBlancs();
    void filmDemarreSansAttendreEtSeFermeALaFin();
    void filmFermeParEchap();
    void filmFermeParUnClic();
    void filmDemesureRamene_data();
    void filmDemesureRamene();
    void fermerToutDetruitLaFenetre();
    void destructionDuLecteurDetruitLaFenetre();
    void jouerFichierSonSansBoite();
    void sonIllisibleDonneSesBoites();
    void deuxFabriquesSansRisque();
    void sortieParDefautSansCarteSon();
    void sonDeVictoire();

private:
    QTemporaryDir m_dossier;
    QString m_ancienDossier;
    ChargeurModule m_chargeur{{QStringLiteral(DOSSIER_BUILD)}};
    std::unique_ptr<Mci> m_mci;
};

// The files are written through full paths, because the folder becomes the current one only at the
// end. A failure here keeps Qt Test from running the tests.
void TestLectureGStreamer::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    const QDir d(m_dossier.path());
    QVERIFY(fixtures::ecrireWav(d.filePath("son.wav"), dureeSonMs));
    QVERIFY(fixtures::ecrireWav(d.filePath("la fin.wav"), dureeSonMs));
    QVERIFY(fixtures::ecrireMidi(d.filePath("air.mid")));
    QVERIFY(fixtures::ecrireAvi(d.filePath("film.avi"), imagesFilm));
    // Plain text under media extensions: the name leads to a device, which then finds nothing it
    // can decode.
    QVERIFY(fixtures::ecrireTexte(d.filePath("texte.wav")));
    QVERIFY(fixtures::ecrireTexte(d.filePath("texte.mid")));
    QVERIFY(fixtures::ecrireTexte(d.filePath("texte.avi")));
    // Opening for writing creates the file, and the temporary QFile closes it at once, which
    // leaves it with zero bytes.
    QVERIFY(QFile(d.filePath("vide.wav")).open(QIODevice::WriteOnly));
    // Names are resolved against the current directory, as the game does.
    m_ancienDossier = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dossier.path()));
}

void TestLectureGStreamer::init()
{
    m_mci = std::make_unique<Mci>(fabriqueModule(m_chargeur, sortieMuette));
}

void TestLectureGStreamer::cleanup()
{
    // The Mci goes first, since a test that failed halfway may have left a film playing. The
    // window must go with it.
    m_mci.reset();
    QVERIFY(!fenetreVisible());
}

void TestLectureGStreamer::sonAttenduJusquaSaFin()
{
    QCOMPARE(m_mci->mciSendString("open son.wav alias wave"), 0u);
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    // Only a lower bound, with a tenth of margin: 600 ms of sound must take at least 540. A loaded
    // machine may take longer without failing the test.
    QVERIFY2(chrono.elapsed() >= dureeSonMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

// A waiting play keeps painting but holds back input and timers. The probe's paint falls inside
// the wait and sends a click and a key press, while a timer runs alongside; none of their handlers
// may run before the command returns.
void TestLectureGStreamer::attenteDessineEtRetientLeReste()
{
    Sonde sonde;
    QPushButton bouton(QStringLiteral("OK"));
    QVERIFY(montrer({&sonde, &bouton}));
    // True only while mciSendString is running, so a handler that sees it set has run too early.
    bool enLecture = false;
    bool peintEnLecture = false;
    bool horsDeSonTemps = false;
    int clics = 0;
    int ticks = 0;
    connect(&bouton, &QPushButton::clicked, this, [&] {
        ++clics;
        // Or-ed in, so that one early call stays on record whatever the later ones find.
        horsDeSonTemps |= enLecture;
    });
    QTimer minuterie;
    // At 20 ms against 600 ms of sound, some thirty timeouts would fall within the play if timers
    // were not held back.
    minuterie.setInterval(20);
    connect(&minuterie, &QTimer::timeout, this, [&] {
        ++ticks;
        horsDeSonTemps |= enLecture;
    });
    sonde.aLaPeinture = [&] {
        peintEnLecture = enLecture;
        QTest::mouseClick(&bouton, Qt::LeftButton);
        // The space bar presses a button as the mouse does, hence the two clicks expected below,
        // one for each kind of input.
        QTest::keyClick(&bouton, Qt::Key_Space);
    };

    QCOMPARE(m_mci->mciSendString("open son.wav alias wave"), 0u);
    // Asked for only after the open, which draws windows too and would use up the paint before the
    // play. update() merely queues the paint; the wait delivers it.
    sonde.update();
    minuterie.start();
    QElapsedTimer chrono;
    chrono.start();
    enLecture = true;
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    enLecture = false;
    QVERIFY2(chrono.elapsed() >= dureeSonMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    // Without this check the test could pass with a probe that never ran and input that was never
    // sent.
    QVERIFY(peintEnLecture);
    QVERIFY(!horsDeSonTemps);
    // Put off, not lost.
    QTRY_COMPARE(clics, 2);
    // The timer was started before the play, so its ticks show that it was held back and not
    // stopped.
    QTRY_VERIFY(ticks > 0);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

// Both rows use the alias wave, so the same close fits either device.
void TestLectureGStreamer::ouvertureDessineEtRetientLeReste_data()
{
    QTest::addColumn<QString>("commande");
    QTest::newRow("wave") << "open son.wav alias wave";
    // The synthesiser loads its instruments as the sound is opened: the slow one.
    QTest::newRow("sequencer") << "open air.mid type sequencer alias wave";
}

// Opening a sound waits for it to be ready to play, as long as that takes: the windows are drawn
// meanwhile, and what the player does waits for the end of the command.
void TestLectureGStreamer::ouvertureDessineEtRetientLeReste()
{
    QFETCH(QString, commande);
    Sonde sonde;
    QPushButton bouton(QStringLiteral("OK"));
    QVERIFY(montrer({&sonde, &bouton}));
    bool enOuverture = false;
    bool peintEnOuverture = false;
    bool clicEnOuverture = false;
    int clics = 0;
    connect(&bouton, &QPushButton::clicked, this, [&] {
        ++clics;
        clicEnOuverture |= enOuverture;
    });
    sonde.aLaPeinture = [&] {
        peintEnOuverture = enOuverture;
        QTest::mouseClick(&bouton, Qt::LeftButton);
    };

    // Queued before the command, so that the paint is already pending when the open begins to
    // wait.
    sonde.update();
    enOuverture = true;
    QCOMPARE(m_mci->mciSendString(commande), 0u);
    enOuverture = false;
    // Fails if the open returned without painting, which would make the next check meaningless.
    QVERIFY(peintEnOuverture);
    QVERIFY(!clicEnOuverture);
    QTRY_COMPARE(clics, 1);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

// The close box during an open: the command ends without a box, and the window closes after it.
void TestLectureGStreamer::fermetureDuranteLOuverture()
{
    Sonde sonde;
    QWidget fenetre;
    QVERIFY(montrer({&sonde, &fenetre}));
    // windowHandle() exists only once the window has been shown, so this must come after montrer.
    // Closing the QWindow rather than the widget takes the path of a request from the window
    // system.
    sonde.aLaPeinture = [&] { fenetre.windowHandle()->close(); };
    sonde.update();
    QCOMPARE(m_mci->mciSendString("open air.mid type sequencer alias song"), 0u);
    // Still visible as the command returns: the request was held back. The event loop run by the
    // next check delivers it.
    QVERIFY(fenetre.isVisible());
    QTRY_VERIFY(!fenetre.isVisible());
    // The close request did not undo the open: the alias is there to be closed.
    QCOMPARE(m_mci->mciSendString("close song"), 0u);
}

// A close request during a waiting play ends the wait early and still reaches the window
// afterwards. If the sound were not stopped, the play would hold the test for the whole length of
// the file.
void TestLectureGStreamer::fermetureArreteLeSon()
{
    QVERIFY(fixtures::ecrireWavSilencieux("heure.wav", 3600));
    Sonde sonde;
    QWidget fenetre;
    QVERIFY(montrer({&sonde, &fenetre}));
    // The window system's close request, as the close box gives it.
    sonde.aLaPeinture = [&] { fenetre.windowHandle()->close(); };

    QCOMPARE(m_mci->mciSendString("open heure.wav alias wave"), 0u);
    // After the open, so that the request arrives during the play and not during the loading.
    sonde.update();
    // An hour of sound, cut short without a failure.
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    QVERIFY(fenetre.isVisible());
    QTRY_VERIFY(!fenetre.isVisible());
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

void TestLectureGStreamer::midiJoueJusquaSaFin()
{
    QCOMPARE(m_mci->mciSendString("open air.mid type sequencer alias song"), 0u);
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(m_mci->mciSendString("play song wait"), 0u);
    QVERIFY2(chrono.elapsed() >= fixtures::dureeMidiMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    // Played to its end, the same device can play again.
    QCOMPARE(m_mci->mciSendString("play song wait"), 0u);
    QCOMPARE(m_mci->mciSendString("close song"), 0u);
}

void TestLectureGStreamer::fichierIllisibleRefuseALOuverture_data()
{
    QTest::addColumn<QString>("commande");
    QTest::newRow("text as wav") << "open texte.wav alias wave";
    QTest::newRow("empty wav") << "open vide.wav alias wave";
    QTest::newRow("text as midi") << "open texte.mid type sequencer alias song";
    // A sound file that is valid in itself: the imposed type picks the device, and the content
    // must suit that device.
    QTest::newRow("wave as midi") << "open son.wav type sequencer alias song";
    QTest::newRow("text as film") << "open texte.avi alias film";
    // No open comes first here: the play opens the file itself and must hand back the error of
    // that opening.
    QTest::newRow("text played as film") << "play texte.avi fullscreen";
}

void TestLectureGStreamer::fichierIllisibleRefuseALOuverture()
{
    QFETCH(QString, commande);
    QCOMPARE(m_mci->mciSendString(commande), code(ErreurMci::FormatIllisible));
    QVERIFY(!fenetreVisible());
    // Nothing stayed open under the alias.
    QCOMPARE(m_mci->mciSendString("close wave"), code(ErreurMci::AliasInconnu));
    QCOMPARE(m_mci->mciSendString("close song"), code(ErreurMci::AliasInconnu));
    QCOMPARE(m_mci->mciSendString("close film"), code(ErreurMci::AliasInconnu));
}

void TestLectureGStreamer::fichierIntrouvable()
{
    QCOMPARE(m_mci->mciSendString("open absent.wav alias wave"),
             code(ErreurMci::FichierIntrouvable));
    QCOMPARE(m_mci->mciSendString("play absent.avi fullscreen"),
             code(ErreurMci::FichierIntrouvable));
    // A folder is there, but no file.
    QVERIFY(QDir().mkpath("dossier.wav"));
    QCOMPARE(m_mci->mciSendString("open dossier.wav alias wave"),
             code(ErreurMci::PasUnFichierOrdinaire));
}

void TestLectureGStreamer::sortieIndisponible()
{
    Mci mci(
        fabriqueModule(m_chargeur, QStringLiteral("filesink location=/dossier/absent/sortie.raw")));
    QCOMPARE(mci.mciSendString("open son.wav alias wave"), code(ErreurMci::SortieIndisponible));
    Mci sansElement(fabriqueModule(m_chargeur, QStringLiteral("sortiequinexistepas")));
    QCOMPARE(sansElement.mciSendString("open son.wav alias wave"),
             code(ErreurMci::PeripheriqueIndisponible));
}

void TestLectureGStreamer::nomAvecBlancs()
{
    QCOMPARE(m_mci->mciSendString("open \"la fin.wav\" alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("play wave wait"), 0u);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

void TestLectureGStreamer::filmDemarreSansAttendreEtSeFermeALaFin()
{
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    // Coming back before the film's length has passed shows that the play did not wait for its
    // end.
    QVERIFY2(chrono.elapsed() < dureeFilmMs, qPrintable(QString::number(chrono.elapsed())));
    const QPointer<QWidget> fenetre = fenetreVisible();
    QVERIFY(fenetre);
    QVERIFY(fenetre->isFullScreen());
    // The window manager or the compositor hands the whole screen over a moment later.
    QTRY_COMPARE(fenetre->size(), fenetre->screen()->size());
    // The first picture is there as the window shows; the next ones follow it.
    const QImage premiere = imageDe(fenetre);
    // A null image would differ from the next picture too, so the size is checked before the
    // change is awaited.
    QCOMPARE(premiere.size(), fixtures::tailleFilm);
    QTRY_VERIFY(imageDe(fenetre) != premiere);

    // The film's own length plus ten seconds for a slow machine; the default limit of the QTRY
    // macros is five seconds in all.
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre->isVisible(), dureeFilmMs + 10000);
    QVERIFY2(chrono.elapsed() >= dureeFilmMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    // The film closed itself: its name is free, and the next command frees the window.
    QCOMPARE(m_mci->mciSendString("close film.avi"), code(ErreurMci::AliasInconnu));
    // A window merely hidden would leave the pointer set; null means deleted.
    QVERIFY(!fenetre);
}

void TestLectureGStreamer::filmFermeParEchap()
{
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    const QPointer<QWidget> fenetre = fenetreVisible();
    QVERIFY(fenetre);
    // Another key must leave the film alone, so that the closing below is the work of Escape.
    QTest::keyClick(fenetre, Qt::Key_Space);
    QVERIFY(fenetre->isVisible());
    QTest::keyClick(fenetre, Qt::Key_Escape);
    // Checked without waiting: the key handler hides the window before keyClick returns.
    QVERIFY(!fenetre->isVisible());
    // Stopped early, the film can be played again at once.
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    // The second play removed the first window and made its own, so the old pointer is null while
    // a visible window is found.
    QVERIFY(!fenetre);
    QVERIFY(fenetreVisible());
    // This film is still running, so its name is known and the close succeeds, unlike after a film
    // that has ended.
    QCOMPARE(m_mci->mciSendString("close film.avi"), 0u);
    QVERIFY(!fenetreVisible());
}

void TestLectureGStreamer::filmFermeParUnClic()
{
    QCOMPARE(m_mci->mciSendString("open film.avi alias film"), 0u);
    // Opening prepares the film without showing it; the window appears with the play.
    QVERIFY(!fenetreVisible());
    QCOMPARE(m_mci->mciSendString("play film fullscreen"), 0u);
    const QPointer<QWidget> fenetre = fenetreVisible();
    QVERIFY(fenetre);
    QTest::mouseClick(fenetre, Qt::LeftButton);
    QVERIFY(!fenetre->isVisible());
    // An alias opened by hand stays open until it is closed.
    QCOMPARE(m_mci->mciSendString("play film"), 0u);
    // The same window comes back, since the device behind the alias was kept. A film opened by the
    // play itself gets a new window instead.
    QVERIFY(fenetre->isVisible());
    QVERIFY(!fenetre->isFullScreen());
    // Out of full screen, the film is shown at its own size.
    QTRY_COMPARE(fenetre->size(), fixtures::tailleFilm);
    QCOMPARE(m_mci->mciSendString("close film"), 0u);
    QVERIFY(!fenetre);
}

void TestLectureGStreamer::filmDemesureRamene_data()
{
    QTest::addColumn<QSize>("taille");
    // Wide by 100 to 1. Brought to 4096 wide it should be about 41 high, a shape of 99.9, within
    // the 2 percent allowed; 40 high would give 102.4 and fail.
    QTest::newRow("too wide") << QSize(6000, 60);
    QTest::newRow("too tall") << QSize(48, 4800);
}

void TestLectureGStreamer::filmDemesureRamene()
{
    QFETCH(QSize, taille);
    // Films are played by what they hold, whatever their name says.
    QVERIFY(fixtures::ecrireMatroska("demesure.avi", 2, taille));
    QCOMPARE(m_mci->mciSendString("open demesure.avi alias film"), 0u);
    // The film is opened but not played, so its window exists and is hidden. It already holds the
    // first picture.
    const QPointer<QWidget> fenetre = fenetreVisible(false);
    QVERIFY(fenetre);
    // A crafted film cannot make every picture take gigabytes; its shape stays.
    const QSize recue = imageDe(fenetre).size();
    // Kept in a variable because the checks below are given a pointer into it.
    const QByteArray texte
        = QStringLiteral("%1x%2").arg(recue.width()).arg(recue.height()).toUtf8();
    QVERIFY2(recue.width() <= 4096 && recue.height() <= 4096, texte.constData());
    // Divided as doubles: 48 / 4800 in whole numbers would be 0.
    const double forme = double(taille.width()) / taille.height();
    QVERIFY2(qAbs(double(recue.width()) / recue.height() - forme) < 0.02 * forme,
             texte.constData());
    QCOMPARE(m_mci->mciSendString("close film"), 0u);
}

void TestLectureGStreamer::fermerToutDetruitLaFenetre()
{
    QCOMPARE(m_mci->mciSendString("open son.wav alias wave"), 0u);
    // Without wait, so that the sound is still playing when everything is closed.
    QCOMPARE(m_mci->mciSendString("play wave"), 0u);
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    const QPointer<QWidget> fenetre = fenetreVisible();
    QVERIFY(fenetre);
    QCOMPARE(m_mci->mciSendString("close all"), 0u);
    QVERIFY(!fenetre);
    QCOMPARE(m_mci->mciSendString("close wave"), code(ErreurMci::AliasInconnu));
}

void TestLectureGStreamer::destructionDuLecteurDetruitLaFenetre()
{
    QCOMPARE(m_mci->mciSendString("play film.avi fullscreen"), 0u);
    const QPointer<QWidget> fenetre = fenetreVisible();
    QVERIFY(fenetre);
    // No close is sent: destroying the Mci must take its playing devices and their window along.
    // The reset in cleanup then finds an empty pointer and does nothing.
    m_mci.reset();
    QVERIFY(!fenetre);
}

void TestLectureGStreamer::jouerFichierSonSansBoite()
{
    BoiteEnregistree boite;
    LecteurMedia lecteur(*m_mci, boite);
    lecteur.FichierMedia = "SON.wav";
    // A real copy under the capital name, since file names that differ in case are different files
    // on Linux.
    QVERIFY(QFile::copy("son.wav", "SON.wav"));
    QElapsedTimer chrono;
    chrono.start();
    // Returns only when the sound has ended, as the elapsed time shows.
    lecteur.JouerFichier();
    QVERIFY2(chrono.elapsed() >= dureeSonMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join('\n')));

    lecteur.FichierMedia = "air.MID";
    QVERIFY(QFile::copy("air.mid", "air.MID"));
    lecteur.JouerFichier();
    QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join('\n')));

    lecteur.FichierMedia = "la fin.wav";
    lecteur.JouerFichier();
    QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join('\n')));
    // No override cursor may be left on the application once the sounds are over.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// A failed open does not stop JouerFichier: it still sends the play and the close, which fail on
// the unknown alias. Hence three boxes in the order of the commands, each with the error text and
// the command.
void TestLectureGStreamer::sonIllisibleDonneSesBoites()
{
    BoiteEnregistree boite;
    LecteurMedia lecteur(*m_mci, boite);
    lecteur.FichierMedia = "texte.wav";
    lecteur.JouerFichier();
    QCOMPARE(
        boite.textes(),
        QStringList({texteErreurMci(code(ErreurMci::FormatIllisible))
                         + " [Commande: open texte.wav alias wave]",
                     texteErreurMci(code(ErreurMci::AliasInconnu)) + " [Commande: play wave wait]",
                     texteErreurMci(code(ErreurMci::AliasInconnu)) + " [Commande: close wave]"}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestLectureGStreamer::deuxFabriquesSansRisque()
{
    Mci autre(fabriqueModule(m_chargeur, sortieMuette));
    QCOMPARE(autre.mciSendString("open son.wav alias wave"), 0u);
    QCOMPARE(m_mci->mciSendString("open son.wav alias wave"), 0u);
    QCOMPARE(autre.mciSendString("close wave"), 0u);
    QCOMPARE(m_mci->mciSendString("close wave"), 0u);
}

void TestLectureGStreamer::sortieParDefautSansCarteSon()
{
    // With no sound card the automatic output falls back to a silent one that keeps real time.
    Mci mci(fabriqueModule(m_chargeur));
    QCOMPARE(mci.mciSendString("open son.wav alias wave"), 0u);
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(mci.mciSendString("play wave wait"), 0u);
    QVERIFY2(chrono.elapsed() >= dureeSonMs * 9 / 10,
             qPrintable(QString::number(chrono.elapsed())));
    QCOMPARE(mci.mciSendString("close wave"), 0u);
}

void TestLectureGStreamer::sonDeVictoire()
{
    const QString source = QStringLiteral(DOSSIER_DONNEES "/Paironde1.Wav");
    if (!QFileInfo::exists(source))
        QSKIP("the win sound has not been drawn yet");
    // Copied to the current folder, because the player is given the bare name.
    QVERIFY(QFile::copy(source, "Paironde1.Wav"));
    BoiteEnregistree boite;
    LecteurMedia lecteur(*m_mci, boite);
    lecteur.FichierMedia = "Paironde1.Wav";
    lecteur.JouerFichier();
    QVERIFY2(boite.boites.isEmpty(), qPrintable(boite.textes().join('\n')));
}

// The variant with a full application object, which the widgets and the film window need.
QTEST_MAIN(TestLectureGStreamer)
#include "tst_lecture_gstreamer.moc"
