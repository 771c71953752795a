// The game clock's arithmetic: the reading, pause and resume, the stop at a win.
#include "doubles/socle/horlogetest.h"
#include "game/regles/chronometre.h"

#include <QTest>

using namespace std::chrono_literals;

class TestHorloge : public QObject
{
    Q_OBJECT
private slots:
    void formatDeLaLecture_data();
    void formatDeLaLecture();
    void pauseEtReprise();
    void arretALaVictoire();
    void nouvellePartieRepartDeZero();
    void jamaisNegative();
};

void TestHorloge::formatDeLaLecture_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("texte");
    QTest::newRow("départ") << qint64(0) << "0:00:00";
    // Milliseconds are cut off, not rounded: 999 ms still reads as zero seconds.
    QTest::newRow("presque une seconde") << qint64(999) << "0:00:00";
    QTest::newRow("cinq secondes") << qint64(5000) << "0:00:05";
    QTest::newRow("une heure deux minutes trois secondes") << qint64(3723000) << "1:02:03";
    QTest::newRow("juste avant un jour") << qint64(86399000) << "23:59:59";
    // 90187 s is 25 x 3600 + 3 x 60 + 7. Hours run on past 24 with no day taken out, and only
    // minutes and seconds are padded to two digits.
    QTest::newRow("vingt-cinq heures") << qint64(90187000) << "25:03:07";
    QTest::newRow("cent heures") << qint64(360000000) << "100:00:00";
}

void TestHorloge::formatDeLaLecture()
{
    QFETCH(qint64, ms);
    QFETCH(QString, texte);
    QCOMPARE(Chronometre::formater(Chronometre::Duree(ms)), texte);
}

void TestHorloge::pauseEtReprise()
{
    HorlogeTest h;
    Chronometre c;
    c.demarrer(h.maintenant());
    h.avancer(10s);
    // The result tells whether the clock runs on after the call: false for a pause, true for the
    // resume below.
    QVERIFY(!c.basculerPause(true, h.maintenant()));
    QCOMPARE(c.TempsEcoule, Chronometre::Duree(10s));
    h.avancer(2min);
    // The resume moves the start forward by the pause: the reading goes on from 10 s.
    QVERIFY(c.basculerPause(false, h.maintenant()));
    QCOMPARE(c.lecture(h.maintenant()), Chronometre::Duree(10s));
    h.avancer(5s);
    // Started at 0 s, paused at 10 s, resumed at 130 s: the start moves to 120 s, so at 135 s the
    // reading is 15 s.
    QCOMPARE(Chronometre::formater(c.lecture(h.maintenant())), QStringLiteral("0:00:15"));
}

void TestHorloge::arretALaVictoire()
{
    HorlogeTest h;
    Chronometre c;
    c.demarrer(h.maintenant());
    h.avancer(42s);
    c.arreter();
    // Taken after the stop, to show that the two calls below leave the start where it was.
    const auto debut = c.HeureDebut;
    h.avancer(1h);
    // Neither checking nor unchecking the box restarts a finished game's clock.
    QVERIFY(!c.basculerPause(true, h.maintenant()));
    QVERIFY(!c.basculerPause(false, h.maintenant()));
    QCOMPARE(c.HeureDebut, debut);
    QCOMPARE(c.TempsEcoule, Chronometre::Duree(0));
}

void TestHorloge::nouvellePartieRepartDeZero()
{
    HorlogeTest h;
    Chronometre c;
    c.demarrer(h.maintenant());
    h.avancer(30s);
    // The game ends with its pause still on: the new start has to clear both the pause and the
    // stop, or the reading would not begin again at 0.
    c.basculerPause(true, h.maintenant());
    c.arreter();
    h.avancer(1min);
    c.demarrer(h.maintenant());
    QVERIFY(!c.arrete());
    QCOMPARE(c.lecture(h.maintenant()), Chronometre::Duree(0));
    h.avancer(3s);
    QCOMPARE(c.lecture(h.maintenant()), Chronometre::Duree(3s));
}

void TestHorloge::jamaisNegative()
{
    HorlogeTest h;
    Chronometre c;
    c.demarrer(h.maintenant());
    // Puts the present before the start, as when the system's time is set back; the reading stays
    // at zero.
    h.avancer(-5s);
    QCOMPARE(Chronometre::formater(c.lecture(h.maintenant())), QStringLiteral("0:00:00"));
}

QTEST_APPLESS_MAIN(TestHorloge)
#include "tst_horloge.moc"
